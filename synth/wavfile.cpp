#include "synth/wavfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

namespace {

// Little-endian writes at a cursor into a buffer sized beforehand.
struct writer {
  std::vector<std::uint8_t>& out;
  std::size_t at = 0;
  void put(std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = std::uint8_t(v >> (8 * i));
  }
  void tag(const char* t) {
    for (int i = 0; i < 4; ++i) out[at++] = std::uint8_t(t[i]);
  }
};

}  // namespace

std::vector<std::uint8_t> encodewav(std::span<const float> interleaved) {
  const std::size_t frames = interleaved.size() / 2;
  // The RIFF length fields are 32 bits: longer audio is cut at the largest whole frame count.
  const std::size_t maxframes = (std::numeric_limits<std::uint32_t>::max() - 36u) / 4u;
  const std::size_t used = std::min(frames, maxframes);
  const std::uint32_t databytes = std::uint32_t(used * 4);

  std::vector<std::uint8_t> out(44 + std::size_t(databytes));
  writer w{out};
  w.tag("RIFF");
  w.put(databytes + 36, 4);
  w.tag("WAVE");
  w.tag("fmt ");
  w.put(16, 4);      // format block length
  w.put(1, 2);       // PCM
  w.put(2, 2);       // channels
  w.put(44100, 4);   // sample rate
  w.put(176400, 4);  // bytes per second
  w.put(4, 2);       // bytes per frame
  w.put(16, 2);      // bits per sample
  w.tag("data");
  w.put(databytes, 4);
  for (std::size_t i = 0; i < used * 2; ++i) {
    float x = interleaved[i];
    if (std::isnan(x)) x = 0.0f;
    x = std::clamp(x, -1.0f, 1.0f);
    const auto v = std::int16_t(std::lround(x * 32767.0f));
    w.put(std::uint16_t(v), 2);
  }
  return out;
}

}  // namespace synth
