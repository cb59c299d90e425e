#pragma once
// Main: the application object. It starts the program (the constructor runs the
// whole start-up sequence), runs the one loop that advances the program in fixed
// logic steps of 1000/30 ms whatever the speed of the machine, draws one frame
// after the steps that were due, and keeps the window and the screen settings.
//
// The same code runs with the real SDL window or headless: a test hands in a
// headless window, an in-memory settings store, a clock of its own and no sound, pushes window events, and
// calls tick() or the steps directly.
//
// Thread rule: interface thread only. Every logic step and every frame draw runs
// under the audio device lock (soundlock), so the audio thread's step callback
// never sees a half-made edit; the frame reaches the screen after the lock is let go.
// The file work of a step (a handed-over song, a dialog's answer, the WAV capture's
// disk writes) runs after the step's hold, unlocked, and takes the lock only for its
// swap (files/songcontrol.h).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "input/keypoll.h"
#include "platform/appwindow.h"
#include "platform/dialogs.h"
#include "platform/midiinput.h"
#include "platform/settings.h"
#include "platform/singleinstance.h"

class windowbridge;
namespace files {
class recoverywriter;
}

class Main {
 public:
  // What the program runs on.
  struct platformparts {
    platform::appwindow* window = nullptr;                   // must outlive Main
    platform::settingsstore* settings = nullptr;             // the store "zavolirrum_settings"
    std::function<double()> clock = platform::milliseconds;  // ms, steady
    platform::handoversource* handovers = nullptr;           // songs handed over while running; may be null
    platform::dialogs* dialogs =
        nullptr;  // the file dialogs (tools or a script); null: none, a status says so
    // The live sound (sound/livesound): the synthesizer on the default audio device.
    // Headless runs go without: no synthesizer, nothing to lock.
    bool sound = true;
    std::string invokefile = "null";  // a song path from the command line, "null" for none
    // Where recovery copies are written and looked for at start (the program passes
    // files::recoveryfolder()); empty: no copies at all (headless tests).
    std::string recoveryfolder;
    platform::midiinputs* midi = nullptr;  // the MIDI keyboards; null: none
    std::string startmessage;              // a status text for the first frames (settings moved aside)
    // A first run opens the welcome window; headless tests that start on an empty store
    // turn it off so that it does not cover the screen.
    bool welcome = true;
  };

  static constexpr int TARGET_FPS = 30;
  static constexpr double _rate = 1000.0 / TARGET_FPS;  // ms per logic step
  static constexpr double _skip = 10 * _rate;           // backlog modulus
  // An idle window (see idleframes) is drawn on every idlestride-th step once idleafter
  // frames in a row were the one on screen already.
  static constexpr int idleafter = 15;
  static constexpr int idlestride = 6;  // 200 ms
  // Window sizes taken from the settings store are held between the minimum of the
  // scale mode and these (an 8K screen), so a damaged file cannot ask for huge frames.
  static constexpr int maxwindowwidth = 7680, maxwindowheight = 4320;
  static constexpr int defaultwidth = 768, defaultheight = 560;

  explicit Main(platformparts parts);  // the start-up sequence
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // The real program: ticks when the next step is due, handling the window events that
  // came meanwhile, until the program is asked to end (Escape or the window closed).
  void run();
  // Milliseconds until the next logic step is due by the clock; 0 when one is due now.
  double untilnextstep() const;
  // Handles the window events waiting, then runs the timer's handler once. False
  // once the program is to end.
  bool tick();
  void pumpevents();  // the waiting window events, one after another
  void mainloop();    // the timer's handler: the steps that are due, then one frame

  void _input();   // one step's input: mouse position, then the input stages
  void _logic();   // one step's counters, glow, forced resize
  void _render();  // one frame
  void logic();    // the per-step counters
  void input();    // the input stages
  void render();   // the frame, background cached

