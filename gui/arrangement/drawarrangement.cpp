// The arrangement grid, the timeline and the pattern list: their background
// drawing and the parts drawn on every frame.
#include <algorithm>
#include <string>

#include "gui/arrangement/arrangement.h"
#include "gui/arrangement/arrangementlayout.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

using namespace arrangementlayout;

constexpr int channels = barclass::channels;
constexpr int slots = columnslots;
constexpr int edgewidth = 20;
constexpr int edgeslide = 4;       // pixels per frame
constexpr int barnumberevery = 4;  // the timeline numbers bars 1, 5, 9, ...

int colwidth() { return gfx::patternwidth; }
// Columns 0 to fullcolumns() - 1 are whole; one more is drawn, cut by the right edge.
int fullcolumns() { return gfx::screenwidth / colwidth(); }

// A scroll edge slid in by s pixels; x is the left end of the edge's block.
void drawedge(int x, int iconx, int icon) {
  gfx::fillrect(x, gridtop, edgewidth, panelheight, 12);
  gfx::fillrect(x + 2, gridtop + 2, 16, panelheight - 4, 5);
  gfx::drawicon(iconx, 108, icon);
}

}  // namespace

int barofcolumn(int column) {
  if (column < 0) return nobar;
  const int b = control::arrange.viewstart + column;
  return b >= 0 && b < arrangementclass::maxbars ? b : nobar;
}

void drawarrangementeditor() {
  for (int j = 0; j < channels; j++)
    gfx::fillrect(0, channely(j), gfx::screenwidth, rowheight, j % 2 == 0 ? 4 : 5);
  for (int k = 0; k < fullcolumns(); k++) gfx::fillrect(columnx(k), gridtop, 2, 190, 6);
  // Right to left, so a note running past its pattern's end lies over the next thumbnail.
  for (int k = fullcolumns(); k >= 0; k--) {
    const int b = barofcolumn(k);
    if (b == nobar) continue;
    for (int j = 0; j < channels; j++) {
      const int p = control::arrange.bar[size_t(b)].channel[size_t(j)];
      if (p >= 0 && p < control::numboxes) drawmusicbox(columnx(k), channely(j), p);
    }
  }
}

void drawtimeline() {
  const int w = colwidth();
  const arrangementclass& a = control::arrange;
  gfx::fillrect(0, timeliney, gfx::screenwidth, timelineheight, 6);
  for (int k = 0; k < fullcolumns(); k++) gfx::fillrect(columnx(k), timeliney, 2, timelineheight, 14);
  if (control::dragaction == arrangementdrag::loop) {
    const int hovered = a.viewstart + control::timelinecurx;  // viewstart - 1 when none
    const int lo = std::min(control::dragx, hovered), hi = std::max(control::dragx, hovered);
    for (int k = 0; k < fullcolumns(); k++) {
      const int b = barofcolumn(k);
      if (b != nobar && b >= lo && b <= hi) gfx::fillrect(columnx(k), timeliney, w, timelineheight, 0);
    }
  }
  for (int k = 0; k < fullcolumns(); k++) {
    const int b = barofcolumn(k);
    if (b == nobar || b < a.loopstart || b >= a.loopend) continue;
    gfx::fillrect(columnx(k), timeliney + 4, w, 4, 2);
    if (b == a.loopstart) gfx::fillrect(columnx(k), timeliney + 2, 4, 8, 2);
    if (b == a.loopend - 1) gfx::fillrect(columnx(k) + w - 4, timeliney + 2, 4, 8, 2);
  }
  // Bar numbers every 4 bars, counted from 1 as the hovered bar's number is, each on a dark
  // tag so that it reads over the loop region too.
  for (int k = 0; k < fullcolumns(); k++) {
    const int b = barofcolumn(k);
    if (b == nobar || b % barnumberevery != 0) continue;
    const std::string n = std::to_string(b + 1);
    const int x = columnx(k) + 10;  // clear of the playing position standing at the bar's start
    gfx::fillrect(x - 2, timeliney + 1, gfx::len(n) + 4, timelineheight - 1, 14);
    gfx::print(x, timeliney - 6, n, 0);
  }
}

void drawtimeline_cursor() {
  const int b = barofcolumn(control::timelinecurx);
  if (control::timelinecurx < 0 || b == nobar) return;
  const int x = columnx(control::timelinecurx);
  gfx::drawbox(x, timeliney, colwidth(), timelineheight, 0);
  gfx::print(x, 188, std::to_string(b + 1), 0, true);
}

void drawpatternmanager() {
  const int px = gfx::patternmanagerx;
  gfx::fillrect(px, paneltop, gfx::screenwidth - px, panelheight, 2);
  for (int k = 0; k < slots; k++) {
    const int n = control::patternmanagerview + k;
    if (k == 0 && control::patternmanagerview > 0) {
      gfx::drawicon(px + 50, listsloty(0) + 2, 1);
    } else if (k == slots - 1 && control::patternmanagerview + slots - 1 < control::numboxes) {
      gfx::drawicon(px + 50, listsloty(slots - 1), 0);
    } else if (n >= 0 && n < control::numboxes) {
      drawmusicbox(listslotx(), listsloty(k), n, 4);
    }
  }
}

void drawpatternmanager_cursor() {
  if (control::patterncury < 0) return;
  gfx::drawbox(listslotx(), listsloty(control::patterncury), 108, rowheight, 0);
}

void drawarrangementcursor() {
  const int w = colwidth();
  const int px = gfx::patternmanagerx;
  const arrangementclass& a = control::arrange;
  const int boxcount = control::boxcount > 0 ? control::boxcount : 1;
  const int x = int(double(control::looptime) * w / boxcount + double(a.currentbar - a.viewstart) * w);
  if (x < px) {
    gfx::fillrect(x, gridtop, 4, panelheight, 10);
    gfx::fillrect(x + 4, gridtop, 4, panelheight, 11);
  }
  const int mx = control::mx, my = control::my;
  const bool inpanel = arrangementlayout::inpanel(my);
  int& left = gfx::arrangementscrollleft;
  int& right = gfx::arrangementscrollright;
  if (mx < edgewidth && inpanel && a.viewstart > 0) {
    left = std::min(edgewidth, left + edgeslide);
    drawedge(left - edgewidth, left - 16, 12);
  } else if (mx > px - edgewidth && mx < px && inpanel) {
    right = std::min(edgewidth, right + edgeslide);
    drawedge(px - right, px - right + 5, 13);
  } else {
    if (control::arrangecurx > -1 && control::arrangecury > -1 && barofcolumn(control::arrangecurx) != nobar)
      gfx::drawbox(columnx(control::arrangecurx), channely(control::arrangecury), w, rowheight, 0);
    if (left > 0) {
      left = std::max(0, left - edgeslide);
      if (left > 0) drawedge(left - edgewidth, left - 16, 12);
    }
    if (right > 0) {
      right = std::max(0, right - edgeslide);
      if (right > 0) drawedge(px - right, px - right + 5, 13);
      drawpatternmanager();
    }
  }
}
