/*
 * Narrows int values to the bytes of a cell, where a bad note turns into no note instead of
 * wrapping to another.
 */
#include "trackermodule/xmpatterncell.h"

#include "trackermodule/xmformat.h"

uint8_t writableXMNote(int note) {
  if (note < 0 || note > XMFormat::keyOff) return 0;
  return static_cast<uint8_t>(note);
}

// Masking wraps rather than clamps: an instrument of 300 is stored as 44 and -1 as 255.
XMPatternCell::XMPatternCell(int note_, int instrument_, int volume_, int effect_, int effectParam_)
    : note(writableXMNote(note_)),
      instrument(static_cast<uint8_t>(instrument_ & 0xFF)),
      volume(static_cast<uint8_t>(volume_ & 0xFF)),
      effect(static_cast<uint8_t>(effect_ & 0xFF)),
      effectParam(static_cast<uint8_t>(effectParam_ & 0xFF)) {}

bool XMPatternCell::isEmpty() const {
  return note == 0 && instrument == 0 && volume == 0 && effect == 0 && effectParam == 0;
}
