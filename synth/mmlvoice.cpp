#include "synth/mmlvoice.h"

#include <algorithm>
#include <cmath>

#include "synth/mml/fmfields.h"
#include "synth/mml/mmlwriter.h"

namespace synth {

namespace {

// One operator sounding on its own at full level (the others silent) and a release that
// roughly follows the preset's.
fmpatch lonecarrier(const preset& p, int carrier, int feedback) {
  fmpatch f;
  f.algorithm = 7;  // every operator heard, none modulating
  f.feedback = feedback;
  for (auto& op : f.op)
    op = {.ar = 31, .dr = 0, .sr = 0, .rr = 7, .sl = 0, .tl = 127, .ks = 0, .ml = 1, .dt = 0, .ams = 0};
  // Release rate rr falls 96 dB in about 0.0055 * 2^((60 - (4 rr + 2)) / 4) s: pick the rate
  // whose 60 dB time is nearest the preset's release.
  int rr = 15;
  while (rr > 0 && 0.0055 * std::exp2((58.0 - 4.0 * rr) / 4.0) * 60.0 / 96.0 < p.amp.release) --rr;
  f.op[std::size_t(carrier)].tl = 0;
  f.op[std::size_t(carrier)].rr = rr;
  if (p.amp.sustain <= 0.0) {  // a drum: falls away while held
    f.op[std::size_t(carrier)].dr = 20;
    f.op[std::size_t(carrier)].sl = 15;
  }
  return f;
}

// The engine reads every field within its range (synth/fmpatch.h); the text holds the values
// it plays, so the parser never refuses a voice's definition.
fmpatch inrange(fmpatch f) {
  f.algorithm = std::clamp(f.algorithm, 0, fmalgorithmmax);
  f.feedback = std::clamp(f.feedback, 0, fmfeedbackmax);
  for (auto& op : f.op)
    for (const auto& field : fmoperatorfields) op.*field.member = std::clamp(op.*field.member, 0, field.max);
  return f;
}

}  // namespace

fmpatch mmlpatch(const preset& p) {
  if (p.kind == sourcekind::fm) return inrange(p.fm);
  if (p.kind == sourcekind::noise) return lonecarrier(p, 0, 7);
  switch (p.wave) {
    case chipwave::sine:
    case chipwave::triangle:
    case chipwave::trianglelofi:
      return lonecarrier(p, 3, 0);
    case chipwave::saw:
    case chipwave::dualsaw:
    case chipwave::wavetable:
      return lonecarrier(p, 0, 5);
    case chipwave::square:
    case chipwave::pulse:
    case chipwave::dualsquare: {
      fmpatch f = lonecarrier(p, 3, 0);
      f.algorithm = 4;  // 1->2 and 3->4: operator 3 (at twice the pitch) colours the carrier
      f.op[2] = f.op[3];
      f.op[2].ml = 2;
      f.op[2].tl = 28;
      return f;
    }
  }
  return p.fm;
}

std::string mmlleftout(const preset& p) {
  if (p.kind != sourcekind::fm) return {};
  const bool ownlevel = std::isfinite(p.gain) && p.gain != 1.0;
  if (std::isfinite(p.breath) && p.breath > 0.0)
    return ownlevel
               ? "// the nearest FM voice: its noise layer (breath, bow or pick) and its level are left out"
               : "// the nearest FM voice: its noise layer (breath, bow or pick) is left out";
  if (!p.bandlimited)
    return "// the nearest FM voice: played from this text its feedback noise is tamed at high notes";
  return {};
}

std::string mmlvoicetext(const voice& v, int n) { return fmpatchtext(mmlpatch(findpreset(v.key())), n); }

}  // namespace synth
