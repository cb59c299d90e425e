// control: the pattern editor's cursor and the keyboard shortcuts' repeat state.
#include "model/control.h"

// Keeps the pattern editor's static state and turns editor rows into pitches. Lookups run from
// currentbox to the pattern's instr to that instrument slot, checking each index before it is
// used. A failed lookup gives nullptr or -1.
int control::boxsize = 44;
int control::barsize = 176;
int control::currentnote = 0;
int control::cursorx = -1;
int control::cursory = -1;
int control::notey = -1;
int control::keydelay = 0;
bool control::copykeyheld = false;

// Repeats the initial values above, so a changed default must be changed in both places.
void control::reseteditor() {
  boxsize = 44;
  barsize = 176;
  currentnote = 0;
  cursorx = cursory = notey = -1;
  keydelay = 0;
  copykeyheld = false;
}

musicphraseclass* control::currentpattern() {
  // Tests maxpatterns but not numboxes, so unlike currentkit this also returns a pattern beyond
  // those in use.
  if (currentbox < 0 || currentbox >= maxpatterns) return nullptr;
  return &musicbox[static_cast<std::size_t>(currentbox)];
}

drumkitclass* control::currentkit() {
  if (currentbox < 0 || currentbox >= numboxes || currentbox >= maxpatterns) return nullptr;
  const int slot = musicbox[static_cast<std::size_t>(currentbox)].instr;
  if (slot < 0 || slot >= maxinstruments) return nullptr;
  return instrument[static_cast<std::size_t>(slot)].kit(drumkit);
}

int control::rowpitch(long long index) {
  if (currentbox < 0 || currentbox >= numboxes || currentbox >= maxpatterns || index < 0) return -1;
  const int slot = musicbox[static_cast<std::size_t>(currentbox)].instr;
  if (slot >= 0 && slot < maxinstruments && instrument[static_cast<std::size_t>(slot)].type != 0) {
    const drumkitclass* kit = currentkit();
    // A kit row is its own drum number: with size 5, row 4 gives 4 and row 5 gives -1.
    return kit != nullptr && index < kit->size ? static_cast<int>(index) : -1;
  }
  // updatepianoroll leaves old entries beyond pianorollsize, so those rows must not be read.
  if (index >= pianorollsize || index >= rolltablesize) return -1;
  return pianoroll[static_cast<std::size_t>(index)];
}
