#include "synth/engine/filter.h"

#include <cmath>
#include <numbers>

#include "synth/engine/constants.h"

namespace synth::engine {

double lowpass::cutoffhz(int cutoff) {
  return 30.0 * std::pow(600.0, std::clamp(cutoff, 0, 127) / 127.0);
}

void lowpass::set(int cutoff, int resonance) {
  reset();
  active_ = cutoff < 128;
  if (!active_) return;
  const double hz = std::min(cutoffhz(cutoff), 0.45 * samplerate);
  const double q = std::numbers::sqrt2 / 2.0 * std::exp2(0.45 * std::clamp(resonance, 0, 9));  // 0.71 .. 11.7
  const double g = std::tan(std::numbers::pi * hz / samplerate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  a1_ = float(a1);
  a2_ = float(g * a1);
  a3_ = float(g * g * a1);
  inputgain_ = float(1.0 / std::sqrt(q * std::numbers::sqrt2));  // 1 at Q = 0.71
}

}  // namespace synth::engine
