// Modules that do not fit the format are refused whole: the writer says why
// and leaves the stream as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"

namespace {

// Two 4-row patterns on 4 channels, played 0, 1, and one instrument with a sample.
XMSong smallsong() {
  // This song passes the writer's check as it stands, so when a case below changes it, the refusal
  // comes from that change alone. The counts and the order table are set by hand because adding a
  // pattern or an instrument does not raise the counts.
  XMSong song;
  song.numChannels = 4;
  song.addPattern(XMPattern(4, 4));
  song.addPattern(XMPattern(4, 4));
  song.numPatterns = 2;
  song.setPatternOrder(0, 0);
  song.setPatternOrder(1, 1);
  song.songLength = 2;
  XMInstrument ins;
  XMSample s;
  s.data = {1, 2};
  ins.addSample(s);
  song.addInstrument(ins);
  song.numInstruments = 1;
  return song;
}

// The change is applied to a fresh song for each case, so cases cannot affect one another and
// their order does not matter.
struct limitcase {
  const char* name;
  std::function<void(XMSong&)> change;
  XMWriteError want;
};

const limitcase limitcases[] = {
    {"song length 257", [](XMSong& s) { s.songLength = 257; }, XMWriteError::songTooLong},
    {"negative song length", [](XMSong& s) { s.songLength = -1; }, XMWriteError::songTooLong},
    {"order names pattern 2 of 2", [](XMSong& s) { s.setPatternOrder(1, 2); },
     XMWriteError::orderPastPatterns},
    {"pattern count short", [](XMSong& s) { s.numPatterns = 1; }, XMWriteError::patternCountMismatch},
    {"pattern count long", [](XMSong& s) { s.numPatterns = 3; }, XMWriteError::patternCountMismatch},
    {"257 patterns",
     [](XMSong& s) {
       s.patterns.resize(257, XMPattern(1, 1));
       // The count is raised together with the list; otherwise the mismatch between the two would
       // be a second reason to refuse the song. The instrument case below does the same.
       s.numPatterns = 257;
     },
     XMWriteError::tooManyPatterns},
    {"129 instruments",
     [](XMSong& s) {
       s.instruments.resize(129);
       s.numInstruments = 129;
     },
     XMWriteError::tooManyInstruments},
    {"instrument count off", [](XMSong& s) { s.numInstruments = 2; }, XMWriteError::instrumentCountMismatch},
    {"no channels", [](XMSong& s) { s.numChannels = 0; }, XMWriteError::badChannelCount},
    {"33 channels", [](XMSong& s) { s.numChannels = 33; }, XMWriteError::badChannelCount},
    {"channels past 16 bits", [](XMSong& s) { s.numChannels = 65536 + 4; }, XMWriteError::badChannelCount},
    {"row with more tracks than channels", [](XMSong& s) { s.patterns[1].rows[2] = XMPatternLine(5); },
     XMWriteError::tooManyTracks},
    {"pattern without rows", [](XMSong& s) { s.patterns[0].rows.clear(); }, XMWriteError::badRowCount},
    {"pattern of 257 rows", [](XMSong& s) { s.patterns[1] = XMPattern(257, 4); }, XMWriteError::badRowCount},
    {"bpm past 16 bits", [](XMSong& s) { s.defaultBPM = 70000; }, XMWriteError::headerValueOutOfRange},
    {"negative tempo", [](XMSong& s) { s.defaultTempo = -1; }, XMWriteError::headerValueOutOfRange},
    {"restart past 16 bits", [](XMSong& s) { s.restartPos = 65536; }, XMWriteError::headerValueOutOfRange},
    {"12-bit sample",
     [](XMSong& s) {
       XMInstrument ins;
       XMSample odd;
       odd.bitsPerSample = 12;
       ins.addSample(odd);
       s.instruments[0] = ins;
     },
     XMWriteError::badSampleBits},
};

TEST(xmlimits, refusedmoduleswritenothing) {
  for (const auto& c : limitcases) {
    SCOPED_TRACE(c.name);
    XMSong song = smallsong();
    c.change(song);
    // Bytes already in the stream make it visible if a refused write clears it or adds part of a
    // module.
    std::vector<uint8_t> stream = {0xAB, 0xCD};
    EXPECT_EQ(song.writeToStream(stream), c.want);
    // check() gives the same answer as the writer without needing a stream, so a caller can ask
    // first.
    EXPECT_EQ(song.check(), c.want);
    EXPECT_EQ(stream, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_STRNE(describeXMWriteError(c.want), "");
  }
}

TEST(xmlimits, fullsizetablesstillwrite) {
  XMSong song;
  song.numChannels = 32;
  for (int p = 0; p < 256; ++p) {
    // One pattern has the full 256 rows and the others a single row, which reaches both limits
    // without a huge file.
    song.addPattern(XMPattern(p == 0 ? 256 : 1, 32));
    // The order runs backwards, so entry 0 holds 255 and entry 255 holds 0, and both ends of the
    // table can be told apart in the bytes.
    EXPECT_TRUE(song.setPatternOrder(p, 255 - p));
  }
  song.numPatterns = 256;
  song.songLength = 256;
  // 65535 is the largest value a 16-bit field can hold. A restart position beyond the song's
  // length is accepted too.
  song.restartPos = 65535;
  song.defaultBPM = 65535;
  song.instruments.resize(128);
  song.numInstruments = 128;
  const auto out = xmtest::xmbytes(song);
  EXPECT_EQ(xmtest::readle(out, 64, 2), 256u);
  EXPECT_EQ(xmtest::readle(out, 68, 2), 32u);
  EXPECT_EQ(xmtest::readle(out, 70, 2), 256u);
  EXPECT_EQ(xmtest::readle(out, 72, 2), 128u);
  EXPECT_EQ(out[80], 255);
  EXPECT_EQ(out[335], 0);
  // A pattern takes a 9-byte header and 1 byte for each empty cell, and an instrument without
  // samples takes 29 bytes: 336 + 8201 + 10455 + 3712 = 22704.
  EXPECT_EQ(out.size(), 336u + (9 + 256 * 32) + 255 * (9 + 32) + 128 * 29);
}

TEST(xmlimits, ordertablehasexactly256entries) {
  XMSong song;
  // The setter checks only that position and pattern number lie in 0 to 255. Pattern 7 does not
  // exist here, which matters only when a song that plays this position is checked.
  EXPECT_TRUE(song.setPatternOrder(255, 7));
  EXPECT_FALSE(song.setPatternOrder(256, 1));
  EXPECT_FALSE(song.setPatternOrder(-1, 1));
  EXPECT_FALSE(song.setPatternOrder(0, 256));
  EXPECT_FALSE(song.setPatternOrder(0, -1));
  EXPECT_EQ(song.patternOrder(255), 7);
  EXPECT_EQ(song.patternOrder(0), 0);
  // Reading outside the table returns -1, which no stored entry can be, since the setter refuses
  // negative numbers.
  EXPECT_EQ(song.patternOrder(256), -1);
  EXPECT_EQ(song.patternOrder(-1), -1);
}

// What a converter does with a song of 300 bars: one pattern and one song
// position per bar. Positions past the table are refused one by one and the
// module as a whole is not written.
TEST(xmlimits, songofthreehundredbarsisrefusedwhole) {
  XMSong song;
  int placed = 0;
  for (int b = 0; b < 300; ++b) {
    song.addPattern(XMPattern(16, 8));
    placed += song.setPatternOrder(b, b) ? 1 : 0;
    // The counts go on rising to 300 although positions from 256 on were refused, so the song
    // breaks more than one limit. The test therefore asks only for some error and does not say
    // which.
    ++song.numPatterns;
    ++song.songLength;
  }
  EXPECT_EQ(placed, 256);
  std::vector<uint8_t> stream;
  EXPECT_NE(song.writeToStream(stream), XMWriteError::none);
  EXPECT_TRUE(stream.empty());
}

TEST(xmlimits, positionspastthesonglengtharenotchecked) {
  XMSong song = smallsong();
  // Pattern 200 does not exist, but only the first songLength entries have to name real patterns.
  // Making the song one position longer would turn this entry into an error.
  song.setPatternOrder(2, 200);  // not played: the song is 2 positions long
  EXPECT_EQ(song.check(), XMWriteError::none);
}

}  // namespace
