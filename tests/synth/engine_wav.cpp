// The WAV image: header fields, sample conversion, pieces that join up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "synth/wavfile.h"

namespace {

// Checks the byte image that synth::encodewav, wavimage and wavheader build. Header fields and
// samples are read back with le, which joins little-endian bytes by shifting byte i up 8 * i bits
// and needs at + bytes to stay inside the buffer. Images built in one go serve as the reference
// for those joined from pieces and for a header made on its own.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(b[at + std::size_t(i)]) << (8 * i);
  return v;
}

TEST(enginewav, samplesconvertroundedandsaturated) {
  struct conversion {
    float in;
    std::int16_t out;
  };
  // Full scale is 32767 on both sides, so -7 stops at -32767, not -32768. 0.5 gives 16383.5, which
  // rounds to 16384, and NaN becomes silence.
  const conversion cases[] = {{0.0f, 0},          {1.0f, 32767},
                              {-1.0f, -32767},    {0.5f, 16384},
                              {-0.25f, -8192},    {2.5f, 32767},
                              {-7.0f, -32767},    {1e-6f, 0},
                              {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), 32767}};
  std::vector<float> in;
  for (const auto& c : cases) in.push_back(c.in);
  in.push_back(0.75f);  // half a frame: dropped
  const auto wav = synth::encodewav(in);
  // Ten samples make 20 data bytes, so 64 in all and 56 in the field at offset 4.
  ASSERT_EQ(wav.size(), 44 + 2 * std::size(cases));
  EXPECT_EQ(le(wav, 40, 4), 2 * std::size(cases));
  EXPECT_EQ(le(wav, 4, 4), 36 + 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(std::int16_t(le(wav, 44 + 2 * i, 2)), cases[i].out) << cases[i].in;
}

TEST(enginewav, piecesmakethesamefileasonego) {
  std::vector<float> all(2 * 3000);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = float(std::sin(0.01 * double(i)));
  synth::wavimage w;
  // Lengths count floats, so these pieces are 500 and 2500 stereo frames.
  w.append({all.data(), 1000});
  w.append({all.data() + 1000, 5000});
  EXPECT_EQ(w.frames(), 3000);
  EXPECT_FALSE(w.full());
  EXPECT_EQ(w.finish(), synth::encodewav(all));
  EXPECT_EQ(w.frames(), 0);  // finish leaves an empty image behind
  EXPECT_EQ(synth::encodewav({}).size(), 44u);
}

// A streamed file gets its header at the end; the largest one the 32-bit lengths can state
// holds 4294967256 bytes of whole frames.
TEST(enginewav, headerforastreamedfile) {
  const auto small = synth::wavheader(4 * 3000);
  std::vector<float> frames(2 * 3000, 0.25f);
  const auto image = synth::encodewav(frames);
  EXPECT_TRUE(std::equal(small.begin(), small.end(), image.begin()));
  const auto largest = synth::wavheader(std::uint32_t(synth::maxwavdatabytes));
  const std::vector<std::uint8_t> h(largest.begin(), largest.end());
  // 4294967256 + 36 is 4294967292, the last multiple of 4 that fits 32 bits.
  EXPECT_EQ(le(h, 4, 4), 0xfffffffcu);
  EXPECT_EQ(le(h, 40, 4), 4294967256u);
  EXPECT_EQ(synth::maxwavdatabytes % 4, 0u);
}

}  // namespace
