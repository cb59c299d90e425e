#include "synth/effects/distortion.h"

#include <cmath>

namespace synth::fx {

namespace {

// Antiderivative of tanh, log(cosh(x)), written so it cannot overflow for large |x|.
inline double logcosh(double x) {
  const double a = std::fabs(x);
  return a + std::log1p(std::exp(-2.0 * a)) - 0.69314718055994531;
}

constexpr double matchlevel = 0.25;  // -12 dBFS: the level the drive leaves unchanged

}  // namespace

distortionsettings distortionsettings::fromparams(std::span<const double> params) {
  const distortionsettings d;
  distortionsettings s;
  s.drive = param(params, 0, d.drive, -200.0, 0.0);
  s.lowcut = param(params, 1, d.lowcut, 5.0, 1000.0);
  s.tone = param(params, 2, d.tone, 500.0, 20000.0);
  s.mix = param(params, 3, d.mix, 0.0, 1.0);
  return s;
}

distortion::distortion(const distortionsettings& s)
    : settings_(s),
      pregain_(dbtogain(s.drivedb())),
      postgain_(matchlevel / std::tanh(pregain_ * matchlevel)),
      mix_(static_cast<float>(s.mix)) {
  for (channel& c : ch_) {
    c.lowcut.k = highpasscoefs(s.lowcut, 0.7071);
    c.tone.k = lowpasscoefs(s.tone, 0.7071);
  }
  reset();
}

float distortion::shape(channel& c, float in) const {
  const double x = pregain_ * c.lowcut.run(in);
  const double prim = logcosh(x);
  const double dx = x - c.last;
  // The mean of tanh over the step from the last sample to this one; where the step
  // is too short for the difference quotient to be exact, tanh at the midpoint.
  const double y = std::fabs(dx) > 1e-6 ? (prim - c.lastprim) / dx : std::tanh(0.5 * (x + c.last));
  c.last = x;
  c.lastprim = prim;
  return c.tone.run(static_cast<float>(postgain_ * y));
}

void distortion::process(float* left, float* right, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float inl = guardinput(left[i]), inr = guardinput(right[i]);
    const float yl = shape(ch_[0], inl), yr = shape(ch_[1], inr);
    left[i] = inl + mix_ * (yl - inl);
    right[i] = inr + mix_ * (yr - inr);
  }
}

void distortion::reset() {
  for (channel& c : ch_) {
    c.lowcut.clear();
    c.tone.clear();
    c.last = 0;
    c.lastprim = 0;
  }
}

}  // namespace synth::fx
