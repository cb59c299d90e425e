#include "synth/engine/filter.h"

#include <cmath>
#include <numbers>

#include "synth/engine/constants.h"

namespace synth::engine {

double lowpass::cutoffhz(int cutoff) { return 30.0 * std::pow(600.0, std::clamp(cutoff, 0, 127) / 127.0); }

void lowpass::set(int cutoff, int resonance) {
  reset();
  active_ = cutoff < 128;
  if (!active_) return;
  const double hz = std::min(cutoffhz(cutoff), 0.45 * samplerate);
  const double q = std::numbers::sqrt2 / 2.0 * std::exp2(0.45 * std::clamp(resonance, 0, 9));  // 0.71 .. 11.7
  const double g = std::tan(std::numbers::pi * hz / samplerate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1, a3 = g * a2;
  const double gain = 1.0 / std::sqrt(q * std::numbers::sqrt2);  // 1 at Q = 0.71
  // v3 = gain x - s2, v1 = a1 s1 + a2 v3, v2 = s2 + a2 s1 + a3 v3 (the output), then
  // s1' = 2 v1 - s1 and s2' = 2 v2 - s2, multiplied out:
  m11_ = float(2.0 * a1 - 1.0);
  m12_ = float(-2.0 * a2);
  m21_ = float(2.0 * a2);
  m22_ = float(1.0 - 2.0 * a3);
  b1_ = float(2.0 * a2 * gain);
  b2_ = float(2.0 * a3 * gain);
  o1_ = float(a2);
  o2_ = float(1.0 - a3);
  ox_ = float(a3 * gain);
}

}  // namespace synth::engine
