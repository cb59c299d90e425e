// Song edits of the instrument slots: adding, deleting, the voice, filter and volume.
#include <algorithm>

#include "model/history/history.h"
#include "model/songedit.h"
#include "model/songedit_parts.h"

namespace songedit {

namespace {

// Indexes without a check, so callers test slotinuse on the current slot first.
instrumentclass& current() {
  return control::instrument[static_cast<std::size_t>(control::currentinstrument)];
}

// The slots, and the patterns the current slot plays (they take its colours).
history::touch slotandpatterns() {
  history::touch w;
  w.slots = true;
  // Held to the table's size so that the loop does not index past it.
  const int used = std::clamp(control::numboxes, 0, control::maxpatterns);
  for (int i = 0; i < used; ++i) {
    if (phrase(i).instr == control::currentinstrument) w.patterns.push_back(i);
  }
  return w;
}

history::touch slots() {
  history::touch w;
  w.slots = true;
  return w;
}

// Asks the same question as the setters' own branch, so the touch names the pattern whenever its
// graph is the one written. The slots are named in both cases.
history::touch slotorgraph() {
  return recordinggraphs() ? history::touch::pattern(control::currentbox).with(slots()) : slots();
}

void voiceedit(int row) {
  if (!slotinuse(control::currentinstrument)) return;
  // The touch is built before the voice changes, and the edit object lives until the function
  // returns, so it spans the change.
  const history::scopededit edit("INSTRUMENT VOICE", slotandpatterns());
  control::changeinstrumentvoice(row);
}

}  // namespace

int recordedstep() {
  // A pattern length of zero or less counts as 1, which avoids a division by zero. With looptime
  // 37 and 16 steps the result is 5; a negative remainder is held to 0.
  const int boxcount = control::boxcount > 0 ? control::boxcount : 1;
  return std::clamp(control::looptime % boxcount, 0, musicphraseclass::graphsteps - 1);
}

bool recordinggraphs() {
  if (!patterninuse(control::currentbox)) return false;
  const musicphraseclass& p = phrase(control::currentbox);
  // Both must hold: a pattern that records but belongs to another slot leaves the current slot's
  // own settings as the target.
  return p.recordfilter == 1 && p.instr == control::currentinstrument;
}

bool addinstrument() {
  const history::scopededit edit("ADD INSTRUMENT", slots());
  return control::addinstrument();
}

void deleteinstrument(int slot) {
  // The last remaining slot cannot be deleted.
  if (!slotinuse(slot) || control::numinstrument <= 1) return;
  // The pattern table is named too, because patterns refer to slots by number in instr.
  const history::scopededit edit("DELETE INSTRUMENT", history::touch::table(0).with(slots()));
  control::deleteinstrument(slot);
}

void setvoice(int row) { voiceedit(row); }

void nextvoice() {
  // voiceedit tests the slot again, but current() indexes the table before that call.
  if (!slotinuse(control::currentinstrument)) return;
  voiceedit(control::voicelist.getnext(current().index));
}

void previousvoice() {
  if (!slotinuse(control::currentinstrument)) return;
  voiceedit(control::voicelist.getprevious(current().index));
}

void setslotfilter(int cutoff, int resonance) {
  if (!slotinuse(control::currentinstrument)) return;
  history::gesture("INSTRUMENT FILTER", slotorgraph());
  if (recordinggraphs()) {
    control::recordslotfilter(control::currentbox, recordedstep(), cutoff, resonance);
  } else {
    control::setslotfilter(control::currentinstrument, cutoff, resonance);
  }
}

void setslotvolume(int volume) {
  if (!slotinuse(control::currentinstrument)) return;
  history::gesture("INSTRUMENT VOLUME", slotorgraph());
  if (recordinggraphs()) {
    control::recordslotvolume(control::currentbox, recordedstep(), volume);
  } else {
    control::setslotvolume(control::currentinstrument, volume);
  }
}

}  // namespace songedit
