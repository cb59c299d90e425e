// The arrangement's input stages: hover, clicks and drags of patterns, the loop
// selection, bar insert and delete, edge scrolling and wheel zoom (the keys that
// zoom, copy and paste are the shortcuts').
#include <algorithm>

#include "gui/arrangement/arrangement.h"
#include "gui/arrangement/arrangementlayout.h"
#include "gui/lists/slotcolumn.h"
#include "gui/toolkit/guiclass.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

// All the cursors use -1 for nothing hovered. arrangementhover() writes only those of the part
// under the pointer and the later stages test them against -1, so a cursor left over from another
// part would send a press to the wrong place.
int control::arrangecurx = -1, control::arrangecury = -1;
int control::timelinecurx = -1;
int control::patterncury = -1;

namespace {

using namespace arrangementlayout;

bool onarrangementtab() { return control::currenttab == control::MENUTAB_ARRANGEMENT; }
bool inpanel() { return arrangementlayout::inpanel(control::my); }
int barcount() { return arrangementclass::maxbars; }

// Keeps the press position in pixels. A loop drag does not start through here, because it needs a
// bar number in dragx.
void startdrag(int kind, int pattern) {
  control::dragaction = kind;
  control::dragpattern = pattern;
  control::dragx = control::mx;
  control::dragy = control::my;
}

// The pattern in grid cell (column, channel) of the view, or -1.
int patternincell(int column, int channel) {
  const int b = barofcolumn(column);
  if (b == nobar || channel < 0 || channel >= barclass::channels) return -1;
  const int p = control::arrange.bar[size_t(b)].channel[size_t(channel)];
  // A stored number at or past numboxes counts as an empty cell, as it does in the drawing.
  return p >= 0 && p < control::numboxes ? p : -1;
}

void timelineclick() {
  const int b = barofcolumn(control::timelinecurx);
  if (b == nobar) return;
  arrangementclass& a = control::arrange;
  // The first press sets the check to 25 and starts a loop drag; a press while it is still above 0
  // is the second of a double click. That one loops from b to the last bar, or over b alone when b
  // lies past it: with lastbar 8, bar 3 gives 3 to 8 and bar 10 gives 10 to 11.
  if (control::doubleclickcheck > 0) {
    songedit::setloop(b, std::min(std::max(a.lastbar, b + 1), barcount()));
    control::doubleclickcheck = 0;
  } else {
    // A bar, not a pixel, so the start of the selection stays on its bar when the view scrolls
    // during the drag.
    control::dragx = b;
    control::dragaction = arrangementdrag::loop;
    control::doubleclickcheck = 25;
  }
}

void patternlistclick() {
  const int p = slotclick(control::patterncury, control::patternmanagerview, control::numboxes);
  if (p < 0) return;
  control::changemusicbox(p);
  startdrag(arrangementdrag::fromlist, p);
}

void gridclick() {
  // While a scroll edge is even partly out, the press belongs to scrolling and picks up no
  // pattern.
  if (gfx::arrangementscrollleft != 0 || gfx::arrangementscrollright != 0 ||
      control::dragaction != arrangementdrag::none)
    return;
  const int p = patternincell(control::arrangecurx, control::arrangecury);
  if (p < 0) return;
  control::changemusicbox(p);
  startdrag(arrangementdrag::fromgrid, p);
}

// A copy of the pattern in the hovered cell, selected and following the mouse.
void duplicate() {
  const int p = patternincell(control::arrangecurx, control::arrangecury);
  if (p < 0) return;
  const int copy = songedit::duplicatepattern(p);
  if (copy >= 0) startdrag(arrangementdrag::fromgrid, copy);
}

void endloopselection() {
  const arrangementclass& a = control::arrange;
  // The loop's end is exclusive, hence the + 1. With viewstart 4, a drag from bar 6 to column 5
  // gives hovered 9 and the loop 6 to 10. Dragged back to column 0, end is 5, so the ends swap and
  // the loop is 4 to 7, with both end bars inside.
  const int hovered = std::min(a.viewstart + control::timelinecurx, barcount() - 1);
  int start = control::dragx, end = hovered + 1;
  if (end <= start) {
    start = end - 1;
    end = control::dragx + 1;
  }
  // With no column hovered and the view at bar 0, start comes out as -1 and is raised to 0.
  songedit::setloop(std::max(start, 0), end);
}

void droppattern() {
  const int b = barofcolumn(control::arrangecurx);
  if (control::arrangecurx > -1 && control::arrangecury > -1) {
    // The cell a grid drag came from is not handed over, so dragging inside the grid leaves the
    // source to placepattern().
    if (b != nobar) songedit::placepattern(b, control::arrangecury, control::dragpattern);
  } else if (control::mx > gfx::screenwidth - 120 && control::my > gfx::screenheight - 40) {
    // Reached only when no grid cell is hovered: the bottom right 120 by 40 pixels delete the
    // pattern itself, whichever kind of drag brought it.
    songedit::deletepattern(control::dragpattern);
    guiclass::changetab(control::currenttab);
  }
}

}  // namespace

