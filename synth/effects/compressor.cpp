/*
 * Each stereo frame runs through one chain: mean power, level in dB, static curve, attack or
 * release smoothing, then a single gain for both channels, so the stereo balance holds until the
 * per-channel soft ceiling. Power and reduction carry over between calls, so block size does not
 * change the result.
 */
#include "synth/effects/compressor.h"

#include <cmath>

#include "synth/effects/dsp.h"

namespace synth::fx {

namespace {

// Above the ceiling the output bends smoothly toward full scale and never reaches it.
inline float soften(float y) {
  constexpr float room = 1.0f - compressor::ceiling;
  const float a = std::fabs(y);
  if (a <= compressor::ceiling) return y;
  const float bent = compressor::ceiling + room * std::tanh((a - compressor::ceiling) / room);
  return std::copysign(bent, y);
}

}  // namespace

compressorsettings compressorsettings::fromparams(std::span<const double> params) {
  const compressorsettings d;
  compressorsettings s;
  s.mix = param(params, 0, d.mix, 0.0, 1.0);
  s.releasems = param(params, 1, d.releasems, 1.0, 2000.0);
  s.attackms = param(params, 2, d.attackms, 0.1, 500.0);
  s.pivot = param(params, 3, d.pivot, 0.0, 60.0);
  s.threshold = param(params, 4, d.threshold, -40.0, 0.0);
  s.slope = param(params, 5, d.slope, 0.0, 1.0);
  return s;
}

// With the defaults compression is centred on -26 dBFS: a level of -10 is 16 dB over and gives 8
// dB. Inside the knee a quadratic joins both straight parts without a step; at 0 dB over it gives
// 0.375 dB.
double compressorsettings::reductiondb(double leveldb) const {
  const double over = leveldb - (-pivot + threshold);
  const double half = compressor::kneedb / 2.0;
  if (over <= -half) return 0.0;
  if (over >= half) return slope * over;
  const double k = over + half;
  return slope * k * k / (2.0 * compressor::kneedb);
}

compressor::compressor(const compressorsettings& s)
    : settings_(s),
      windowcoef_(smoothingcoef(windowms)),
      attackcoef_(smoothingcoef(s.attackms)),
      releasecoef_(smoothingcoef(s.releasems)),
      makeup_(s.makeupdb()),
      mix_(static_cast<float>(s.mix)) {}

void compressor::process(float* left, float* right, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float inl = guardinput(left[i]), inr = guardinput(right[i]);
    const double p = 0.5 * (static_cast<double>(inl) * inl + static_cast<double>(inr) * inr);
    power_ = flushdenormal(p + windowcoef_ * (power_ - p));
    // 1e-12 (-120 dB) keeps the logarithm finite in silence; single precision is
    // ample for a level in dB and twice as quick.
    const double leveldb = 10.0 * 0.30103f * std::log2(static_cast<float>(power_ + 1e-12));
    const double target = settings_.reductiondb(leveldb);
    // A growing reduction uses the attack coefficient, a shrinking or equal one the release.
    const double coef = target > reduction_ ? attackcoef_ : releasecoef_;
    reduction_ = target + coef * (reduction_ - target);
    // 10^(dB / 20) = 2^(dB x log2(10) / 20)
    const float gain = std::exp2(static_cast<float>((makeup_ - reduction_) * 0.16609640474));
    // Dry and wet scale the same undelayed sample, so the mix folds into one factor: mix 0.7 at
    // gain 0.5 gives 0.3 + 0.35 = 0.65.
    const float wet = mix_ * gain, dry = 1.0f - mix_;
    left[i] = soften((dry + wet) * inl);
    right[i] = soften((dry + wet) * inr);
  }
}

// With no reduction yet, the next sound starts near the full makeup gain, 3 dB by default.
void compressor::reset() {
  power_ = 0;
  reduction_ = 0;
}

}  // namespace synth::fx
