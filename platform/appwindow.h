#pragma once
// The program's one window: a resizable window with a minimum size and a full-screen
// mode that shows one opaque frame bitmap scaled with crisp (nearest neighbour) pixels,
// kept on its display's usable area, and hands over its events. The SDL window is the real one; the
// headless window stands in for it in tests and tools, keeping sizes the way a window
// manager that honours every request would, and producing the same events.
// Interface thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windowevents.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// What became of a frame handed to present.
enum class presented {
  shown,        // it went to the screen
  unchanged,    // the screen showed that very frame already (it may have gone out again)
  ratelimited,  // the frame rate asked to skip it (it may or may not differ)
};

class appwindow {
 public:
  virtual ~appwindow() = default;
  // Outer size minus inner size, in window pixels (0 where the size given is the inner one).
  virtual void framesize(int& bordersx, int& bordersy) = 0;
  virtual void innersize(int& w, int& h) const = 0;
  // A request: the window answers with a resized event once it has the new size. A
  // window that would then reach past its display's usable area is moved back onto it.
  virtual void setoutersize(int w, int h) = 0;
  // The largest inner size a window may have on its display (its usable area less the
  // frame); false when the display does not say.
  virtual bool usablearea(int& w, int& h) const = 0;
  virtual void setminimumoutersize(int w, int h) = 0;
  virtual void setfullscreen(bool on) = 0;
  // At most fps frames a second reach the screen; present skips the others.
  virtual void setframerate(int fps) = 0;
  virtual void show() = 0;
  virtual void settitle(const std::string& title) = 0;  // the window's name, as window lists show it
  // The next event waiting, without blocking; false when none is. The SDL window hands
  // out what has come by the end of the last waitevent.
  virtual bool pollevent(windowevent& e) = 0;
  // Sleeps until an event arrives or ms milliseconds have passed (0: only gathers what
  // has come).
  virtual void waitevent(int ms) = 0;
  // Shows the top-left srcw x srch of the frame (0x00RRGGBB, framew x frameh, row
  // after row) stretched over the top-left dstw x dsth window pixels, the rest of the
  // window dark.
  virtual presented present(const std::uint32_t* pixels, int framew, int frameh, int srcw, int srch, int dstw,
                            int dsth) = 0;
};

// Where a window of outer size w x h at (x, y) goes so that it stays on the area
// (ax, ay, aw, ah): moved as little as it takes, its top-left corner kept on the area
// when it is larger.
void keepinside(int& x, int& y, int w, int h, int ax, int ay, int aw, int ah);

// Milliseconds on a steady clock, counted from the first call.
double milliseconds();

// The window of the running program.
class sdlwindow : public appwindow {
 public:
  // A hidden window of inner size w x h titled title, or nothing with error set.
  static std::unique_ptr<sdlwindow> open(const std::string& title, int w, int h, std::string& error);
  ~sdlwindow() override;
  sdlwindow(const sdlwindow&) = delete;
  sdlwindow& operator=(const sdlwindow&) = delete;

  void framesize(int& bordersx, int& bordersy) override;
  void innersize(int& w, int& h) const override;
  void setoutersize(int w, int h) override;
  bool usablearea(int& w, int& h) const override;
  void setminimumoutersize(int w, int h) override;
  void setfullscreen(bool on) override;
  void setframerate(int fps) override { fps_ = fps < 1 ? 1 : fps; }
  void show() override;
  void settitle(const std::string& title) override;
  bool pollevent(windowevent& e) override;
  void waitevent(int ms) override;
  presented present(const std::uint32_t* pixels, int framew, int frameh, int srcw, int srch, int dstw,
                    int dsth) override;

 private:
  sdlwindow() = default;
  void keeponscreen();

 public:
  // The window's icon: size x size pixels, 0xAARRGGBB row after row.
  void seticon(const std::vector<std::uint32_t>& pixels, int size);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texturew_ = 0, textureh_ = 0;
  int fps_ = 30;
  double lastpresent_ = -1e9;  // ms; far in the past makes the next present go through
  bool fullscreen_ = false;
  bool videoinited_ = false;
  std::vector<std::uint32_t> shown_;  // the rows last presented, framew wide
  int shownw_ = 0, shownh_ = 0;
  int showndstw_ = 0, showndsth_ = 0;
  double refreshuntil_ = 0;   // ms; until then even an unchanged frame is presented
  double lastupload_ = -1e9;  // ms of the last frame that went out
};

// No window at all: sizes are kept as a window manager that honours every request
// would keep them, and each size change is queued as a resized event.
class headlesswindow : public appwindow {
 public:
  explicit headlesswindow(int w = 768, int h = 560) : w_(w), h_(h) {}
  void framesize(int& bordersx, int& bordersy) override { bordersx = bordersy = 0; }
  void innersize(int& w, int& h) const override { w = w_, h = h_; }
  void setoutersize(int w, int h) override;
  bool usablearea(int& w, int& h) const override { return w = screenw, h = screenh, true; }
  void setminimumoutersize(int w, int h) override { minw_ = w, minh_ = h; }
  void setfullscreen(bool on) override;
  void setframerate(int fps) override { fps_ = fps; }
  void show() override { shown_ = true; }
  void settitle(const std::string& title) override { title_ = title; }
  bool pollevent(windowevent& e) override;
  void waitevent(int ms) override {
    if (onwait) onwait(ms);
  }
  presented present(const std::uint32_t*, int, int, int srcw, int srch, int dstw, int dsth) override;
  std::function<void(int ms)> onwait;  // what a wait does (a test moves its clock); none: nothing
  bool sameframe = false;              // present reports every frame as the one on screen

  // What a user does: drag the border (the new size is taken as it is, like a window
  // manager that lets a window go below its minimum), press a key, move the mouse.
  void userresize(int w, int h);
  void push(const windowevent& e) { events_.push_back(e); }

  int minw() const { return minw_; }
  int minh() const { return minh_; }
  int framerate() const { return fps_; }
  bool fullscreen() const { return fullscreen_; }
  bool shown() const { return shown_; }
  const std::string& title() const { return title_; }
  int presents() const { return presents_; }
  int presentedw() const { return presentedw_; }  // the part of the frame shown last
  int presentedh() const { return presentedh_; }
  int presenteddstw() const { return presenteddstw_; }  // the window pixels it was shown on
  int presenteddsth() const { return presenteddsth_; }
  int screenw = 1920, screenh = 1080;  // what full screen gives, and the usable area
  int x = 0, y = 0;                    // where the window stands on the screen

 private:
  void changesize(int w, int h);
  int w_, h_;
  int minw_ = 0, minh_ = 0;
  int fps_ = 0;
  int presents_ = 0;
  int presentedw_ = 0, presentedh_ = 0;
  int presenteddstw_ = 0, presenteddsth_ = 0;
  int windowedw_ = 0, windowedh_ = 0;
  bool fullscreen_ = false;
  bool shown_ = false;
  std::string title_;
  std::deque<windowevent> events_;
};

}  // namespace platform
