#pragma once
// Stereo 44100 Hz to 48000 Hz for the Opus exports: a polyphase windowed-sinc filter
// (160 phases of 32 taps, Kaiser window, pass band to 20 kHz), so the up-sampled song keeps
// its highs and gains no images. Allocates only while its buffers grow to the longest block
// it is given. One thread at a time.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace audioexport {

class resampler48k {
 public:
  static constexpr int up = 160;  // 48000 / 44100 = 160 / 147
  static constexpr int down = 147;
  static constexpr int taps = 32;  // input frames each output frame is made of

  resampler48k();
  // Takes the next input frames (interleaved stereo) and appends the output frames they
  // complete to `out`.
  void push(std::span<const float> interleaved, std::vector<float>& out);
  // The input has ended: appends the last output frames, as many as make the output as long
  // as the input (rounded up).
  void finish(std::vector<float>& out);

 private:
  void emit(std::vector<float>& out, std::int64_t available);

  std::vector<std::array<float, taps>> kernel_;  // by phase
  std::vector<float> input_;                     // frames not yet passed, interleaved
  std::int64_t dropped_ = 0;                     // input frames dropped from input_'s front
  std::int64_t inframes_ = 0;                    // input frames taken
  std::int64_t outframes_ = 0;                   // output frames made
};

}  // namespace audioexport
