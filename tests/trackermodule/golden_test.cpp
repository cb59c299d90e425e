// One small module built in code, compared byte for byte with a dump laid
// out by hand, and its header read back field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"

namespace {

using xmtest::readle;
using xmtest::readtext;

// A single small song is serialised and checked in three ways: against a hex dump of the whole
// file, by reading header fields at fixed offsets, and by writing it after bytes already in a
// stream. The builder gives neighbouring fields different values where it can, so swapped or
// shifted fields show up. Any change to it must be matched in the dump and in the header table.
XMSong goldensong() {
  XMSong song;
  song.setSongname("golden");
  song.songLength = 2;
  song.restartPos = 1;
  song.numChannels = 2;
  song.defaultTempo = 6;
  song.defaultBPM = 125;
  song.setPatternOrder(0, 1);
  song.setPatternOrder(1, 0);

  XMPattern first(2, 2);
  first.setCell(0, 0, XMPatternCell(49, 1, 0x40));
  first.setCell(1, 0, XMPatternCell(97, 0));
  first.setCell(1, 1, XMPatternCell(0, 0, 0, 0x0F, 3));
  song.addPattern(first);
  song.addPattern(XMPattern(1, 1));
  song.numPatterns = 2;

  XMSample sine;
  sine.setName("sine");
  // Two little-endian 16-bit deltas, 0x1000 and 0xF000: the wave goes up by 4096 and back down by
  // 4096. The loop length of 4 is in bytes and covers both points.
  sine.data = {0x00, 0x10, 0x00, 0xF0};
  sine.volume = 64;
  sine.relativeNoteNumber = -12;
  sine.bitsPerSample = 16;
  sine.loopLength = 4;
  sine.loopsForward = true;
  XMSample tick;
  tick.setName("tick");
  tick.data = {0x7F, 0x81, 0x00};
  tick.volume = 32;
  tick.finetune = 0xF0;
  tick.panning = 0x40;

  XMInstrument lead;
  lead.setName("lead");
  lead.addSample(sine);
  lead.addSample(tick);
  // The samples must be in the instrument before the keymap can name them. Notes 48 to 95 play the
  // second sample, and notes 0 to 47 keep the first.
  for (int n = 48; n < 96; ++n) lead.setKeymapAssignment(n, 1);
  song.addInstrument(lead);
  XMInstrument empty;
  empty.setName("empty");
  song.addInstrument(empty);
  song.numInstruments = 2;
  return song;
}

TEST(xmgolden, wholefilematchesthehandwrittendump) {
  const auto want = xmtest::parsehex(xmtest::readfile(ZL_XM_FIXTURES "/golden.hex"));
  // Checking the size of the dump first tells a missing or damaged fixture apart from a writer
  // that produces the wrong bytes.
  ASSERT_EQ(want.size(), 751u) << "fixture unreadable or changed";
  EXPECT_EQ(xmtest::firstdifference(xmtest::xmbytes(goldensong()), want), "");
}

struct headerfield {
  const char* name;
  std::size_t at;
  std::size_t size;
  uint64_t want;
};

// The offsets are from the start of the file. The header size counts from its own field at 60, so
// 60 + 276 = 336 is where the first pattern begins, directly after order 255 at 80 + 255 = 335.
constexpr headerfield headercases[] = {
    {"separator", 37, 1, 26},
    {"version", 58, 2, 0x0104},
    {"header size", 60, 4, 276},
    {"song length", 64, 2, 2},
    {"restart position", 66, 2, 1},
    {"channels", 68, 2, 2},
    {"patterns", 70, 2, 2},
    {"instruments", 72, 2, 2},
    {"flags", 74, 2, 1},
    {"tempo", 76, 2, 6},
    {"bpm", 78, 2, 125},
    {"order 0", 80, 1, 1},
    {"order 1", 81, 1, 0},
    {"order 255", 335, 1, 0},
    {"first pattern header", 336, 4, 9},
};

TEST(xmgolden, headerfieldsattheiroffsets) {
  const auto bytes = xmtest::xmbytes(goldensong());
  for (const auto& c : headercases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readle(bytes, c.at, c.size), c.want);
  }
  EXPECT_EQ(readtext(bytes, 0, 17), "Extended Module: ");
  // Names are filled up with spaces to their fixed 20 bytes, not with zeros.
  EXPECT_EQ(readtext(bytes, 17, 20), "golden              ");
  EXPECT_EQ(readtext(bytes, 38, 20), "FastTracker v2.00   ");
}

TEST(xmgolden, writingappendstowhatthestreamholds) {
  std::vector<uint8_t> stream = {1, 2, 3};
  ASSERT_EQ(goldensong().writeToStream(stream), XMWriteError::none);
  const auto alone = xmtest::xmbytes(goldensong());
  ASSERT_EQ(stream.size(), alone.size() + 3);
  EXPECT_TRUE(std::equal(alone.begin(), alone.end(), stream.begin() + 3));
}

}  // namespace
