/*
 * Renders the faded end of a cut note at once into a ring buffer, from which mix() adds it to the
 * output.
 */
#include "synth/engine/fadetail.h"

#include <algorithm>

namespace synth::engine {

void fadetail::add(note& n) {
  mono_.fill(0.0f);
  sl_.fill(0.0f);
  sr_.fill(0.0f);
  n.render({mono_.data(), sl_.data(), sr_.data()}, 0, fadeframes);
  for (int i = 0; i < fadeframes; ++i) {
    // The gain runs from 127/128 down to exactly 0, so the tail ends without a step.
    const float g = 1.0f - float(i + 1) / float(fadeframes);
    const int r = (head_ + i) & (ringsize - 1);
    left_[r] += (mono_[i] + sl_[i]) * g;
    right_[r] += (mono_[i] + sr_[i]) * g;
  }
  pending_ = std::max(pending_, fadeframes);
}

void fadetail::mix(float* left, float* right, int frames) {
  const int n = std::min(frames, pending_);
  for (int i = 0; i < n; ++i) {
    const int r = (head_ + i) & (ringsize - 1);
    left[i] += left_[r];
    right[i] += right_[r];
    // Slots are zeroed once read because add() accumulates, letting the tails of several cut notes
    // overlap.
    left_[r] = right_[r] = 0.0f;
  }
  head_ = (head_ + frames) & (ringsize - 1);
  pending_ -= n;
}

void fadetail::clear() {
  left_.fill(0.0f);
  right_.fill(0.0f);
  pending_ = 0;
}

}  // namespace synth::engine
