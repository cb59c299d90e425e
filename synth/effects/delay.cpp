/*
 * Two rings exactly as long as the echo time act as the delay lines. The slot at pos_ is read and
 * then overwritten with input plus feedback, so one index serves both jobs.
 */
#include "synth/effects/delay.h"

#include <algorithm>
#include <cmath>

#include "synth/effects/dsp.h"

namespace synth::fx {

delaysettings delaysettings::fromparams(std::span<const double> params) {
  const delaysettings d;
  delaysettings s;
  s.timems = param(params, 0, d.timems, 1.0, 2000.0);
  s.feedback = param(params, 1, d.feedback, 0.0, 0.95);
  // The huge range leaves param only its missing or NaN fallback, so negative numbers also mean
  // yes.
  s.pingpong = param(params, 2, 0.0, -1e9, 1e9) != 0.0;
  return s;
}

// length_ must be declared before the rings it sizes; 150 ms gives 6615 samples.
stereodelay::stereodelay(const delaysettings& s)
    : settings_(s),
      length_(std::max(1, static_cast<int>(std::lround(mstosamples(s.timems))))),
      linel_(static_cast<std::size_t>(length_), 0.0f),
      liner_(static_cast<std::size_t>(length_), 0.0f) {}

void stereodelay::process(float* left, float* right, int frames) {
  const float fb = static_cast<float>(settings_.feedback);
  for (int i = 0; i < frames; ++i) {
    const float inl = guardinput(left[i]), inr = guardinput(right[i]);
    // What was written length_ samples ago is read back now.
    const float dl = linel_[static_cast<std::size_t>(pos_)];
    // Both taps are read before either write, because ping-pong feeds each line from the other.
    const float dr = liner_[static_cast<std::size_t>(pos_)];
    // At feedback 0.1, a left-only impulse of 1 returns as 0.25 on the left, then 0.025 on the
    // right.
    if (settings_.pingpong) {
      // Both inputs start in the left line; each line then feeds the other, so the
      // echoes cross sides on every repeat.
      linel_[static_cast<std::size_t>(pos_)] = flushdenormal(0.5f * (inl + inr) + fb * dr);
      liner_[static_cast<std::size_t>(pos_)] = flushdenormal(fb * dl);
      left[i] = inl + echolevel * dl;
      right[i] = inr + echolevel * dr;
    } else {
      linel_[static_cast<std::size_t>(pos_)] = flushdenormal(inl + fb * dl);
      liner_[static_cast<std::size_t>(pos_)] = flushdenormal(inr + fb * dr);
      left[i] = inl + echolevel * dl;
      right[i] = inr + echolevel * dr;
    }
    if (++pos_ == length_) pos_ = 0;
  }
}

void stereodelay::reset() {
  std::fill(linel_.begin(), linel_.end(), 0.0f);
  std::fill(liner_.begin(), liner_.end(), 0.0f);
  pos_ = 0;
}

}  // namespace synth::fx
