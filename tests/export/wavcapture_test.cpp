// The capture ring between the audio thread and the disk: what it keeps of the output,
// in which order, and where it stops keeping.
#include "export/wavcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using wavexport::capturering;

// Everything queued, as bytes.
std::string drained(capturering& r) {
  std::string out;
  EXPECT_TRUE(r.drain([&](std::span<const std::uint8_t> b) {
    out.append(b.begin(), b.end());
    return true;
  }));
  return out;
}

// The 16-bit values of little-endian bytes.
std::vector<int> values(const std::string& bytes) {
  std::vector<int> out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    out.push_back(std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8));
  return out;
}

// Frames whose left value is their index and whose right is its negative, in units of 1/32767.
std::vector<float> counting(int from, int frames) {
  std::vector<float> out;
  for (int i = from; i < from + frames; ++i) {
    out.push_back(float(i) / 32767.0f);
    out.push_back(-float(i) / 32767.0f);
  }
  return out;
}

TEST(capturering, keepseveryframeinorderacrossthewrap) {
  capturering r(10);  // 10 frames of room
  r.begin(1000);
  std::vector<int> got;
  for (int from = 0; from < 60; from += 7) {
    r.put(counting(from, 7).data(), 7);
    const std::vector<int> v = values(drained(r));
    got.insert(got.end(), v.begin(), v.end());
  }
  ASSERT_EQ(got.size(), 2u * 63);
  for (int i = 0; i < 63; ++i) {
    EXPECT_EQ(got[std::size_t(2 * i)], i);
    EXPECT_EQ(got[std::size_t(2 * i + 1)], -i);
  }
  EXPECT_EQ(r.streamed(), 63);
  EXPECT_EQ(r.kept(), 4u * 63);
  EXPECT_FALSE(r.overflowed());
}

TEST(capturering, convertssamplesclampedtofullscale) {
  const float in[] = {0.0f, 1.0f,  -1.0f,         0.5f,
                      2.5f, -7.0f, std::nanf(""), std::numeric_limits<float>::infinity()};
  capturering r(16);
  r.begin(1000);
  r.put(in, 4);
  EXPECT_EQ(values(drained(r)), (std::vector<int>{0, 32767, -32767, 16384, 32767, -32767, 0, 32767}));
}

// The end falls inside a buffer: the frames before it are kept, none after.
TEST(capturering, theendmarkcutsinsideabuffer) {
  capturering r(100);
  r.begin(1000);
  r.put(counting(0, 10).data(), 10);
  r.end(13);
  EXPECT_TRUE(r.ended());
  r.put(counting(10, 10).data(), 10);
  r.put(counting(20, 10).data(), 10);
  EXPECT_EQ(r.kept(), 4u * 13);
  EXPECT_EQ(values(drained(r)).back(), -12);
  EXPECT_EQ(r.streamed(), 30);
}

// The format's limit: whole frames up to it, then nothing, and the fact is kept.
TEST(capturering, stopskeepingatthelimit) {
  capturering r(100);
  r.begin(4 * 25 + 3);
  r.put(counting(0, 20).data(), 20);
  EXPECT_FALSE(r.limitreached());
  r.put(counting(20, 20).data(), 20);
  EXPECT_TRUE(r.limitreached());
  EXPECT_EQ(r.kept(), 4u * 25);
  EXPECT_EQ(values(drained(r)).back(), -24);
}

// No room: a gap would spoil the file, so the capture is broken and keeps nothing more.
TEST(capturering, afullringbreaksthecapture) {
  capturering r(10);
  r.begin(1000);
  r.put(counting(0, 8).data(), 8);
  r.put(counting(8, 4).data(), 4);
  EXPECT_TRUE(r.overflowed());
  drained(r);
  r.put(counting(12, 2).data(), 2);
  EXPECT_EQ(r.kept(), 4u * 8);
  EXPECT_TRUE(drained(r).empty());
}

TEST(capturering, takesnothingwhilestoppedandbeginemptiesit) {
  capturering r(10);
  r.put(counting(0, 2).data(), 2);  // before any begin
  EXPECT_EQ(r.kept(), 0u);
  r.begin(1000);
  r.put(counting(0, 3).data(), 3);
  r.stop();
  r.put(counting(3, 3).data(), 3);
  EXPECT_EQ(values(drained(r)).size(), 6u);
  r.put(counting(0, 3).data(), 3);
  r.end(1);
  r.begin(1000);
  EXPECT_FALSE(r.ended());
  EXPECT_EQ(r.streamed(), 0);
  r.put(counting(5, 1).data(), 1);
  EXPECT_EQ(values(drained(r)), (std::vector<int>{5, -5}));
}

// A sink that fails ends the drain; what it had is taken.
TEST(capturering, afailingsinkisreported) {
  capturering r(10);
  r.begin(1000);
  r.put(counting(0, 8).data(), 8);
  drained(r);
  r.put(counting(8, 5).data(), 5);  // across the wrap: two pieces
  int calls = 0;
  EXPECT_FALSE(r.drain([&](std::span<const std::uint8_t>) { return ++calls > 5; }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(drained(r).empty());
}

}  // namespace