  // The window's new inner size, or nothing to take windowwidth x windowheight again.
  void handleResize(std::optional<std::pair<int, int>> size = std::nullopt);
  void updategraphicsmode();  // applies control::fullscreen, then saves the screen settings
  // The operating system hands over a song file; called after a logic step, without
  // the audio lock (the load takes it for its swap): kept for the end of start-up, or
  // loaded at once.
  void onInvokeEvent(const std::string& path);
  // A file dropped on the window, within a logic step: a .mid or .midi file imports, any
  // other opens as a song; either is one undoable step.
  void onDropFile(const std::string& path);
  void activate(bool active);   // the window gained (true) or lost the focus
  void changescalemode(int t);  // scale 1x, 1.5x, 2x or 3x (0 to 3); resize forced next step
  void changetab(int t);        // shows tab t (control::MENUTAB_...)
  void togglefullscreen();
  // The window's title follows the song: its file's name, or "untitled", then
  // " - Zavo Lirrum", with a leading "*" while it has changes not saved.
  void updatetitle();
  // A recovery copy of the song within 10 s of a change, never more often than every
  // 2 s, written by the recovery worker from a copy taken under the audio lock.
  void autosave();
  static std::string windowtitle(const std::string& songfile, bool modified);

  void loadscreensettings();  // fullscreen, scale mode and window size from the store
  void savescreensettings();  // and back, written at once

  void generickeypoll();  // input stage 1: the six direction and action keys, Ctrl+F
  void menubarclick();    // a click in the menu bar
  void connectmidi();     // every MIDI input present connected; the ADVANCED tab's list kept

  KeyPoll key;
  bool quitting() const { return quit_; }
  void quit() { quit_ = true; }
  bool firstrun() const { return firstrun_; }
  int pointerx() const { return pointerx_; }  // window pixels
  int pointery() const { return pointery_; }

  // For tests: called with the name of each part of the input step and of the frame just
  // before Main calls it (input: "toolkit", "hover", "copypaste", "patternediting",
  // "lists", "panel", "held", "release", "wheel", "keyboard", "tour"; frame: the drawing
  // function's name, "drawpatterneditor" ... "drawmusicbox", and "drawoverlays" once the
  // background is drawn or copied), so that a test sees the written order and what each
  // part finds, with the real parts. The program leaves it unset. Interface
  // thread, inside the step's or the frame's hold of the audio lock.
  static inline void (*onstage)(const char* part) = nullptr;

  // For tests: the loop's time account and what it has done.
  double _last = -1;    // ms of the previous tick, -1 before the first
  double _current = 0;  // ms of this tick
  double _delta = 0;    // time gathered and not yet turned into steps
  long stepsrun = 0;    // logic steps since start
  long framesdrawn = 0;

 private:
  static void presentframe();  // gfx::render's hook: marks the frame as finished
  static void showfiletab();   // NEW SONG's hook
  void present();              // the finished frame to the window
  void setframerate(int fps);  // the frame's rate choice, held at 1 while the window is inactive

  void hover();       // input stages 4 and 7: every hover result reset, then found
  void panelclick();  // input stage 9: a click in the upper panel or on the key column

  void drawmenubar();
  void drawpeakmeter();
  void drawexportscreen();
  void drawtabpanels();
  void drawmessage();
  void drawdeletebox();
  void drawdraggedthumbnail();

  // A window that has shown the same frame for a while, with no window event since, is
  // drawn only on every idlestride-th step until a frame differs or an event comes: an
  // idle window then costs its logic steps and a few frames a second. Only the real loop
  // (run) does this; tests that tick by hand see every frame.
  bool idleframes() const { return idlethrottle_ && unchangedframes_ >= idleafter; }
  bool idlethrottle_ = false;
  int unchangedframes_ = 0;  // frames in a row the screen showed already

  platformparts parts_;
  std::unique_ptr<windowbridge> bridge_;
  int pointerx_ = 0, pointery_ = 0;
  // Where the first button press no logic step has seen yet went down: that step acts
  // there, even when the pointer moved on (or the button came up) before it ran.
  int pressx_ = 0, pressy_ = 0;
  bool presspending_ = false;
  bool quit_ = false;
  bool firstrun_ = false;
  bool framepending_ = false;
  bool active_ = true;                               // the window has the focus
  std::string title_;                                // the title the window was given last
  std::deque<std::string> droppedfiles_;             // dropped since the last logic step, one a step
  std::unique_ptr<files::recoverywriter> recovery_;  // null without a recovery folder
  std::uint64_t seenchange_ = 0;                     // history::changecount() when autosave last looked
  double lastchange_ = -1;                           // ms of the last change seen, -1 for none
  double pendingsince_ = -1;                         // ms of the first change not yet in a copy, -1 for none
  double lastcopy_ = -1e9;                           // ms of the last copy handed to the worker
  std::string shownerror_;                           // the worker's failure last shown
  static inline Main* running_ = nullptr;            // the one Main alive, for gfx's present hook
};
