#include "synth/presets/table.h"

namespace synth::presets {

preset fmpreset(const fmrow& r) {
  preset p;
  p.kind = sourcekind::fm;
  p.name = r.name;
  p.fm.algorithm = r.al;
  p.fm.feedback = r.fb;
  p.fm.op = r.op;
  return p;
}

preset drumpreset(const drumrow& r) {
  preset p = fmpreset({r.name, r.al, r.fb, r.op});
  p.fixedpitch = r.pitch;
  p.pitchenv = {r.sweep, r.sweeptime};
  p.lforate = r.lforate;
  p.gain = r.gain;
  return p;
}

preset noisepreset(const noiserow& r) {
  preset p;
  p.kind = sourcekind::noise;
  p.name = r.name;
  p.noise = r.noise;
  p.noiserate = r.clock;
  p.amp = r.amp;
  p.fixedpitch = r.pitch;
  p.gain = r.gain;
  return p;
}

void addfm(std::vector<bankentry>& out, const std::string& prefix, int first, std::span<const fmrow> rows) {
  for (const fmrow& r : rows) out.push_back({prefix + std::to_string(first++), fmpreset(r)});
}

void adddrums(std::vector<bankentry>& out, const std::string& prefix, std::span<const drumrow> rows) {
  for (const drumrow& r : rows) out.push_back({prefix + std::to_string(r.number), drumpreset(r)});
}

void addnoise(std::vector<bankentry>& out, const std::string& prefix, std::span<const noiserow> rows) {
  for (const noiserow& r : rows) out.push_back({prefix + std::to_string(r.number), noisepreset(r)});
}

}  // namespace synth::presets
