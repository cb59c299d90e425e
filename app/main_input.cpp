// Main: the input step, its keyboard stage and the menu bar.
#include "app/main.h"
#include "gui/arrangement/arrangement.h"
#include "gui/exportpanel/exportpanel.h"
#include "gui/helptour/helptour.h"
#include "gui/helptour/recoverydialog.h"
#include "gui/instrumenteditor/instrumenteditor.h"
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/patterneditor/keyboardpiano.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/shortcuts/shortcuts.h"
#include "gui/toolkit/guiclass.h"
#include "gui/tooltips/tooltip.h"
#include "gui/uistate.h"
#include "model/control.h"
#include "model/history/history.h"
#include "render/gfx.h"

namespace {

constexpr int keyenter = 13, keycommand = 15, keycontrol = 17, keyescape = 27, keyspace = 32;
constexpr int keyleft = 37, keyup = 38, keyright = 39, keydown = 40;
constexpr int keya = 65, keyd = 68, keyf = 70, keys = 83, keyw = 87;

void mark(const char* part) {
  if (Main::onstage != nullptr) Main::onstage(part);
}

bool anydirectionkey() {
  return control::press_left || control::press_right || control::press_up || control::press_down ||
         control::press_space || control::press_enter;
}

}  // namespace

void Main::generickeypoll() {
  // With Control held the letters are shortcuts (Ctrl+S saves), not scrolling; while the
  // keyboard plays notes they do not scroll either.
  // A key pressed with Control stays a shortcut until it is let go, whichever of the
  // two comes up first (Ctrl+Up transposes and Ctrl+S saves; neither scrolls after).
  const bool modifier = key.isDown(keycommand) || key.isDown(keycontrol);
  const bool letters = !modifier && !keyboardpiano::on();
  const auto plain = [&](int code) { return key.isDown(code) && !key.isshortcut(code); };
  control::press_left = plain(keyleft) || (letters && plain(keya));
  control::press_right = plain(keyright) || (letters && plain(keyd));
  control::press_up = plain(keyup) || (letters && plain(keyw));
  control::press_down = plain(keydown) || (letters && plain(keys));
  control::press_space = key.isDown(keyspace);
  control::press_enter = key.isDown(keyenter);

  if (modifier && key.isDown(keyf) && !control::fullscreentoggleheld) {
    control::fullscreentoggleheld = true;
    togglefullscreen();
  } else if (control::fullscreentoggleheld && !modifier && !key.isDown(keyf)) {
    control::fullscreentoggleheld = false;
  }

  if (control::keyheld) {
    if (anydirectionkey()) {
      control::press_left = control::press_right = control::press_up = false;
      control::press_down = control::press_space = control::press_enter = false;
    } else {
      control::keyheld = false;
    }
  }
  if (anydirectionkey()) gfx::updatebackground = 5;
}

