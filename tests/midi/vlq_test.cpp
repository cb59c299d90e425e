/*
 * Checks the variable-length number codec in both directions. appendvlq is compared with a table
 * of byte strings, and readvlq reads its output back. Further tests cover oversized values,
 * malformed input and a read that starts inside a buffer. readvlq moves the caller's position past
 * the number on success and leaves position and value untouched on failure.
 */
#include <gtest/gtest.h>

#include "midi/smfvlq.h"
#include "tests/midi/smftestutil.h"

namespace {

struct vlqcase {
  std::uint32_t value;
  const char* hex;
};
const vlqcase vlqcases[] = {
    {0, "00"},
    {0x40, "40"},
    {0x7F, "7F"},
    {0x80, "81 00"},
    {0x2000, "C0 00"},
    {0x3FFF, "FF 7F"},
    {0x4000, "81 80 00"},
    {0x1FFFFF, "FF FF 7F"},
    {0x200000, "81 80 80 00"},
    {0x08000000, "C0 80 80 00"},
    {0x0FFFFFFF, "FF FF FF 7F"},
};

TEST(smfvlq, encodesanddecodesthetable) {
  for (const auto& c : vlqcases) {
    SCOPED_TRACE(c.hex);
    bytevec out;
    appendvlq(out, c.value);
    EXPECT_EQ(out, hexbytes(c.hex));
    std::size_t pos = 0;
    std::uint32_t v = 12345;
    ASSERT_TRUE(readvlq(out, pos, v));
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(pos, out.size());
  }
}

TEST(smfvlq, valuespastfourbytesarecut) {
  bytevec out;
  appendvlq(out, 0x10000000);
  appendvlq(out, 0xFFFFFFFF);
  // Oversized values saturate at 0x0FFFFFFF; keeping the low 28 bits instead would turn 0x10000000
  // into 0.
  EXPECT_EQ(out, hexbytes("FF FF FF 7F FF FF FF 7F"));
}

TEST(smfvlq, refusesfivebytesandtruncatednumbers) {
  for (const char* hex : {"80 80 80 80 00", "FF FF FF FF 7F", "81", "FF FF FF", ""}) {
    SCOPED_TRACE(hex);
    const bytevec b = hexbytes(hex);
    std::size_t pos = 0;
    std::uint32_t v = 7;
    EXPECT_FALSE(readvlq(b, pos, v));
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(v, 7u);
  }
}

TEST(smfvlq, readsfromthemiddle) {
  const bytevec b = hexbytes("AA 83 60 55");
  std::size_t pos = 1;
  std::uint32_t v = 0;
  ASSERT_TRUE(readvlq(b, pos, v));
  // 83 60 is 3 * 128 + 96 = 480.
  EXPECT_EQ(v, 480u);
  EXPECT_EQ(pos, 3u);
}

}  // namespace
