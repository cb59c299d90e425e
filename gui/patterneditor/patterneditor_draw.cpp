// The pattern editor's drawing: the grid, labels and notes with the background, the
// playing position and the outline under the mouse on every frame.
#include <algorithm>
#include <cstdint>
#include <string>

#include "gui/patterneditor/noteselection.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/patterneditor/patternview.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

constexpr const char* filteron = "! ADVANCED FILTER EDITING ON !";
constexpr const char* filteroff = "ADVANCED FILTER EDITING OFF";

// The filter row's banner across the whole width of row y.
void drawfilterbanner(int y, bool recording) {
  // The same flag picks the text here and both colours below, so the wording and the look of the
  // banner cannot disagree.
  const std::string text = recording ? filteron : filteroff;
  gfx::fillrect(0, y, gfx::screenwidth, patterneditor::rowheight, recording ? 13 : 12);
  gfx::print(gfx::screenwidthmid - gfx::len(text) / 2, y + 1, text, recording ? 15 : 0);
}

constexpr int labelx = 3;  // where a row's label starts

// A drum's name as far as it fits the key column, with its shadow and a pixel to spare.
std::string drumlabel(const std::string& name) {
  return voicelistclass::cuttowidth(name, patterneditor::keycolumn() - labelx - 2,
                                    [](std::string_view s) { return gfx::len(std::string(s)); });
}

void drawrowlabels(const patternview& v) {
  const musicphraseclass& p = *v.pattern;
  for (int i = 0; i < gfx::notesonscreen; i++) {
    const long long index = v.indexofrow(i);
    const int y = patternview::rowy(i);
    if (index < 0) {
      drawfilterbanner(y, p.recordfilter == 1);
      continue;
    }
    // Rows the kit or the roll does not have are left blank.
    const int pitch = control::rowpitch(index);
    if (pitch < 0) continue;
    if (v.kit != nullptr) {
      // Drum names are cut to the key column, as the catalogue cuts its names, so that
      // none runs into the steps.
      if (static_cast<std::size_t>(pitch) < v.kit->voicename.size())
        gfx::print(labelx, y, drumlabel(v.kit->voicename[static_cast<std::size_t>(pitch)]), 0, true);
    } else if (static_cast<std::size_t>(pitch) < control::notename.size()) {
      gfx::print(labelx, y, control::notename[static_cast<std::size_t>(pitch)], 0);
    }
  }
}

// A mark on every row above which a new octave of the pattern's key begins.
void drawoctavemarks(const patternview& v) {
  // The remainder and the division below need a scale size above zero.
  if (control::scalesize <= 0) return;
  const int w = gfx::screenwidth;
  for (int i = 0; i < gfx::notesonscreen; i++) {
    // This is one more than indexofrow(i), the index of the row above, because the mark sits on
    // the edge between the two. With scalesize 12 and start 5, i = 7 gives 12: the mark goes along
    // the top of row 7, with the label 1.
    const long long index = static_cast<long long>(v.pattern->start) + i;
    if (index % control::scalesize != 0) continue;
    const int y = patternview::rowy(i);
    gfx::fillrect(30, y, w - 30, 3, v.c + 6);
    gfx::fillrect(30, y + 3, w - 30, 1, v.c + 7);
    gfx::print(w - 20, y + 4, std::to_string(index / control::scalesize), 0, true);
  }
}

// Both ends of a marker for a note off the visible rows.
void drawticks(int x, int w, int y, int colour) {
  gfx::fillrect(x, y, 2, 8, colour);
  gfx::fillrect(x + w - 2, y, 2, 8, colour);
}

void drawnotes(const patternview& v) {
  const musicphraseclass& p = *v.pattern;
  const int h = gfx::screenheight, bs = control::boxsize, c = v.c;
  const int count = std::clamp(p.numnotes, 0, musicphraseclass::maxnotes);
  for (int k = 0; k < count; k++) {
    const noterecord& n = p.notes[static_cast<std::size_t>(k)];
    if (n.position < 0 || n.position >= control::boxcount) continue;
    const long long row = v.rowofnote(n.pitch);
    if (row < 0) continue;
    const long long r = row + 1 - p.start;
    // A length from a song file may be anything; nothing wider than the screen is drawn.
    const int w = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(n.length) * bs, 0, gfx::screenwidth + 2LL * bs));
    const int x = patterneditor::keycolumn() + 2 + n.position * bs;
    if (r <= 0) {
      gfx::fillrect(x, h - 24, w, 4, c + 4);
      gfx::fillrect(x, h - 22, w, 2, c + 5);
      drawticks(x, w, h - 28, c + 5);
    } else if (r >= gfx::notesonscreen) {
      gfx::fillrect(x, patterneditor::top, w, 4, c + 4);
      gfx::fillrect(x, patterneditor::top, w, 2, c + 5);
      drawticks(x, w, patterneditor::top, c + 5);
    } else {
      const int y = patternview::rowy(static_cast<int>(r));
      // A selected note: white with blue bands inside a black outline.
      const bool chosen = noteselection::isselected(k);
      const int body = chosen ? 0 : c + 5, band = chosen ? 16 : c + 4;
      gfx::fillrect(x, y, w, patterneditor::rowheight, body);
      gfx::fillrect(x, y + 16, w, 4, band);
      gfx::fillrect(x + w - 4, y, 4, patterneditor::rowheight, band);
      if (chosen) gfx::drawbox(x, y, w, patterneditor::rowheight, 12);
      if (static_cast<long long>(n.position) + n.length > patternview::gridsteps())
        gfx::print(x, y, std::to_string(n.length), 12);
    }
  }
}

