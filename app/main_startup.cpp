// Main: the start-up sequence, the real loop and window events.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/main.h"
#include "app/windowbridge.h"
#include "export/exportjob.h"
#include "export/wavexport.h"
#include "files/filecommands.h"
#include "files/recovery.h"
#include "files/recoverywriter.h"
#include "files/songcontrol.h"
#include "gui/arrangement/arrangement.h"
#include "gui/arrangement/followplay.h"
#include "gui/helptour/helptour.h"
#include "gui/helptour/recoverydialog.h"
#include "gui/lists/lists.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/liverecord.h"
#include "gui/patterneditor/noteselection.h"
#include "gui/toolkit/guiclass.h"
#include "gui/tooltips/tooltip.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/dialogservice.h"
#include "render/gfx.h"
#include "render/help.h"
#include "sound/liveplay.h"
#include "sound/livesound.h"
#include "sound/soundlock.h"

Main::Main(platformparts parts) : parts_(std::move(parts)) {
  running_ = this;
  platform::settingsstore& store = *parts_.settings;

  // 1 to 3: names, the input poller (a member). The open-with listener was set up
  // by the program before the window opened; a song path it was given waits for
  // step 12.
  control::resetinterface();
  control::showfiletab = &Main::showfiletab;
  control::rebuildtab = [] { guiclass::changetab(control::currenttab); };
  noteselection::reset();
  keyboardpiano::reset();
  liverecord::reset();
  // The help tour builds its pages on the toolkit; a test's own page builder stays.
  if (guiclass::pagebuilder == nullptr) guiclass::pagebuilder = &helptour::buildpage;
  wavexport::install();
  platform::usedialogs(parts_.dialogs);

  // 4: the song state, which ends by starting the sound with the stored buffer size
  // (a store without one is a first start and is seeded).
  if (!store.has(platform::settingkey::buffersize)) {
    platform::setint(store, platform::settingkey::buffersize, 2048);
    platform::setint(store, platform::settingkey::fullscreen, 0);
    platform::setint(store, platform::settingkey::windowsize, 2);
  }
  control::settings = &store;
  control::readbuffersize();
  control::readmastervolume();
  followplay::read();
  tooltip::reset();
  if (parts_.sound) livesound::install();
  control::init();
  history::clear();  // a fresh song, nothing to undo
  if (parts_.sound && !livesound::error().empty())
    std::fprintf(stderr, "zavolirrum: %s\n", livesound::error().c_str());

  // 5 and 6: the drawing surface on the window; resize events come through pumpevents.
  bridge_ = std::make_unique<windowbridge>(*parts_.window);
  gfx::init(bridge_.get());

  // 7 and 8: pictures, the FILE tab, voice names cut to what the lists can show.
  gfx::loadpictures();
  resetarrangement();
  resetlists();
  connectmidi();
  changetab(control::MENUTAB_FILE);
  control::fixlengths([](std::string_view text) { return gfx::len(std::string(text)); });

  // 9: the frame goes to the window.
  gfx::presenthook = &Main::presentframe;

  // 10: the screen settings.
  loadscreensettings();
  updategraphicsmode();
  changescalemode(gfx::scalemode);

  // 11: the welcome window of a first run; the press in progress is not a click.
  if (firstrun_) {
    if (parts_.welcome) helptour::openfirstrun();
    control::rebuildtab();
    control::clicklist = true;
  }

  // 12: a song handed over on the command line (or before start-up ended) opens now
  // that everything it draws on exists; then the window shows and the loop may start.
  std::string handed = control::invokefile != "null" ? control::invokefile : parts_.invokefile;
  control::invokefile = "null";
  // (control::loadinvokefile stays unset: init would load the song too early.)
  // The load reads and checks the file unlocked and takes the audio lock for its swap.
  // The song opened with the program is where its history starts.
  if (!handed.empty() && handed != "null" && files::invokevebo(handed).ok) {
    history::clear();
    history::marksaved(handed);
  }
  updatetitle();
  // 13: autosave's worker, and the question for a recovery copy left by an earlier run.
  if (!parts_.recoveryfolder.empty()) {
    recovery_ = std::make_unique<files::recoverywriter>(parts_.recoveryfolder);
    if (const auto copy = files::recoverytooffer(parts_.recoveryfolder))
      recoverydialog::offer(copy->string());
  }
  if (!parts_.startmessage.empty()) control::showmessage(parts_.startmessage);
  parts_.window->show();
}

