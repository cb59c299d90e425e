// Song edits of the pattern table, the arrangement and the whole song.
#include <algorithm>

#include "model/history/history.h"
#include "model/songedit.h"
#include "model/songedit_parts.h"

namespace songedit {

namespace {

// The arrangement is named along with the table because its cells refer to patterns by number.
history::touch tableandbars(int from) {
  history::touch w = history::touch::table(from);
  w.arrangement = true;
  return w;
}

bool isbar(int bar) { return bar >= 0 && bar < arrangementclass::maxbars; }

}  // namespace

bool addpattern() {
  // numboxes is read before the pattern is added, so it is the number the new pattern will get.
  const history::scopededit edit("ADD PATTERN", history::touch::table(control::numboxes));
  return control::addmusicbox();
}

int duplicatepattern(int pattern) {
  // A full table is refused here, before a gesture is opened.
  if (!patterninuse(pattern) || control::numboxes >= control::maxpatterns) return -1;
  history::gesture("DUPLICATE PATTERN", tableandbars(control::numboxes));
  if (!control::addmusicbox()) return -1;
  // The new pattern is appended, so the copy has the last number. It must be read after
  // addmusicbox has raised the count.
  const int copy = control::numboxes - 1;
  control::copymusicbox(copy, pattern);
  phrase(copy).setnotespan();
  // Scrolls the list towards its end, where the copy is: with 10 patterns the view becomes 4, and
  // with 6 or fewer it is 0.
  control::patternmanagerview = std::max(0, control::numboxes - 6);
  control::changemusicbox(copy);
  return copy;
}

void deletepattern(int pattern) {
  if (!patterninuse(pattern)) return;
  const history::scopededit edit("DELETE PATTERN", tableandbars(pattern));
  control::deletemusicbox(pattern);
}

void placepattern(int bar, int channel, int pattern) {
  // Both indexes are checked before the gesture, so a drag outside the grid opens none.
  if (!isbar(bar) || channel < 0 || channel >= barclass::channels) return;
  history::gesture("PLACE PATTERN", history::touch::bars());
  control::arrange.addpattern(bar, channel, pattern);
}

void clearcell(int bar, int channel) {
  if (!isbar(bar) || channel < 0 || channel >= barclass::channels) return;
  history::gesture("CLEAR CELLS", history::touch::bars());
  control::arrange.removepattern(bar, channel);
}

void insertbar(int bar) {
  if (!isbar(bar)) return;
  const history::scopededit edit("INSERT BAR", history::touch::bars());
  control::arrange.insertbar(bar);
}

void deletebar(int bar) {
  if (!isbar(bar)) return;
  const history::scopededit edit("DELETE BAR", history::touch::bars());
  control::arrange.deletebar(bar);
}

void pastebars(int bar) {
  if (!isbar(bar)) return;
  const history::scopededit edit("PASTE BARS", history::touch::bars());
  control::arrange.paste(bar, control::numboxes);
}

void setloop(int start, int end) {
  arrangementclass& a = control::arrange;
  const history::scopededit edit("LOOP REGION", history::touch::bars());
  // The order matters: the end is held against the start already clamped, and the current bar
  // against both. With 1000 bars, start 1200 and end 5 become 999 and 1000, so the region keeps at
  // least one bar and the current bar lies inside it.
  a.loopstart = std::clamp(start, 0, arrangementclass::maxbars - 1);
  a.loopend = std::clamp(end, a.loopstart + 1, arrangementclass::maxbars);
  a.currentbar = std::clamp(a.currentbar, a.loopstart, a.loopend - 1);
}

void newsong() {
  // Tested before beginreplace, so a refused request does not reach the undo history.
  if (control::nowexporting) {
    control::newsong();  // refused, with the status message
    return;
  }
  history::beginreplace("NEW SONG");
  control::newsong();
  history::commitreplace("", true);
}

}  // namespace songedit
