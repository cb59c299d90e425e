/*
 * Builds one set of high-pass coefficients from the song's parameters and filters both channels in
 * place with it.
 */
#include "synth/effects/highpass.h"

#include <cmath>

namespace synth::fx {

highpasssettings highpasssettings::fromparams(std::span<const double> params) {
  const highpasssettings d;
  highpasssettings s;
  s.control = param(params, 0, d.control, 0.0, 1.6);
  s.resonance = param(params, 1, d.resonance, 0.3, 4.0);
  return s;
}

double highpasssettings::cornerhz() const { return 40.0 * std::pow(32.0, control); }

highpass::highpass(const highpasssettings& s) {
  for (biquad& f : filter_) f.k = highpasscoefs(s.cornerhz(), s.resonance);
}

void highpass::process(float* left, float* right, int frames) {
  for (int i = 0; i < frames; ++i) {
    // Each side has its own biquad, because the filter's memory of past samples must not mix
    // between left and right.
    left[i] = filter_[0].run(guardinput(left[i]));
    right[i] = filter_[1].run(guardinput(right[i]));
  }
}

void highpass::reset() {
  for (biquad& f : filter_) f.clear();
}

}  // namespace synth::fx
