// The chip source of a note: band-limited table oscillators.
#include <algorithm>
#include <cmath>

#include "synth/engine/note.h"
#include "synth/engine/vectorclones.h"
#include "synth/engine/wavebank.h"

namespace synth::engine {

namespace {

constexpr int fracbits = 32 - wavebank::tablebits;
constexpr float fracscale = 1.0f / float(1u << fracbits);

// Linear interpolation in a table of tablesize + 1 samples, by a 32-bit phase.
inline float lookup(const float* t, std::uint32_t phase) {
  const std::uint32_t i = phase >> fracbits;
  const float f = float(phase & ((1u << fracbits) - 1u)) * fracscale;
  return t[i] + (t[i + 1] - t[i]) * f;
}

}  // namespace

void note::chipstart() {
  const preset& p = entry_->p;
  ampenv_.start(p.amp);
  phase_[0] = phase_[1] = 0;
  detuneratio_[0] = detuneratio_[1] = 1.0;
  pulseoffset_ = 0;
  if (p.wave == chipwave::dualsquare || p.wave == chipwave::dualsaw) {
    const double cents = std::isfinite(p.detune) ? std::clamp(p.detune, -1200.0, 1200.0) : 0.0;
    detuneratio_[0] = std::exp2(-cents / 2400.0);
    detuneratio_[1] = std::exp2(cents / 2400.0);
  } else if (p.wave == chipwave::pulse) {
    const double w = std::isfinite(p.pulsewidth) ? std::clamp(p.pulsewidth, 0.01, 0.99) : 0.5;
    pulseoffset_ = std::uint32_t(w * 4294967296.0);
  }
}

ZL_VECTORCLONES void note::chipgenerate(float* out, int n) {
  const float* t = table_;
  std::uint32_t p0 = phase_[0];
  const std::uint32_t i0 = inc_[0];
  switch (entry_->p.wave) {
    case chipwave::pulse: {
      // The difference of two saws a pulse width apart is a band-limited pulse with no DC.
      const std::uint32_t off = pulseoffset_;
      for (int i = 0; i < n; ++i) {
        out[i] = lookup(t, p0) - lookup(t, p0 - off);
        p0 += i0;
      }
      break;
    }
    case chipwave::dualsquare:
    case chipwave::dualsaw: {
      std::uint32_t p1 = phase_[1];
      const std::uint32_t i1 = inc_[1];
      for (int i = 0; i < n; ++i) {
        out[i] = 0.5f * (lookup(t, p0) + lookup(t, p1));
        p0 += i0;
        p1 += i1;
      }
      phase_[1] = p1;
      break;
    }
    default:
      for (int i = 0; i < n; ++i) {
        out[i] = lookup(t, p0);
        p0 += i0;
      }
      break;
  }
  phase_[0] = p0;
}

}  // namespace synth::engine
