#pragma once
// Noise sources: a fast pseudo-random generator and a short 31-step loop, both clocked by a
// 32-bit phase so the noise can follow the note's pitch.
#include <cstdint>

namespace synth::engine {

class noisegen {
 public:
  void start(std::uint32_t seed, bool periodic) {
    state_ = seed ? seed : 0x9e3779b9u;
    lfsr_ = 1;
    periodic_ = periodic;
    phase_ = 0;
    value_ = next();
  }

  // inc: clock ticks as a 32-bit phase increment per sample; 0 means a tick every sample.
  void generate(float* out, int frames, std::uint32_t inc) {
    if (frames <= 0) return;
    if (inc == 0) {
      for (int i = 0; i < frames; ++i) out[i] = next();
      value_ = out[frames - 1];
      return;
    }
    for (int i = 0; i < frames; ++i) {
      const std::uint32_t before = phase_;
      phase_ += inc;
      if (phase_ < before) value_ = next();  // the phase wrapped: one clock tick
      out[i] = value_;
    }
  }

 private:
  float next() {
    if (periodic_) {
      // 5-bit maximal shift register (x^5 + x^3 + 1): a fixed 31-step pattern of +-1.
      const unsigned bit = ((lfsr_ >> 0) ^ (lfsr_ >> 2)) & 1u;
      lfsr_ = (lfsr_ >> 1) | (bit << 4);
      return (lfsr_ & 1u) ? 1.0f : -1.0f;
    }
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(std::int32_t(state_)) * (1.0f / 2147483648.0f);  // uniform in -1..1
  }

  std::uint32_t state_ = 1;  // xorshift state, never 0
  std::uint32_t lfsr_ = 1;   // periodic loop state, 5 bits
  bool periodic_ = false;
  std::uint32_t phase_ = 0;  // noise clock, 32-bit fraction of a tick
  float value_ = 0.0f;       // held between ticks
};

}  // namespace synth::engine
