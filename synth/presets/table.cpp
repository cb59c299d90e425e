/*
 * Turns table rows into presets and appends them to a bank under string keys, drum rows going
 * through the FM conversion first.
 */
#include "synth/presets/table.h"

namespace synth::presets {

preset rowpreset(const fmrow& r) {
  fmpatch patch;
  patch.algorithm = r.al;
  patch.feedback = r.fb;
  patch.op = r.op;
  preset p = fmpreset(patch, r.name);
  p.breath = r.breath;
  p.breathhz = r.breathhz;
  p.breathsteep = r.breathsteep;
  p.gain = r.gain;
  return p;
}

preset rowpreset(const drumrow& r) {
  // Drums get zero breath, and the gain of 1.0 only holds until the row's own replaces it below.
  preset p = rowpreset(fmrow{r.name, r.al, r.fb, r.op, 0.0, 4000.0, false, 1.0});
  p.fixedpitch = r.pitch;
  p.pitchenv = {r.sweep, r.sweeptime};
  p.lforate = r.lforate;
  p.gain = r.gain;
  p.bandlimited = false;
  return p;
}

void addfm(std::vector<bankentry>& out, const std::string& prefix, int first, std::span<const fmrow> rows) {
  // Numbers follow row position, so reordering a table renumbers its presets: from 40, the third
  // row gets 42.
  for (const fmrow& r : rows) out.push_back({prefix + std::to_string(first++), rowpreset(r)});
}

void adddrums(std::vector<bankentry>& out, const std::string& prefix, std::span<const drumrow> rows) {
  // Row order is free here, but a repeated number appends a second entry with the same key.
  for (const drumrow& r : rows) out.push_back({prefix + std::to_string(r.number), rowpreset(r)});
}

}  // namespace synth::presets