void Main::input() {
  // 1: keyboard flags.
  generickeypoll();
  // 2: any button or wheel activity redraws the background.
  if (key.click || key.press || key.rightpress || key.rightclick || key.middlepress || key.middleclick ||
      key.mousewheel != 0)
    gfx::updatebackground = 5;
  // 3: a native dialog took the button's release.
  if (control::fixmouseclicks) {
    control::fixmouseclicks = false;
    key.releaseall();
  }
  // 4 and 7 (hover) run together below, once the toolkit has had its share.
  // 5: a press that has ended is spent no more.
  if (!key.press) {
    control::clicklist = false;
    control::clicksecondlist = false;
  }
  // 6: buttons, controls and help windows; a window being dragged takes the press.
  mark("toolkit");
  guiclass::checkinput(key);
  // The tooltip counts the pointer's rest, over the table as the toolkit left it.
  tooltip::step(key);
  // The floating window hides what lies under it: while the pointer is over it, or it
  // is dragged, no editor, list or panel sees the pointer, its buttons or the wheel.
  // The buttons keep their state, so that a hold begun on the window can still drag it.
  const bool underwindow = guiclass::overwindow || guiclass::windowdrag;
  if (underwindow) key.mousewheel = 0;
  if (guiclass::windowdrag) key.click = key.press = false;
  if (!underwindow && exportpanel::click(key)) key.click = key.press = false;
  // 4 and 7: what the mouse is over.
  if (!underwindow) hover();
  // 8: copy and paste keys, undo and redo, save.
  mark("copypaste");
  shortcuts::copypaste(key);
  shortcuts::historykeys(key);
  shortcuts::savekeys(key);
  // 9: editing in the pattern editor, or a click elsewhere, then the held presses. While
  // a list is open the pattern editor takes no clicks: they go to the list.
  const bool ongrid = !underwindow && !listopen() && patterneditor::ongridcell();
  if (underwindow) {
    // Nothing beneath the window takes part in this step.
  } else if (ongrid && control::currentbox > -1 && !control::clicklist) {
    mark("patternediting");
    patterneditor::patternediting(key);
  } else {
    if (key.click) {
      mark("lists");
      const bool taken = listclick(key);  // the second list, then the first
      if (!taken) {
        if (control::clicksecondlist) {
          control::clicklist = true;
        } else if (control::my <= gfx::linesize) {
          if (!control::clicklist) menubarclick();
        } else {
          panelclick();
        }
      }
    }
    // Held presses (the instrument editor's pad), right presses and middle clicks.
    mark("held");
    arrangementheld(key);
    instrumentheld(key);
  }
  // 10: the end of a drag.
  mark("release");
  arrangementrelease(key);
  // 11: the zoom keys, then the wheel: note length over the pattern editor, zoom above it.
  mark("wheel");
  shortcuts::zoomkeys(key);
  patterneditor::wheel(key);
  arrangementwheel(key);
  // 12: Enter answers the recovery question with YES, and does not start the music.
  if (control::press_enter && !control::keyheld && recoverydialog::shown()) {
    recoverydialog::answer(true);
    control::keyheld = true;
    control::press_enter = false;
  }
  mark("keyboard");
  shortcuts::keyboard(key);
  // 13: the help tour moves on when the user has done what its page asked.
  mark("tour");
  helptour::checkconditions();
  // A gesture (a paint drag, a held button) is one undo step, ended when every
  // button is up.
  if (!key.press && !key.rightpress && !key.middlepress) history::endgesture();
  // 14: Escape ends the program at once, whatever is open.
  if (key.isDown(keyescape)) quit();
  // A wheel turn belongs to the step that saw it: one that nothing took must not act
  // later, when the mouse has moved on to an editor.
  key.mousewheel = 0;
}

void Main::hover() {
  mark("hover");
  control::arrangecurx = control::arrangecury = -1;
  control::timelinecurx = control::patterncury = control::instrumentcury = -1;
  uistate::list.selection = uistate::secondlist.selection = -1;
  // With a list open only its hovered row is found.
  if (listopen()) {
    listhover();
    return;
  }
  patterneditor::hover(key);  // the grid cell and the key-column row
  arrangementhover();
  instrumenthover();
}

void Main::panelclick() {
  mark("panel");
  const int tab = control::currenttab;
  const bool upperpanel = control::my > 20 && control::my < 220;
  if (upperpanel && (tab == control::MENUTAB_ARRANGEMENT || tab == control::MENUTAB_INSTRUMENT)) {
    if (control::clicklist) return;
    arrangementclick(key);
    instrumentclick(key);
  } else {
    patterneditor::keycolumnclick(key);  // plays the clicked row of the key column
  }
}

void Main::menubarclick() {
  // The slot width as a fraction, so the slots meet the caption positions exactly.
  const double w = (gfx::screenwidth - 40) / 4.0;
  const int x = control::mx;
  if (x >= gfx::screenwidth - 40) {
    togglefullscreen();
  } else if (x < w) {
    changetab(control::MENUTAB_FILE);
  } else if (x < 2 * w) {
    changetab(control::MENUTAB_ARRANGEMENT);
    guiclass::helpcondition_set = "changetab_arrangement";
  } else if (x < 3 * w) {
    changetab(control::MENUTAB_INSTRUMENT);
    guiclass::helpcondition_set = "changetab_instrument";
  } else {
    changetab(control::MENUTAB_ADVANCED);
  }
  // The press has done its work; it reaches nothing under the bar.
  control::clicklist = true;
  gfx::updatebackground = 5;
}

void Main::changetab(int t) {
  control::currenttab = t;
  gfx::updatebackground = 5;
  guiclass::changetab(control::currenttab);
}
