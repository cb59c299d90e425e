/*
 * Builds a 16-bit WAV file in memory from float samples. The image starts as 44 blank bytes,
 * append grows it with converted samples, and finish writes the header over the blank bytes once
 * the data length is known. The buffer therefore holds at least the header's 44 bytes between
 * calls, which keeps the size subtractions from wrapping below zero.
 */
#include "synth/wavfile.h"

#include <algorithm>
#include <cstring>

namespace synth {

namespace {

// Writes the low byte first, as WAV stores numbers: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void put(std::uint8_t* at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = std::uint8_t(v >> (8 * i));
}

void tag(std::uint8_t* at, const char* t) {
  for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(t[i]);
}

}  // namespace

std::array<std::uint8_t, wavheaderbytes> wavheader(std::uint32_t databytes) {
  std::array<std::uint8_t, wavheaderbytes> out{};
  std::uint8_t* h = out.data();
  tag(h, "RIFF");
  // The RIFF length leaves out its own 8 leading bytes, so 44 - 8 = 36 header bytes are counted.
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
  return out;
}

wavimage::wavimage() : bytes_(wavheaderbytes) {}

bool wavimage::full() const { return bytes_.size() - wavheaderbytes >= maxwavdatabytes; }

std::int64_t wavimage::frames() const {
  return std::int64_t((bytes_.size() - wavheaderbytes) / wavframebytes);
}

void wavimage::append(std::span<const float> interleaved) {
  // Counted in 16-bit values, not bytes. The limit and the data held are both whole frames, so
  // room is even and a cut never splits a frame.
  const std::size_t room = std::size_t(maxwavdatabytes - (bytes_.size() - wavheaderbytes)) / 2;
  const std::size_t values = std::min(interleaved.size() / 2 * 2, room);
  std::size_t at = bytes_.size();
  bytes_.resize(at + 2 * values);
  for (std::size_t i = 0; i < values; ++i, at += 2) put(&bytes_[at], std::uint16_t(pcm16(interleaved[i])), 2);
}

std::vector<std::uint8_t> wavimage::finish() {
  const auto header = wavheader(std::uint32_t(bytes_.size() - wavheaderbytes));
  std::memcpy(bytes_.data(), header.data(), header.size());
  std::vector<std::uint8_t> out = std::move(bytes_);
  // Moving leaves the vector's contents unspecified, so the blank header is put back for the next
  // image.
  bytes_.assign(wavheaderbytes, 0);
  return out;
}

std::vector<std::uint8_t> encodewav(std::span<const float> interleaved) {
  wavimage w;
  w.append(interleaved);
  return w.finish();
}

}  // namespace synth
