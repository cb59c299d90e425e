// The pattern editor's input: what the mouse is over, painting and erasing notes, the
// filter row, the key column's preview, the wheel's note length and the view's scrolling.
#include <algorithm>

#include "gui/patterneditor/noteselection.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/patterneditor/patternview.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

// Turns the mouse into edits of the selected pattern. hover has to run first in a step: it sets
// the box size and leaves the cell or key row under the mouse in control's cursorx, cursory and
// notey, which painting, erasing and the key preview then read. Notes change through songedit,
// while scrolling writes the pattern's start directly.
int patterneditor::keycolumn() { return patternview::current().kit != nullptr ? drumkeywidth : keywidth; }

void patterneditor::updateboxsize() {
  // The grid ends where it would with the narrow key column: a kit's wider one takes its
  // room from the steps.
  const int room = gfx::screenwidth - 60 - (keycolumn() - keywidth);
  // A kit's key column takes 64 pixels more, so with 16 steps each step is 4 pixels narrower, with
  // 32 steps 2. The minimum of 1 keeps stepat from dividing by zero.
  control::boxsize = std::max(1, room / patternview::gridsteps());
  control::barsize = control::boxsize * control::barcount;
}

namespace {

bool inrows(int y) {
  return y > patterneditor::top && y < gfx::pianorollposition + 20 * (gfx::patterneditorheight + 1);
}

}  // namespace

void patterneditor::hover(KeyPoll& key) {
  // Called before the early returns, so that a gesture can end with the mouse outside the grid.
  noteselection::follow(key);
  control::cursorx = control::cursory = control::notey = -1;
  updateboxsize();
  const int mx = control::mx, my = control::my;
  if (!inrows(my)) return;
  if (mx > keycolumn() && mx < gfx::screenwidth - 24) {
    const int row = patternview::rowat(my);
    if (row < 0) return;
    control::cursory = row;
    // Columns past the pattern's end snap to its last step: with a boxcount of 16, column 20
    // becomes 15.
    control::cursorx = std::min(patternview::stepat(mx), std::max(control::boxcount - 1, 0));
  } else if (mx <= keycolumn()) {
    control::notey = patternview::rowat(my);
  }
}

bool patterneditor::ongridcell() { return control::cursorx >= 0 && control::cursory >= 0; }

void patterneditor::patternediting(KeyPoll& key) {
  const patternview v = patternview::current();
  if (v.pattern == nullptr || !ongridcell()) return;
  const long long index = v.indexofrow(control::cursory);
  // Ctrl with the left button is a right press too, and erases.
  if (key.rightheld()) {
    const int pitch = control::rowpitch(index);
    if (pitch < 0) return;  // the filter row, or a row the roll or kit lacks
    control::currentnote = pitch;
    songedit::erasenote(control::currentbox, control::cursorx, pitch);
    return;
  }
  if (!key.leftheld() || control::dragaction != 0) return;
  // The selection is asked before the filter row and painting, so a press it takes changes
  // neither.
  if (noteselection::press(key, index)) return;
  if (index < 0) {
    // Painting repeats while the button is held; the switch needs a fresh click or it would flip
    // every step.
    if (key.click) songedit::togglefilterrecording(control::currentbox);
    return;
  }
  const int pitch = control::rowpitch(index);
  if (pitch < 0) return;
  control::currentnote = pitch;
  songedit::paintnote(control::currentbox, control::cursorx, pitch, control::notelength);
}

bool patterneditor::keycolumnclick(KeyPoll& key) {
  if (!key.click || control::mx > keycolumn() || !inrows(control::my)) return false;
  const patternview v = patternview::current();
  // The click counts as taken even when there is no row to preview.
  if (v.pattern == nullptr || control::notey < 0) return true;
  const long long index = v.indexofrow(control::notey);
  const int pitch = control::rowpitch(index);
  if (pitch >= 0 && index <= 127) {
    control::currentnote = pitch;
    // The preview gets the roll index, whereas currentnote holds the pitch.
    control::previewnote(static_cast<int>(index));
  }
  return true;
}

void patterneditor::wheel(KeyPoll& key) {
  if (key.mousewheel == 0 || control::my <= gfx::pianorollposition) return;
  if (noteselection::wheel(key)) return;
  if (key.mousewheel < 0) {
    control::notelength = std::max(1, control::notelength - 1);
  } else {
    control::notelength++;
  }
  // Marks the wheel as used, so a later reader in this step finds no movement.
  key.mousewheel = 0;
}

void patterneditor::scrollup(bool kitlimit) {
  musicphraseclass* p = patternview::current().pattern;
  if (p == nullptr) return;
  // Widened before adding, since a start at the int maximum would overflow.
  const long long next = std::max(static_cast<long long>(p->start) + 1, -1LL);
  if (next > control::pianorollsize - gfx::notesonscreen) return;
  if (kitlimit) {
    if (const drumkitclass* kit = control::currentkit()) {
      if (next > kit->size - 12) return;
      // A kit's view goes straight to row 0 or above, never to the filter row.
      p->start = static_cast<int>(std::max(next, 0LL));
      return;
    }
  }
  p->start = static_cast<int>(next);
}

void patterneditor::scrolldown() {
  musicphraseclass* p = patternview::current().pattern;
  if (p == nullptr) return;
  p->start = static_cast<int>(std::max(static_cast<long long>(p->start) - 1, -1LL));
}
