// control: the key column's note preview and the preview of a voice picked from a list,
// through the same note start the sequencer uses.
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

void control::previewinstrument(int slot) {
  if (musicsynth == nullptr || nowexporting || slot < 0 || slot >= numinstrument || slot >= maxinstruments)
    return;
  instrumentclass& s = instrument[static_cast<std::size_t>(slot)];
  if (s.type == 0) {
    musicsynth->startnote(s.voice, previewpitch, previewsteps);
    return;
  }
  drumkitclass* kit = s.kit(drumkit);
  if (kit == nullptr || kit->size <= 0 || kit->voicelist.empty() || kit->voicenote.empty()) return;
  musicsynth->startnote(kit->voicelist[0], kit->voicenote[0], previewsteps);
}
