// control: the key column's note preview, through the same note start the sequencer uses.
#include <algorithm>

#include "model/control.h"
#include "synth/synthesizer.h"

void control::previewnote(int index) {
  if (musicsynth == nullptr || index < 0 || index > 127) return;
  const int pitch = rowpitch(index);
  if (pitch < 0) return;
  musicphraseclass& p = musicbox[static_cast<std::size_t>(currentbox)];
  if (p.instr < 0 || p.instr >= maxinstruments) return;
  instrumentclass& slot = instrument[static_cast<std::size_t>(p.instr)];
  if (slot.type == 0) {
    musicsynth->startnote(slot.voice, pitch, notelength);
    return;
  }
  drumkitclass* kit = currentkit();
  if (kit == nullptr) return;
  // The kit's tables are filled together at start-up; the drum is checked against each.
  const int drums =
      std::min({kit->size, static_cast<int>(kit->voicelist.size()), static_cast<int>(kit->voicenote.size())});
  if (pitch >= drums) return;
  const auto d = static_cast<std::size_t>(pitch);
  musicsynth->startnote(kit->voicelist[d], kit->voicenote[d], notelength);
}
