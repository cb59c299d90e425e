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

  void process(float* x, int frames) {
    for (int i = 0; i < frames; ++i) {
      const float v3 = x[i] * inputgain_ - ic2_;
      const float v1 = a1_ * ic1_ + a2_ * v3;
      const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
      ic1_ = 2.0f * v1 - ic1_;
      ic2_ = 2.0f * v2 - ic2_;
      x[i] = v2;
    }
  }

  // Cutoff frequency in Hz of a setting 0..127 (30 Hz to 18 kHz, even steps in pitch).
  static double cutoffhz(int cutoff);

 private:
  bool active_ = false;
  float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;  // trapezoidal coefficients from g = tan(pi f / fs), k = 1/Q
  float inputgain_ = 1.0f;                    // lowers the level as resonance rises, so the peak stays bounded
  float ic1_ = 0.0f, ic2_ = 0.0f;             // integrator states
};

}  // namespace synth::engine
