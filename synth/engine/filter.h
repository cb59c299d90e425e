#pragma once
// The resonant low-pass filter of a note: a state-variable filter in trapezoidal form, stable
// at every cutoff and resonance. Settings are fixed for the note's life.
#include <algorithm>

namespace synth::engine {

class lowpass {
 public:
  // cutoff 0..128 (128: fully open, the filter is bypassed), resonance 0..9. Values outside
  // are clamped.
  void set(int cutoff, int resonance);
  bool active() const { return active_; }
  void reset() { ic1_ = ic2_ = 0.0f; }

  // The trapezoidal state-variable filter written as its 2 x 2 state update, so each sample
  // waits on one multiply and two adds of the last (the loop's latency bounds its cost).
  void process(float* x, int frames) {
    float s1 = ic1_, s2 = ic2_;
    for (int i = 0; i < frames; ++i) {
      const float in = x[i];
      x[i] = o1_ * s1 + o2_ * s2 + ox_ * in;
      const float n1 = m11_ * s1 + m12_ * s2 + b1_ * in;
      const float n2 = m21_ * s1 + m22_ * s2 + b2_ * in;
      s1 = n1;
      s2 = n2;
    }
    ic1_ = s1;
    ic2_ = s2;
  }

  // Cutoff frequency in Hz of a setting 0..127 (30 Hz to 18 kHz, even steps in pitch).
  static double cutoffhz(int cutoff);

 private:
  bool active_ = false;
  // From the trapezoidal coefficients a1 = 1 / (1 + g (g + k)), a2 = g a1, a3 = g a2 (g =
  // tan(pi f / fs), k = 1 / Q) and an input gain that lowers the level as resonance rises:
  float m11_ = 1.0f, m12_ = 0.0f, m21_ = 0.0f, m22_ = 1.0f;  // state to next state
  float b1_ = 0.0f, b2_ = 0.0f;                              // input to next state
  float o1_ = 0.0f, o2_ = 0.0f, ox_ = 0.0f;                  // state and input to the output
  float ic1_ = 0.0f, ic2_ = 0.0f;                            // integrator states
};

}  // namespace synth::engine
