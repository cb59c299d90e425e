/*
 * Checks pattern and slot numbers and fetches patterns for the song edits; phrase checks nothing,
 * so its number must already be known to be in use.
 */
#pragma once
// What the song edits' files share.
#include <cstddef>

#include "model/control.h"

namespace songedit {

inline bool patterninuse(int pattern) {
  return pattern >= 0 && pattern < control::numboxes && pattern < control::maxpatterns;
}

inline musicphraseclass& phrase(int pattern) { return control::musicbox[static_cast<std::size_t>(pattern)]; }

inline bool slotinuse(int slot) {
  return slot >= 0 && slot < control::numinstrument && slot < control::maxinstruments;
}

}  // namespace songedit
