// Song edits of notes and of the current pattern's key, scale and instrument.
#include "model/history/history.h"
#include "model/songedit.h"
#include "model/songedit_parts.h"

namespace songedit {

void paintnote(int pattern, int step, int pitch, int length) {
  if (!patterninuse(pattern)) return;
  // Opened before the removal below, so removing the old note and adding the new one belong to the
  // same gesture.
  history::gesture("PAINT NOTES", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  // Only the start step is tested. Painting 4 steps at step 4 leaves a note of that pitch starting
  // at step 6 where it is.
  if (p.noteat(step, pitch)) p.removenote(step, pitch);
  p.addnote(step, pitch, length);
}

void erasenote(int pattern, int step, int pitch) {
  if (!patterninuse(pattern)) return;
  history::gesture("ERASE NOTES", history::touch::pattern(pattern));
  phrase(pattern).removenote(step, pitch);
}

void transpose(int rows) {
  if (!patterninuse(control::currentbox)) return;
  // The edit object stays alive to the end of the function, so the change below falls inside it.
  const history::scopededit edit("TRANSPOSE", history::touch::pattern(control::currentbox));
  phrase(control::currentbox).transpose(rows);
}

void setkey(int key) {
  const history::scopededit edit("KEY", history::touch::pattern(control::currentbox));
  control::changekey(key);
}

void setscale(int scale) {
  const history::scopededit edit("SCALE", history::touch::pattern(control::currentbox));
  control::changescale(scale);
}

void setpatterninstrument(int slot) {
  // The slot is checked as well because it indexes the instrument table below.
  if (!patterninuse(control::currentbox) || !slotinuse(slot)) return;
  const history::scopededit edit("PATTERN INSTRUMENT", history::touch::pattern(control::currentbox));
  musicphraseclass& p = phrase(control::currentbox);
  p.instr = slot;
  // The pattern keeps its own copy of the palette, so it has to be set together with instr.
  p.palette = control::instrument[static_cast<std::size_t>(slot)].palette;
}

void togglefilterrecording(int pattern) {
  if (!patterninuse(pattern)) return;
  const history::scopededit edit("FILTER RECORDING", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  // Any value other than 1 counts as off and becomes 1.
  p.recordfilter = p.recordfilter == 1 ? 0 : 1;
}

}  // namespace songedit
