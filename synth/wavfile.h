#pragma once
// 16-bit stereo PCM WAV at 44100 Hz with the plain 44-byte header.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace synth {

inline constexpr std::size_t wavheaderbytes = 44;
inline constexpr std::size_t wavframebytes = 4;  // left and right, 16 bits each
// The most sample data a file can hold: the RIFF length field (data length + 36) is 32 bits
// wide. Whole frames: 4294967256 bytes, a little under 6 hours 46 minutes.
inline constexpr std::uint64_t maxwavdatabytes =
    (std::uint64_t(std::numeric_limits<std::uint32_t>::max()) - 36u) / wavframebytes * wavframebytes;

// One full-scale float as a 16-bit sample: clamped to -1..1 and scaled by 32767, rounded to
// nearest, so loud samples saturate rather than wrap; NaN gives 0. Any thread, no allocation.
inline std::int16_t pcm16(float x) {
  if (std::isnan(x)) return 0;
  x = x < -1.0f ? -1.0f : x > 1.0f ? 1.0f : x;
  return std::int16_t(std::lround(x * 32767.0f));
}

// The header of a file holding `databytes` bytes of samples (at most maxwavdatabytes).
std::array<std::uint8_t, wavheaderbytes> wavheader(std::uint32_t databytes);

// Builds a WAV file image piece by piece, so a long render is held as 16-bit samples only.
// Samples are converted by pcm16. Any thread.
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
