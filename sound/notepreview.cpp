// control: the key column's note preview and the preview of a voice picked from a list,
// through the same note start the sequencer uses.
#include <algorithm>

#include "model/control.h"
#include "synth/synthesizer.h"

namespace {

// Slot s sounds for `steps` steps: a voice at `pitch`, a kit its drum number `pitch`.
// The kit's tables are filled together at start-up; the drum is checked against each.
void sound(synth::synthesizer& out, instrumentclass& s, drumkitclass* kit, int pitch, int steps) {
  if (s.type == 0) {
    out.startnote(s.voice, pitch, steps);
    return;
  }
  if (kit == nullptr) return;
  const int drums =
      std::min({kit->size, static_cast<int>(kit->voicelist.size()), static_cast<int>(kit->voicenote.size())});
  if (pitch >= drums) return;
  const auto d = static_cast<std::size_t>(pitch);
  out.startnote(kit->voicelist[d], kit->voicenote[d], steps);
}

}  // namespace

void control::previewnote(int index) {
  if (musicsynth == nullptr || index < 0 || index > 127) return;
  const int pitch = rowpitch(index);
  if (pitch < 0) return;
  musicphraseclass& p = musicbox[static_cast<std::size_t>(currentbox)];
  if (p.instr < 0 || p.instr >= maxinstruments) return;
  instrumentclass& slot = instrument[static_cast<std::size_t>(p.instr)];
  sound(*musicsynth, slot, slot.type == 0 ? nullptr : currentkit(), pitch, notelength);
}

void control::previewinstrument(int slot) {
  if (musicsynth == nullptr || nowexporting || slot < 0 || slot >= numinstrument || slot >= maxinstruments)
    return;
  instrumentclass& s = instrument[static_cast<std::size_t>(slot)];
  sound(*musicsynth, s, s.kit(drumkit), s.type == 0 ? previewpitch : 0, previewsteps);
}
