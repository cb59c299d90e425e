#pragma once
// What the pattern editor's drawing and input share: the selected pattern with its kit
// and colour family, and the mapping between visible rows, roll indices and pixels.
#include "gui/patterneditor/patterneditor.h"
#include "model/control.h"
#include "render/gfx.h"

struct patternview {
  musicphraseclass* pattern = nullptr;  // the selected pattern, nullptr for none
  drumkitclass* kit = nullptr;          // its drum kit, nullptr when a voice plays it
  int c = 0;                            // first palette entry of its colour family

  static patternview current() {
    patternview v;
    const int b = control::currentbox;
    if (b < 0 || b >= control::numboxes || b >= control::maxpatterns) return v;
    v.pattern = &control::musicbox[static_cast<std::size_t>(b)];
    v.kit = control::currentkit();
    v.c = gfx::familybase(v.pattern->palette);
    return v;
  }

  // Roll index shown by visible row i (64-bit: a view row from a song file may be anything).
  long long indexofrow(int i) const { return static_cast<long long>(pattern->start) + i - 1; }
  // The roll index a note is drawn on, -1 when it is not drawn: for a kit pattern the drum
  // number itself (drums the kit lacks are not drawn), else its row on the roll.
  long long rowofnote(int pitch) const {
    if (kit != nullptr) return pitch >= 0 && pitch < kit->size ? pitch : -1;
    return control::rowofpitch(pitch);
  }
  static int rowy(int i) { return gfx::screenheight - 20 - 20 * i; }  // top of visible row i
  // The visible row under pixel y of the grid or key column, -1 on the footer. The hit
  // area reaches past the bottom of the screen, which the footer covers.
  static int rowat(int y) {
    const int h = gfx::screenheight;
    if (y >= h - 20) return -1;
    return 1 + (h - 20 - y) / patterneditor::rowheight;
  }
  // Left edge of step column `step`, and the column under x (x right of the key column).
  // A kit pattern's key column is wider (patterneditor::keycolumn).
  static int stepx(int step) { return patterneditor::keycolumn() + step * control::boxsize; }
  static int stepat(int x) { return (x - patterneditor::keycolumn()) / control::boxsize; }
  static int gridsteps() { return control::doublesize ? 32 : 16; }  // step columns drawn
  // The right-hand column (the scroll bar's) after the last step column drawn.
  static int rightcolumn() { return patterneditor::keycolumn() + 2 + gridsteps() * control::boxsize; }
};
