#pragma once
// 16-bit stereo PCM WAV at 44100 Hz with the plain 44-byte header.
#include <cstdint>
#include <span>
#include <vector>

namespace synth {

// Builds a WAV file image piece by piece, so a long render is held as 16-bit samples only.
// Each float is clamped to -1..1 and scaled by 32767 (rounded to nearest; NaN gives 0), so
// loud samples saturate rather than wrap. Any thread.
class wavimage {
 public:
  wavimage();
  // Appends left/right interleaved samples; an odd trailing value (half a frame) is dropped,
  // and so is everything past the largest size the 32-bit length fields can state.
  void append(std::span<const float> interleaved);
  bool full() const;                   // nothing more fits
  std::int64_t frames() const;         // frames held
  std::vector<std::uint8_t> finish();  // the file image, lengths filled in; leaves this empty
 private:
  std::vector<std::uint8_t> bytes_;
};

// The file image of `interleaved` in one go.
std::vector<std::uint8_t> encodewav(std::span<const float> interleaved);

}  // namespace synth
