/*
 * Resolves an instrument slot of a song record against control's catalogue and kits, for the
 * exporters. A slot whose type names a kit is a drum slot and its pitches are drum numbers;
 * otherwise it plays a catalogue voice. Row and type numbers are checked before they index a
 * table.
 */
#include "export/exportslot.h"

#include <algorithm>
#include <cstddef>

#include "model/control.h"

namespace exports {

std::string slotname(const files::instrumentrecord& slot) {
  const voicelistclass& list = control::voicelist;
  if (!list.isrow(slot.index) || static_cast<std::size_t>(slot.index) >= list.name.size()) return {};
  return list.name[static_cast<std::size_t>(slot.index)];
}

synth::voice slotvoice(const files::instrumentrecord& slot) {
  const voicelistclass& list = control::voicelist;
  synth::voice v;
  // A row outside the catalogue leaves the voice with its default key, but volume and filter are
  // still applied below.
  if (list.isrow(slot.index) && static_cast<std::size_t>(slot.index) < list.voice.size()) {
    v.setkey(list.voice[static_cast<std::size_t>(slot.index)]);
  }
  v.setvelocity(std::clamp(slot.volume, 0, instrumentclass::defaultvolume), false);
  v.setfilter(0, std::clamp(slot.cutoff, 0, 128), std::clamp(slot.resonance, 0, 9));
  return v;
}

const drumkitclass* slotkit(const files::instrumentrecord& slot) {
  if (slot.type < 1 || slot.type > drumkitclass::numkits) return nullptr;
  // Types count from 1, the array from 0: type 1 is drumkit[0].
  return &control::drumkit[static_cast<std::size_t>(slot.type - 1)];
}

int kitdrums(const drumkitclass& kit) {
  // The shortest of the arrays wins: a size of 40 with 38 names gives 38, and a negative size
  // gives 0.
  return std::max(
      0, std::min({kit.size, static_cast<int>(kit.voicelist.size()), static_cast<int>(kit.voicenote.size()),
                   static_cast<int>(kit.voicename.size())}));
}

bool notesounds(const noterecord& n, const files::instrumentrecord& slot, int steps) {
  if (n.position < 0 || n.position >= steps || n.pitch < 0) return false;
  const drumkitclass* kit = slotkit(slot);
  // With 38 drums, pitches 0 to 37 sound; a voice slot has no upper limit here.
  return kit == nullptr || n.pitch < kitdrums(*kit);
}

}  // namespace exports
