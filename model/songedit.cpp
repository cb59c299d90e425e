/*
 * Paints and erases notes and switches graph recording in one pattern of control::musicbox. Each
 * edit checks the pattern number, then tells the history before it changes the pattern. Painting
 * and erasing are gestures, while the switch commits its own step.
 */
#include "model/songedit.h"

#include "model/control.h"
#include "model/history/history.h"

namespace songedit {

namespace {

bool inuse(int pattern) { return pattern >= 0 && pattern < control::numboxes && pattern < control::maxpatterns; }

musicphraseclass& phrase(int pattern) { return control::musicbox[static_cast<std::size_t>(pattern)]; }

}  // namespace

void paintnote(int pattern, int step, int pitch, int length) {
  if (!inuse(pattern)) return;
  history::gesture("PAINT NOTES", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  // A note covering steps 4 to 7 that is painted at 6 is removed whole and begins again at 6.
  if (p.noteat(step, pitch)) p.removenote(step, pitch);
  p.addnote(step, pitch, length);
}

void erasenote(int pattern, int step, int pitch) {
  if (!inuse(pattern)) return;
  history::gesture("ERASE NOTES", history::touch::pattern(pattern));
  phrase(pattern).removenote(step, pitch);
}

void togglefilterrecording(int pattern) {
  if (!inuse(pattern)) return;
  history::begin("FILTER RECORDING", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  p.recordfilter = p.recordfilter == 1 ? 0 : 1;
  history::commit();
}

}  // namespace songedit
