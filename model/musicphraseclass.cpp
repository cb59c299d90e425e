#include "model/musicphraseclass.h"

#include <algorithm>
#include <cstdint>

#include "model/control.h"

namespace {

// The hash is reduced by this after every addition, so it stays an int.
constexpr std::int64_t hashmodulus = 2147483647;

// Pitches a transposed note may take.
constexpr int lowestpitch = 0;
constexpr int highestpitch = 104;

}  // namespace

bool noterecord::covers(int step, int note) const {
  // In 64 bits: a long note near the top of the int range must not wrap.
  return pitch == note && step >= position &&
         static_cast<std::int64_t>(step) < static_cast<std::int64_t>(position) + length;
}

void musicphraseclass::clear() {
  std::fill(notes.begin(), notes.begin() + maxnotes, noterecord{});
  cutoffgraph.fill(defaultcutoff);
  resonancegraph.fill(defaultresonance);
  volumegraph.fill(defaultvolume);
  start = 48;
  numnotes = 0;
  instr = 0;
  scale = 0;
  key = 0;
  palette = 0;
  isplayed = false;
  recordfilter = 0;
  topnote = nonote;
  bottomnote = nobottom;
  notespan = static_cast<double>(nonote) - nobottom;  // kept equal to topnote - bottomnote
  hash = 0;
}

void musicphraseclass::addnote(int noteindex, int note, int time) {
  if (numnotes >= maxnotes) return;
  notes[numnotes] = noterecord{note, time, noteindex, 0};
  ++numnotes;
  topnote = std::max<int>(topnote, note);
  bottomnote = std::min<int>(bottomnote, note);
  notespan = static_cast<double>(topnote) - bottomnote;
  // Summed in 64 bits so a long note cannot overflow; the remainder keeps the
  // sign rules of the int sum for every input that fits.
  const std::int64_t sum = static_cast<std::int64_t>(hash) + static_cast<std::int64_t>(note) * time;
  hash = static_cast<int>(sum % hashmodulus);
}

bool musicphraseclass::noteat(int noteindex, int note) const {
  for (int i = 0; i < numnotes; ++i) {
    if (notes[i].covers(noteindex, note)) return true;
  }
  return false;
}

void musicphraseclass::removenote(int noteindex, int note) {
  int i = 0;
  while (i < numnotes) {
    if (notes[i].covers(noteindex, note)) {
      deletenote(i);  // the next note moves into i, so i is looked at again
    } else {
      ++i;
    }
  }
  setnotespan();
}

void musicphraseclass::deletenote(int t) {
  if (t < 0 || t >= numnotes) return;
  std::copy(notes.begin() + t + 1, notes.begin() + numnotes, notes.begin() + t);
  --numnotes;
  notes[numnotes] = noterecord{};  // the freed record reads as empty, like record 128
}

void musicphraseclass::findtopnote() {
  topnote = nonote;
  for (int i = 0; i < numnotes; ++i) topnote = std::max<int>(topnote, notes[i].pitch);
}

void musicphraseclass::findbottomnote() {
  bottomnote = nobottom;
  for (int i = 0; i < numnotes; ++i) bottomnote = std::min<int>(bottomnote, notes[i].pitch);
}

void musicphraseclass::setnotespan() {
  findtopnote();
  findbottomnote();
  notespan = static_cast<double>(topnote) - bottomnote;
}

void musicphraseclass::transpose(int amount) {
  const std::int64_t rows = control::pianorollsize;
  for (int i = 0; i < numnotes; ++i) {
    noterecord& n = notes[i];
    if (n.pitch == -1) continue;
    const int row = control::rowofpitch(n.pitch);
    if (row < 0 || row >= rows) continue;
    const std::int64_t target = static_cast<std::int64_t>(row) + amount;
    if (target >= 0 && target < rows) n.pitch = control::pianoroll[static_cast<std::size_t>(target)];
  }
  for (int i = 0; i < numnotes; ++i)
    notes[i].pitch = std::clamp<int>(notes[i].pitch, lowestpitch, highestpitch);
}
