#pragma once
// The master stage: a volume and a look-ahead peak limiter on the mixed stereo output, after
// the effects. Everything that plays a song (the live output, every export) runs it in the
// same synthesizer, so they stay sample-identical.
//
// The limiter delays the signal by `lookahead` frames and lowers the gain smoothly over those
// frames ahead of a peak, so no output sample lies above `ceiling`. While no input sample
// comes above the ceiling the gain is exactly 1: a mix peaking below it comes out as it went
// in, delayed. The gain recovers with a release time constant of `releaseseconds`.
//
// Render path only after construction: process() never allocates.
#include <array>
#include <cstdint>

namespace synth {

class masterstage {
 public:
  static constexpr int lookahead = 64;            // frames of delay, 1.45 ms at 44100 Hz
  static constexpr float ceiling = 0.96605f;      // -0.3 dBFS: no output sample above it
  static constexpr double releaseseconds = 0.08;  // time constant of the gain's recovery

  masterstage();

  // [interface] Linear gain applied before the limiter, 0..4 (others are kept within it).
  void setvolume(float gain);
  float volume() const { return volume_; }

  // [audio] Processes one block in place.
  void process(float* left, float* right, int frames);
  // Forgets the delayed signal and the gain (silence in the delay line, gain 1).
  void reset();
  // Forgets the gain only: what follows is limited as after reset(), while the signal already
  // in the delay line still comes out (held at the ceiling) rather than breaking off.
  void restart();

  // [locked] What happened since the last call (which starts the next reading): the largest
  // absolute output sample, and the least gain the limiter applied (1: it did not act).
  struct meterreading {
    float peak = 0.0f;
    float leastgain = 1.0f;
  };
  meterreading takemeter();

 private:
  static constexpr int ring = 2 * lookahead;  // power of two: delay line and window length
  // True when the limiter rests (gain 1, no lowered gain in the window) and no sample of the
  // block comes above the ceiling: the block then only passes through the delay line.
  bool passesuntouched(const float* left, const float* right, int frames) const;
  void passthrough(float* left, float* right, int frames);  // process() for such a block

  float volume_ = 1.0f;
  double release_ = 0.0;  // share of the way back to 1 the gain moves per sample

  std::array<float, ring> delayl_{}, delayr_{};  // the delayed input
  std::array<float, ring> wanted_{};             // per input sample: the gain it needs, <= 1
  // Sliding minimum of `wanted_` over the last lookahead + 1 samples: a queue of indices
  // (of the running sample count) whose wanted gains rise from front to back.
  std::array<std::int64_t, ring> minqueue_{};
  int qfront_ = 0, qsize_ = 0;
  std::array<float, ring> smooth_{};  // the released gain of the last `lookahead` samples
  double smoothsum_ = 0.0;            // their sum
  int belowone_ = 0;                  // how many of them are below 1
  double released_ = 1.0;             // the gain after the release
  std::int64_t count_ = 0;            // input samples taken since reset
  meterreading meter_;
};

}  // namespace synth