// The selection box being drawn with Shift, over the cells it spans, cut at the upper panel.
void drawselectionbox(const patternview& v) {
  int s0 = 0, s1 = 0;
  long long i0 = 0, i1 = 0;
  if (!noteselection::box(s0, s1, i0, i1)) return;
  const long long low = std::max(i0 - v.pattern->start + 1, 0LL);
  const long long high = std::min(i1 - v.pattern->start + 1, static_cast<long long>(gfx::notesonscreen));
  if (high < low) return;
  const int bs = control::boxsize;
  const int x = patternview::stepx(s0), w = (s1 - s0 + 1) * bs + 2;
  const int y = patternview::rowy(static_cast<int>(high));
  const int h = patternview::rowy(static_cast<int>(low)) + patterneditor::rowheight - y;
  gfx::drawpartialbox(x, y, w, h, 18, patterneditor::top);
}

}  // namespace

void patterneditor::drawpatterneditor() {
  updateboxsize();
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return;
  const musicphraseclass& p = *v.pattern;
  const int w = gfx::screenwidth, h = gfx::screenheight, bs = control::boxsize, c = v.c;
  const int below = std::max(0, h - top);

  for (int i = 0; i < gfx::notesonscreen; i++) {
    const int y = patternview::rowy(i);
    gfx::fillrect(0, y, w, rowheight, c + i % 2);
    gfx::fillrect(0, y, w, 2, c + 3);
  }
  for (int k = 0; k < control::boxcount; k++) gfx::fillrect(patternview::stepx(k), top, 2, below, c + 2);
  const int bars = control::barcount > 0 ? control::boxcount / control::barcount + 1 : 0;
  for (int b = 0; b <= bars; b++) gfx::fillrect(keycolumn() + 2 + b * control::barsize, top, 2, below, c + 3);
  if (control::boxcount < patternview::gridsteps()) {
    const int x = keycolumn() + 2 + control::boxcount * bs;
    gfx::fillrect(x, top, w - x, below, c + 3);
  }

  gfx::fillrect(0, top, keycolumn(), below, 4);
  if (control::notey >= 0) gfx::fillrect(0, patternview::rowy(control::notey), keycolumn(), rowheight, 6);
  drawrowlabels(v);

  gfx::fillrect(patternview::rightcolumn(), top, 40, below, p.recordfilter == 1 ? 9 : 4);
  if (v.kit == nullptr) drawoctavemarks(v);
  drawnotes(v);
}

void patterneditor::drawpatterneditor_cursor() {
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return;
  const int h = gfx::screenheight, bs = control::boxsize;
  control::seekposition(static_cast<double>(bs) * control::looptime);
  if (v.pattern->isplayed) {
    const int x = keycolumn() + static_cast<int>(control::barposition);
    gfx::fillrect(x, top, 4, h - top, 10);
    gfx::fillrect(x + 4, top, 4, h - top, 11);
  }
  drawselectionbox(v);
  if (!ongridcell()) return;
  const long long index = v.indexofrow(control::cursory);
  const int y = patternview::rowy(control::cursory);
  if (index < 0) {
    const int steps = control::doublesize ? 2 : 1;
    gfx::drawbox(keycolumn() + 2 * steps * bs, y, 12 * steps * bs, rowheight, 0);
    return;
  }
  if (control::rowpitch(index) < 0) return;  // no note can go on this row
  const int x = patternview::stepx(control::cursorx);
  const int width = static_cast<int>(
      std::min<long long>(static_cast<long long>(control::notelength) * bs, gfx::screenwidth + 2LL * bs));
  if (control::cursory == gfx::notesonscreen - 1) {
    gfx::drawpartialbox(x, y, width, rowheight, 0, top);
  } else {
    gfx::drawbox(x, y, width, rowheight, 0);
    if (control::notelength > control::boxcount) gfx::print(x, y, std::to_string(control::notelength), 0);
  }
}
