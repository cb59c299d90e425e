#include "synth/effects/distortion.h"

#include <cmath>

namespace synth::fx {

namespace {

constexpr double matchlevel = 0.25;  // -12 dBFS: the level the drive leaves unchanged

inline double curve(double x) { return x / std::sqrt(1.0 + x * x); }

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
    : pregain_(dbtogain(s.drivedb())),
      postgain_(matchlevel / curve(pregain_ * matchlevel)),
      mix_(static_cast<float>(s.mix)) {
  for (channel& c : ch_) {
    c.lowcut.k = highpasscoefs(s.lowcut, 0.7071);
    c.tone.k = highshelfcoefs(s.tone, -s.tonecutdb(), 1.0);
  }
  reset();
}

float distortion::shape(channel& c, float in) const {
  const double x = pregain_ * c.lowcut.run(in);
  const double root = std::sqrt(1.0 + x * x);
  // The curve's mean over the step from the last sample to this one: the difference
  // of its antiderivative sqrt(1 + x^2) over the step, rewritten so it stays exact
  // however short the step (for a zero step it is the curve itself).
  const double y = (x + c.last) / (root + c.lastroot);
  c.last = x;
  c.lastroot = root;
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
    c.lastroot = 1;
  }
}

}  // namespace synth::fx
