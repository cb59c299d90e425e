/*
 * Turns the parameters into a trimmed low shelf once, at construction, then filters both channels
 * in place.
 */
#include "synth/effects/lowboost.h"

namespace synth::fx {

lowboostsettings lowboostsettings::fromparams(std::span<const double> params) {
  const lowboostsettings d;
  lowboostsettings s;
  s.tophz = param(params, 0, d.tophz, 200.0, 16000.0);
  s.slope = param(params, 1, d.slope, 0.1, 1.0);
  s.boost = param(params, 2, d.boost, 0.0, 24.0);
  return s;
}

biquadcoefs lowboostsettings::coefs() const {
  biquadcoefs k = lowshelfcoefs(cornerhz(), boost, slope);
  const double trim = dbtogain(-boost / 2.0);
  // Scaling only the feed-forward terms scales the output and leaves the poles alone, so the trim
  // costs no extra multiply per sample. A 7 dB boost leaves lows near +3.5 dB and highs at -3.5
  // dB.
  k.b0 *= trim;
  k.b1 *= trim;
  k.b2 *= trim;
  return k;
}

lowboost::lowboost(const lowboostsettings& s) {
  for (biquad& f : filter_) f.k = s.coefs();
}

void lowboost::process(float* left, float* right, int frames) {
  for (int i = 0; i < frames; ++i) {
    left[i] = filter_[0].run(guardinput(left[i]));
    right[i] = filter_[1].run(guardinput(right[i]));
  }
}

void lowboost::reset() {
  for (biquad& f : filter_) f.clear();
}

}  // namespace synth::fx
