#include "synth/wavfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

namespace {

constexpr std::size_t headerbytes = 44;
// The RIFF length field holds data length + 36 in 32 bits.
constexpr std::size_t maxdatabytes = (std::numeric_limits<std::uint32_t>::max() - 36u) / 4u * 4u;

void put(std::uint8_t* at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = std::uint8_t(v >> (8 * i));
}

void tag(std::uint8_t* at, const char* t) {
  for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(t[i]);
}

}  // namespace

wavimage::wavimage() : bytes_(headerbytes) {}

bool wavimage::full() const { return bytes_.size() - headerbytes >= maxdatabytes; }

std::int64_t wavimage::frames() const { return std::int64_t((bytes_.size() - headerbytes) / 4); }

void wavimage::append(std::span<const float> interleaved) {
  const std::size_t room = (maxdatabytes - (bytes_.size() - headerbytes)) / 2;
  const std::size_t values = std::min(interleaved.size() / 2 * 2, room);
  std::size_t at = bytes_.size();
  bytes_.resize(at + 2 * values);
  for (std::size_t i = 0; i < values; ++i, at += 2) {
    float x = interleaved[i];
    if (std::isnan(x)) x = 0.0f;
    x = std::clamp(x, -1.0f, 1.0f);
    put(&bytes_[at], std::uint16_t(std::int16_t(std::lround(x * 32767.0f))), 2);
  }
}

std::vector<std::uint8_t> wavimage::finish() {
  const auto databytes = std::uint32_t(bytes_.size() - headerbytes);
  std::uint8_t* h = bytes_.data();
  tag(h, "RIFF");
  put(h + 4, databytes + 36, 4);
  tag(h + 8, "WAVE");
  tag(h + 12, "fmt ");
  put(h + 16, 16, 4);      // format block length
  put(h + 20, 1, 2);       // PCM
  put(h + 22, 2, 2);       // channels
  put(h + 24, 44100, 4);   // sample rate
  put(h + 28, 176400, 4);  // bytes per second
  put(h + 32, 4, 2);       // bytes per frame
  put(h + 34, 16, 2);      // bits per sample
  tag(h + 36, "data");
  put(h + 40, databytes, 4);
  std::vector<std::uint8_t> out = std::move(bytes_);
  bytes_.assign(headerbytes, 0);
  return out;
}

std::vector<std::uint8_t> encodewav(std::span<const float> interleaved) {
  wavimage w;
  w.append(interleaved);
  return w.finish();
}

}  // namespace synth
