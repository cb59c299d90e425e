// Main: the fixed-step loop and the per-step counters.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/main.h"
#include "export/exportjob.h"
#include "export/wavexport.h"
#include "gui/arrangement/arrangement.h"
#include "gui/arrangement/followplay.h"
#include "gui/tabs/midiinputnames.h"
#include "model/control.h"
#include "platform/dialogservice.h"
#include "render/gfx.h"
#include "render/help.h"
#include "sound/liveplay.h"
#include "sound/soundlock.h"

void Main::mainloop() {
  _current = parts_.clock();
  if (_last < 0) _last = _current;
  _delta += _current - _last;
  _last = _current;
  if (_delta < _rate) return;
  // A backlog of ten steps or more loses whole multiples of ten steps' time: after a
  // stall the program goes on from now instead of racing through what it missed.
  _delta = std::fmod(_delta, _skip);
  while (_delta >= _rate) {
    _delta -= _rate;
    {
      soundlock hold;
      _input();
      _logic();
      key.stepdone();
      ++stepsrun;
    }
    // The step's file work runs after its hold: a handed-over song, a dialog's answer and
    // the WAV capture read, parse, render, encode and write unlocked, and each takes the
    // audio lock itself only to swap in what it prepared.
    if (parts_.handovers != nullptr)
      if (auto path = parts_.handovers->poll()) onInvokeEvent(*path);
    if (!droppedfiles_.empty()) {
      onDropFile(droppedfiles_.front());
      droppedfiles_.pop_front();
    }
    platform::pumpdialogs();
    // The WAV capture to disk, and its save dialog once the song has played through.
    if (parts_.dialogs != nullptr)
      wavexport::logicstep(*parts_.dialogs);
    else
      wavexport::pump();
  }
  // A background export's end: the save dialog, or its files placed where it chose.
  exportjob::logicstep();
  if (idleframes() && stepsrun % idlestride != 0) return;
  {
    soundlock hold;
    _render();
  }
  updatetitle();
  autosave();
  present();
}

void Main::_input() {
  // Window pixels to logical ones, truncated (exactly, in integers). A press this step
  // is the first to see acts where it went down; the pointer's later moves reach the
  // next step.
  control::mx = gfx::tological(presspending_ ? pressx_ : pointerx_);
  control::my = gfx::tological(presspending_ ? pressy_ : pointery_);
  presspending_ = false;
  input();
}

void Main::_logic() {
  logic();
  help::updateglow();
  if (control::forceresize) {
    control::forceresize = false;
    handleResize();
  }
}

void Main::_render() {
  render();
  ++framesdrawn;
}

namespace {

// Counts down by `by` to 0 and says whether it ran out in this step.
bool countdown(int& counter, int by) {
  if (counter <= 0) return false;
  counter -= by;
  if (counter > 0) return false;
  counter = 0;
  return true;
}

}  // namespace

void Main::connectmidi() {
  if (parts_.midi == nullptr) {
    midiinputnames::names.clear();
    return;
  }
  parts_.midi->connectall([](const platform::midinote& n) { liveplay::midikey(n.on, n.note, n.velocity); });
  std::vector<std::string> names = parts_.midi->connected();
  if (names == midiinputnames::names) return;
  midiinputnames::names = std::move(names);
  if (control::currenttab == control::MENUTAB_ADVANCED) changetab(control::MENUTAB_ADVANCED);
}

void Main::logic() {
  // A keyboard plugged in is connected within a second.
  if (stepsrun % TARGET_FPS == 0) connectmidi();
  if (control::arrangescrolldelay > 0) control::arrangescrolldelay--;
  control::messagedelay = std::max(0, control::messagedelay - 2);
  control::doubleclickcheck = std::max(0, control::doubleclickcheck - 2);
  if (countdown(control::minresizecountdown, 2)) gfx::forceminimumsize();
  if (countdown(control::savescreencountdown, 2)) savescreensettings();
  if (control::dragaction == arrangementdrag::fromlist) {
    control::trashbutton = std::min(10, control::trashbutton + 2);
  } else if (control::trashbutton > 0) {
    control::trashbutton--;
  }
  // A WAV export keeps the playing bar in sight whatever the user chose.
  if (control::followmode) {
    arrangementclass& a = control::arrange;
    if (a.currentbar < a.viewstart || a.currentbar > a.viewstart + 5) a.viewstart = a.currentbar;
  }
  followplay::step();
}