void resetarrangement() {
  control::arrangecurx = control::arrangecury = -1;
  control::timelinecurx = -1;
  control::patterncury = -1;
  control::instrumentcury = -1;
  gfx::arrangementscrollleft = gfx::arrangementscrollright = 0;
}

void arrangementhover() {
  if (!onarrangementtab() || !inpanel()) return;
  const int mx = control::mx, my = control::my;
  if (mx > gfx::patternmanagerx) {
    control::patterncury = listslotat(my);
  } else if (my >= timeliney || control::dragaction == arrangementdrag::loop) {
    // A loop drag keeps following the pointer's column even when it strays up into the grid.
    control::timelinecurx = columnat(mx);
  } else {
    control::arrangecurx = columnat(mx);
    control::arrangecury = channelat(my);
  }
}

void arrangementclick(KeyPoll& /*key*/) {
  if (!onarrangementtab() || !inpanel()) return;
  if (control::timelinecurx > -1) {
    timelineclick();
  } else if (control::patterncury > -1) {
    patternlistclick();
  } else if (control::arrangecurx > -1) {
    gridclick();
  }
}

void arrangementheld(KeyPoll& key) {
  if (!onarrangementtab()) return;
  arrangementclass& a = control::arrange;
  // The edges that drawarrangementcursor() slides out do the scrolling, one bar each time
  // arrangescrolldelay is back at 0. Dragging a pattern does not scroll, dragging a loop does.
  if (key.press && !control::clicklist && !control::clicksecondlist &&
      (control::dragaction == arrangementdrag::none || control::dragaction == arrangementdrag::loop) &&
      control::arrangescrolldelay == 0) {
    if (gfx::arrangementscrollleft > 0) {
      a.viewstart = std::max(0, a.viewstart - 1);
      control::arrangescrolldelay = 4;
    } else if (gfx::arrangementscrollright > 0) {
      a.viewstart = std::min(barcount(), a.viewstart + 1);
      control::arrangescrolldelay = 4;
    }
  }
  if (!inpanel()) return;
  if (key.rightheld()) {
    // Deleting a bar needs the click itself, so a held button does not remove bar after bar;
    // clearing cells works for as long as the button is held.
    if (key.rightclick && control::timelinecurx > -1) {
      const int b = barofcolumn(control::timelinecurx);
      if (b != nobar) songedit::deletebar(b);
    } else if (control::arrangecurx > -1 && control::arrangecury > -1) {
      // Ends a drag in progress, so the coming release drops nothing.
      control::dragaction = arrangementdrag::none;
      const int b = barofcolumn(control::arrangecurx);
      if (b != nobar) songedit::clearcell(b, control::arrangecury);
    }
  }
  if (key.middleclick) {
    if (control::timelinecurx > -1) {
      const int b = barofcolumn(control::timelinecurx);
      if (b != nobar) songedit::insertbar(b);
    } else if (control::arrangecurx > -1 && control::arrangecury > -1) {
      duplicate();
    }
  }
}

void arrangementrelease(KeyPoll& key) {
  if (!key.hasreleased && !key.hasmiddlereleased) return;
  // Cleared even when nothing was dragged, so one release is handled once. The panel is not
  // checked, since a drag may end outside it.
  key.hasreleased = key.hasmiddlereleased = false;
  gfx::updatebackground = 5;
  const int kind = control::dragaction;
  if (kind == arrangementdrag::fromgrid || kind == arrangementdrag::fromlist) {
    control::dragaction = arrangementdrag::none;
    droppattern();
  } else if (kind == arrangementdrag::loop) {
    control::dragaction = arrangementdrag::none;
    endloopselection();
  }
}

void arrangementwheel(KeyPoll& key) {
  if (control::my > gfx::pianorollposition || key.mousewheel == 0) return;
  if (key.mousewheel < 0) {
    gfx::setzoomlevel(std::max(1, gfx::zoom - 1));
    gfx::updatebackground = 5;
  } else {
    gfx::setzoomlevel(std::min(4, gfx::zoom + 1));
    gfx::updatebackground = 5;
  }
  // Zeroed so that the same turn is not used again; a turn below pianorollposition returns earlier
  // and keeps its value.
  key.mousewheel = 0;
}
