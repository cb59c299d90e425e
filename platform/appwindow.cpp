#include "platform/appwindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/sdlevents.h"

namespace platform {

double milliseconds() {
  using clock = std::chrono::steady_clock;
  static const clock::time_point start = clock::now();
  return std::chrono::duration<double, std::milli>(clock::now() - start).count();
}

std::unique_ptr<sdlwindow> sdlwindow::open(const std::string& title, int w, int h, std::string& error) {
  std::unique_ptr<sdlwindow> win(new sdlwindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  win->videoinited_ = true;
  // Nearest-neighbour scaling keeps the pixel font crisp at scale 1.5; the window
  // manager may keep compositing a full-screen window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  win->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (win->window_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  win->renderer_ = SDL_CreateRenderer(win->window_, -1, 0);
  if (win->renderer_ == nullptr) win->renderer_ = SDL_CreateRenderer(win->window_, -1, SDL_RENDERER_SOFTWARE);
  if (win->renderer_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  return win;
}

sdlwindow::~sdlwindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoinited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void sdlwindow::framesize(int& bordersx, int& bordersy) {
  // SDL sizes a window by its inner area, so the program never adds a frame.
  bordersx = bordersy = 0;
}

void sdlwindow::innersize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void sdlwindow::setoutersize(int w, int h) {
  if (fullscreen_) return;
  int cw = 0, ch = 0;
  SDL_GetWindowSize(window_, &cw, &ch);
  if (cw != w || ch != h) SDL_SetWindowSize(window_, w, h);
  keeponscreen();
}

bool sdlwindow::usablearea(int& w, int& h) const {
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect area;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return false;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);  // stays 0 where unknown
  w = area.w - left - right;
  h = area.h - top - bottom;
  return w > 0 && h > 0;
}

void sdlwindow::keeponscreen() {
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect area;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  // SDL places a window by its inner area; the frame sits round it.
  int ox = x - left, oy = y - top;
  keepinside(ox, oy, w + left + right, h + top + bottom, area.x, area.y, area.w, area.h);
  if (ox + left != x || oy + top != y) SDL_SetWindowPosition(window_, ox + left, oy + top);
}

void sdlwindow::seticon(const std::vector<std::uint32_t>& pixels, int size) {
  if (pixels.size() != std::size_t(size) * std::size_t(size)) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), size,
                                                         size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);  // SDL keeps a copy
  SDL_FreeSurface(icon);
}

void keepinside(int& x, int& y, int w, int h, int ax, int ay, int aw, int ah) {
  x = std::max(ax, std::min(x, ax + aw - w));
  y = std::max(ay, std::min(y, ay + ah - h));
}

void sdlwindow::setminimumoutersize(int w, int h) { SDL_SetWindowMinimumSize(window_, w, h); }

void sdlwindow::setfullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void sdlwindow::show() { SDL_ShowWindow(window_); }

void sdlwindow::settitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

bool sdlwindow::pollevent(windowevent& e) {
  // The queue as waitevent left it: the display connection is read once per wait, not
  // once per event taken.
  SDL_Event ev;
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    // A window uncovered again shows the last frame at once, whatever the frame rate.
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      lastpresent_ = -1e9;
      refreshuntil_ = milliseconds() + 500.0;
    }
    std::optional<windowevent> t = translate(ev);
    if (ev.type == SDL_DROPFILE) SDL_free(ev.drop.file);
    if (t) {
      e = std::move(*t);
      return true;
    }
  }
  return false;
}

void sdlwindow::waitevent(int ms) {
  if (ms > 0) {
    SDL_WaitEventTimeout(nullptr, ms);  // reads what the display sent into the queue
  } else {
    SDL_PumpEvents();
  }
}

presented sdlwindow::present(const std::uint32_t* pixels, int framew, int frameh, int srcw, int srch,
                             int dstw, int dsth) {
  const double now = milliseconds();
  // A little slack, so that frames drawn on the 33 ms logic grid are not dropped for
  // arriving a tick early.
  if (now - lastpresent_ < 1000.0 / fps_ - 6.0) return presented::ratelimited;
  lastpresent_ = now;
  // An idle program draws the same frame over and over, and the screen shows it
  // already. Still, for a while after the window was resized or uncovered, and every
  // few seconds anyway, it goes out: a window manager may have resized the drawable
  // after SDL took the new size.
  const std::size_t n = std::size_t(framew) * std::size_t(srch);
  const bool same = shownw_ == srcw && shownh_ == srch && showndstw_ == dstw && showndsth_ == dsth &&
                    shown_.size() == n && std::memcmp(shown_.data(), pixels, n * sizeof(std::uint32_t)) == 0;
  if (same && now >= refreshuntil_ && now - lastupload_ < 3000.0) return presented::unchanged;
  shown_.assign(pixels, pixels + n);
  shownw_ = srcw;
  shownh_ = srch;
  showndstw_ = dstw;
  showndsth_ = dsth;
  lastupload_ = now;
  if (texture_ == nullptr || texturew_ != framew || textureh_ != frameh) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, framew, frameh);
    texturew_ = framew;
    textureh_ = frameh;
    if (texture_ == nullptr) return presented::ratelimited;
  }
  const SDL_Rect src{0, 0, srcw, srch};
  SDL_UpdateTexture(texture_, &src, pixels, framew * 4);
  // On a high-density display the drawable has more pixels than the window has points.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const int density = ww > 0 && ow >= 2 * ww ? ow / ww : 1;
  const SDL_Rect dst{0, 0, dstw * density, dsth * density};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &src, &dst);
  SDL_RenderPresent(renderer_);
  return same ? presented::unchanged : presented::shown;
}

void headlesswindow::changesize(int w, int h) {
  w_ = w;
  h_ = h;
  push(windowevent::resized(w, h));
}

void headlesswindow::setoutersize(int w, int h) {
  if (fullscreen_ || (w == w_ && h == h_)) return;
  // Like a window manager, the minimum given is kept.
  changesize(w < minw_ ? minw_ : w, h < minh_ ? minh_ : h);
  keepinside(x, y, w_, h_, 0, 0, screenw, screenh);
}

void headlesswindow::setfullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  if (on) {
    windowedw_ = w_;
    windowedh_ = h_;
    changesize(screenw, screenh);
  } else {
    changesize(windowedw_, windowedh_);
  }
}

void headlesswindow::userresize(int w, int h) { changesize(w, h); }

bool headlesswindow::pollevent(windowevent& e) {
  if (events_.empty()) return false;
  e = events_.front();
  events_.pop_front();
  return true;
}

presented headlesswindow::present(const std::uint32_t*, int, int, int srcw, int srch, int dstw, int dsth) {
  ++presents_;
  presentedw_ = srcw;
  presentedh_ = srch;
  presenteddstw_ = dstw;
  presenteddsth_ = dsth;
  return sameframe ? presented::unchanged : presented::shown;
}

}  // namespace platform
