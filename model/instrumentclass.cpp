/*
 * Keeps one slot's settings and passes them to whatever plays its notes. settorow copies the
 * catalogue row first, because the type it sets decides whether the voice gets a preset or a kit
 * gets the filter. The stored fields are the reference: automation writes to the voice alone, and
 * updatefilter later compares the two and puts the stored values back.
 */
#include "model/instrumentclass.h"

#include <cstddef>

void instrumentclass::clear() {
  category = "MIDI";
  name = "Grand Piano";
  type = 0;
  index = 0;
  palette = 0;
  cutoff = defaultcutoff;
  resonance = defaultresonance;
  volume = defaultvolume;
}

void instrumentclass::setfilter(int c, int r) {
  cutoff = c;
  resonance = r;
}

void instrumentclass::setvolume(int v) { volume = v; }

void instrumentclass::updatefilter() {
  if (voice.velocity() != volume) voice.setvelocity(volume, true);
  const synth::filtersetting& f = voice.filter();
  if (f.cutoff != cutoff || f.resonance != resonance) voice.setfilter(0, cutoff, resonance);
}

void instrumentclass::changefilterto(int c, int r, int v) {
  voice.setvelocity(v, true);
  voice.setfilter(0, c, r);
}

void instrumentclass::changevolumeto(int v) { voice.setvelocity(v, true); }

void instrumentclass::settorow(const voicelistclass& list, std::span<drumkitclass> kits, int row) {
  if (!list.isrow(row)) row = 0;
  const auto r = static_cast<std::size_t>(row);
  index = row;
  name = list.name[r];
  category = list.category[r];
  palette = list.palette[r];
  type = list.kitnumber(row);
  // A kit row leaves the voice's old preset in place, and choosing the preset already loaded does
  // not set it again.
  if (type == 0 && voice.key() != list.voice[r]) voice.setkey(list.voice[r]);
  updatefilter();
  // The kit gets only the filter here; the volume goes to the slot's own voice.
  if (drumkitclass* k = kit(kits)) k->updatefilter(cutoff, resonance);
}

drumkitclass* instrumentclass::kit(std::span<drumkitclass> kits) const {
  // Types count from 1 and the table from 0, so type 1 is kits[0]; type 0 is a plain voice and has
  // no kit.
  if (type < 1 || static_cast<std::size_t>(type) > kits.size()) return nullptr;
  return &kits[static_cast<std::size_t>(type - 1)];
}
