#pragma once
// One cell of a pattern: what one track does on one row.
#include <cstdint>

struct XMPatternCell {
  XMPatternCell() = default;
  // From five values; a note outside 0 to 97 is kept as 0 (no note), the
  // other values keep their low 8 bits.
  XMPatternCell(int note, int instrument, int volume = 0, int effect = 0, int effectParam = 0);

  bool isEmpty() const;  // all five values 0: written as the one-byte empty cell

  uint8_t note = 0;         // 0 no note, 1 to 96 a pitch (49 is middle C), 97 key-off
  uint8_t instrument = 0;   // 0 none, else the module's instrument number from 1
  uint8_t volume = 0;       // volume column byte, 0 none
  uint8_t effect = 0;       // effect number, 0 with parameter 0 for none
  uint8_t effectParam = 0;  // effect parameter
};

// The note value as it may stand in a file: 0 to 97 unchanged, anything else 0.
// A note byte of 128 or more would be read as a packing mask by players.
uint8_t writableXMNote(int note);
