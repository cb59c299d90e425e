// The keyboard shortcuts of the editors.
#include "gui/shortcuts/shortcuts.h"

#include <algorithm>

#include "gui/arrangement/arrangement.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/noteselection.h"
#include "gui/patterneditor/patterneditor.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

namespace {

bool lowerkey() { return control::press_down || control::press_left; }
bool raisekey() { return control::press_up || control::press_right; }
bool patternselected() { return control::currentbox > -1 && control::currentbox < control::numboxes; }

// One repeat of the pattern's keys; true when one acted.
bool patternkeys(bool shift) {
  if (!patternselected()) return false;
  if (shift) {
    // The lowering keys are tested first, so they win when keys of both directions are held. The
    // length stops at 1.
    if (lowerkey()) {
      control::notelength = std::max(1, control::notelength - 1);
      return true;
    }
    if (raisekey()) {
      control::notelength++;
      return true;
    }
    return false;
  }
  // Down is tested before Up, so holding both scrolls down.
  if (control::press_down) {
    patterneditor::scrolldown();
    return true;
  }
  if (control::press_up) {
    // The true argument asks for the drum kit limit: with a kit of 20 drums, start goes no higher
    // than 8.
    patterneditor::scrollup(true);
    return true;
  }
  return false;
}

// One repeat of the arrangement's keys; true when one acted.
bool arrangementkeys(bool shift) {
  // With Shift held, Left and Right belong to the note length, so the arrangement must not scroll
  // as well.
  if (shift) return false;
  int& view = control::arrange.viewstart;
  if (control::press_left) {
    view = std::max(0, view - 1);
    return true;
  }
  if (control::press_right) {
    view = std::min(arrangementclass::maxbars, view + 1);
    return true;
  }
  return false;
}

}  // namespace

void shortcuts::keyboard(KeyPoll& key) {
  keyboardpiano::step(key);
  // With Ctrl held the arrow and letter keys are the selection's (Ctrl+Up, Ctrl+A, Ctrl+D).
  if (key.ctrlheld || key.isDown(keycommand)) {
    control::keydelay = 0;
  } else if (control::keydelay <= 0) {
    const bool a = patternkeys(key.shiftheld);
    const bool b = arrangementkeys(key.shiftheld);
    if (a || b) control::keydelay = repeatdelay;
  } else {
    control::keydelay--;
  }

  // The filter row shows only while Down is held at the bottom of the pattern.
  if (patternselected() && !control::press_down) {
    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(control::currentbox)];
    if (p.start == -1) p.start = 0;
  }

  if ((control::press_space || control::press_enter) && !control::keyheld) {
    if (control::musicplaying) {
      control::stopmusic();
    } else {
      control::startmusic();
    }
    control::keyheld = true;
  }
}

void shortcuts::zoomkeys(KeyPoll& key) {
  if (!key.shiftheld || key.ctrlheld || control::my > zoomline) return;
  if (lowerkey()) {
    gfx::setzoomlevel(std::max(1, gfx::zoom - 1));
  } else if (raisekey()) {
    gfx::setzoomlevel(std::min(4, gfx::zoom + 1));
  }
}

void shortcuts::copypaste(KeyPoll& key) {
  if (noteselection::keys(key)) return;
  const bool c = key.isDown(keyc), v = key.isDown(keyv);
  if (!c && !v) control::copykeyheld = false;
  if (!key.isDown(keycontrol) || control::copykeyheld) return;
  // The timeline column under the mouse; none past the bar table's end.
  const int column = barofcolumn(control::timelinecurx) == nobar ? -1 : control::timelinecurx;
  if (v && column >= 0) {
    gfx::updatebackground = 5;
    control::copykeyheld = true;
    songedit::pastebars(control::arrange.viewstart + column);
  } else if (c) {
    control::copykeyheld = true;
    control::arrange.copy();
    control::showmessage("PATTERNS COPIED");
  }
}