Main::~Main() {
  liveplay::detach();
  // Changes not yet in a copy get one before the program ends; the worker writes it.
  if (recovery_ && pendingsince_ >= 0 && history::modified()) {
    recovery_->submit(files::capturesong(), history::songfile());
  }
  recovery_.reset();
  exportjob::reset();  // a background export stops, its files go
  if (parts_.sound) livesound::shutdown();
  if (control::settings == parts_.settings) control::settings = nullptr;
  if (control::showfiletab == &Main::showfiletab) control::showfiletab = nullptr;
  gfx::presenthook = nullptr;
  gfx::window = nullptr;
  if (platform::currentdialogs() == parts_.dialogs) platform::usedialogs(nullptr);
  if (running_ == this) running_ = nullptr;
}

void Main::run() {
  // Between steps the program sleeps until the next one is due, or until a window event
  // comes (events are only acted on inside steps, so an early one costs one look at the
  // clock); an idle window wakes 30 times a second.
  idlethrottle_ = true;
  while (tick()) parts_.window->waitevent(int(std::ceil(untilnextstep())));
}

double Main::untilnextstep() const {
  if (_last < 0) return 0.0;
  return std::max(0.0, _rate - (_delta + (parts_.clock() - _last)));
}

bool Main::tick() {
  pumpevents();
  if (!quit_) mainloop();
  return !quit_;
}

void Main::pumpevents() {
  using platform::eventkind;
  platform::windowevent e;
  while (!quit_ && parts_.window->pollevent(e)) {
    unchangedframes_ = 0;  // whatever it is, the next frames may show it
    switch (e.kind) {
      case eventkind::motion:
        pointerx_ = e.x;
        pointery_ = e.y;
        break;
      case eventkind::buttondown:
      case eventkind::buttonup:
        pointerx_ = e.x;
        pointery_ = e.y;
        if (e.kind == eventkind::buttondown && !presspending_) {
          pressx_ = e.x;
          pressy_ = e.y;
          presspending_ = true;
        }
        key.handle(e);
        break;
      case eventkind::keydown:
      case eventkind::keyup:
      case eventkind::wheel:
        key.handle(e);
        break;
      case eventkind::focusgained:
      case eventkind::focuslost:
        key.handle(e);
        activate(e.kind == eventkind::focusgained);
        break;
      case eventkind::resized: {
        soundlock hold;
        handleResize(std::make_pair(e.w, e.h));
        break;
      }
      case eventkind::quit:
        quit_ = true;
        break;
      case eventkind::dropfile:
        droppedfiles_.push_back(e.path);  // opened in the next logic step
        break;
    }
  }
}

void Main::activate(bool active) {
  active_ = active;
  gfx::changeframerate(active ? 30 : 1);
}

void Main::setframerate(int fps) {
  // An inactive window stays at one frame a second, whatever the frame would choose.
  gfx::changeframerate(active_ ? fps : 1);
}

void Main::onDropFile(const std::string& path) {
  // A MIDI file imports as IMPORT .mid does; anything else opens as LOAD does.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".mid" || extension == ".midi")
    midicontrol::onloadmidi(path);
  else
    files::invokevebo(path);
  gfx::updatebackground = 5;
  guiclass::changetab(control::currenttab);
}

void Main::onInvokeEvent(const std::string& path) {
  if (path.empty()) return;
  if (control::startup == 0) {
    control::invokefile = path;
    return;
  }
  files::invokevebo(path);
  // The handed-over song shows at once: the cached background holds the old one.
  gfx::updatebackground = 5;
  guiclass::changetab(control::currenttab);
}

void Main::showfiletab() {
  if (running_ != nullptr) running_->changetab(control::MENUTAB_FILE);
}

void Main::presentframe() {
  if (running_ != nullptr) running_->framepending_ = true;
}

void Main::present() {
  if (!framepending_) return;
  framepending_ = false;
  // Shown at exactly the scale, so that at 2x and 3x every pixel is a whole block; the
  // window's last pixel or two past a whole logical pixel stay dark.
  const int w = std::min(gfx::screenwidth, gfx::framewidth),
            h = std::min(gfx::screenheight, gfx::frameheight);
  const platform::presented r = parts_.window->present(
      gfx::backbuffer.data(), gfx::framewidth, gfx::frameheight, w, h, gfx::towindow(w), gfx::towindow(h));
  if (r == platform::presented::unchanged) {
    ++unchangedframes_;
  } else if (r == platform::presented::shown) {
    unchangedframes_ = 0;
  }
}
