#pragma once
// 16-bit stereo PCM WAV at 44100 Hz with the plain 44-byte header.
#include <cstdint>
#include <span>
#include <vector>

namespace synth {

// Any thread. `interleaved`: left and right float samples; each is clamped to -1..1 and
// scaled by 32767 (rounded to nearest), so loud samples saturate rather than wrap. An odd
// trailing value (half a frame) is dropped.
std::vector<std::uint8_t> encodewav(std::span<const float> interleaved);

}  // namespace synth
