// Pattern packing: empty cells as one byte, others whole, one cell per
// channel on every row, and note bytes that players cannot mistake for a
// packing mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"
#include "trackermodule/xmwritepattern.h"

namespace {

using bytes = std::vector<uint8_t>;

// Checks packed pattern bytes at two levels: packXMPattern alone, and the whole module from
// xmbytes, where the pattern header and its length fields can be read. For the second, a song is
// built around one pattern, with numPatterns and songLength set by hand after addPattern. The
// header is read at byte 336 and the packed cells start 9 bytes later, at 345.
XMSong onepatternsong(const XMPattern& p, int channels) {
  XMSong song;
  song.numChannels = channels;
  song.addPattern(p);
  song.numPatterns = 1;
  song.songLength = 1;
  return song;
}

TEST(xmpattern, emptypatternofsixteenrowsandeighttracks) {
  const auto out = xmtest::xmbytes(onepatternsong(XMPattern(16, 8), 8));
  // The size is asserted, not just expected, because the reads below index into these bytes. 16
  // rows of 8 empty cells give the 128.
  ASSERT_EQ(out.size(), 336u + 9 + 128);
  EXPECT_EQ(xmtest::readle(out, 336, 4), 9u);    // header length
  EXPECT_EQ(out[340], 0);                        // packing type
  EXPECT_EQ(xmtest::readle(out, 341, 2), 16u);   // rows
  EXPECT_EQ(xmtest::readle(out, 343, 2), 128u);  // packed length
  EXPECT_TRUE(std::all_of(out.begin() + 345, out.end(), [](uint8_t b) { return b == 0x80; }));
}

struct cellcase {
  const char* name;
  XMPatternCell cell;
  bytes want;
};

TEST(xmpattern, cellsarepackedasonebyteorfive) {
  XMPatternCell loudnote;  // note byte set past the constructor's guard
  loudnote.note = 200;
  loudnote.instrument = 1;
  XMPatternCell strayhigh;
  // 0x98 has its high bit set, so a player would take it for a packing mask. The packer has to
  // turn it into 0, which leaves this cell empty.
  strayhigh.note = 0x98;
  const cellcase cases[] = {
      {"empty", XMPatternCell(), {0x80}},
      {"note and instrument", XMPatternCell(49, 1), {49, 1, 0, 0, 0}},
      {"all five", XMPatternCell(96, 128, 0x40, 0x0C, 0x20), {96, 128, 0x40, 0x0C, 0x20}},
      {"key-off", XMPatternCell(97, 0), {97, 0, 0, 0, 0}},
      {"effect without note", XMPatternCell(0, 0, 0, 0x0F, 3), {0, 0, 0, 0x0F, 3}},
      {"note past 97 with an instrument", loudnote, {0, 1, 0, 0, 0}},
      {"note past 97 alone is empty", strayhigh, {0x80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XMPattern p(1, 1);
    p.setCell(0, 0, c.cell);
    EXPECT_EQ(packXMPattern(p, 1), c.want);
  }
}

TEST(xmpattern, cellconstructorkeepsonlyvalidnotes) {
  // The low 8 bits of 300 are 44, a valid note, so the wanted 0 shows that the range is tested
  // before the value is narrowed.
  const struct {
    int in;
    uint8_t want;
  } notes[] = {{-1, 0}, {0, 0}, {1, 1}, {96, 96}, {97, 97}, {98, 0}, {128, 0}, {300, 0}};
  for (const auto& n : notes) {
    SCOPED_TRACE(n.in);
    EXPECT_EQ(XMPatternCell(n.in, 0).note, n.want);
  }
  const XMPatternCell c(1, 257, 256 + 0x10, -1, 0x1FF);
  EXPECT_EQ(c.instrument, 1);  // the other fields keep their low 8 bits
  EXPECT_EQ(c.volume, 0x10);
  EXPECT_EQ(c.effect, 0xFF);
  EXPECT_EQ(c.effectParam, 0xFF);
  EXPECT_TRUE(XMPatternCell().isEmpty());
  EXPECT_FALSE(XMPatternCell(0, 0, 0, 0, 1).isEmpty());
}

TEST(xmpattern, rowsareinorderandcellsintrackorder) {
  XMPattern p(2, 3);
  p.setCell(0, 2, XMPatternCell(13, 2));
  p.setCell(1, 0, XMPatternCell(14, 3));
  // Four empty cells of one byte and two of five make 14 bytes. Row 0 ends with note 13 and row 1
  // begins with note 14.
  EXPECT_EQ(packXMPattern(p, 3), (bytes{0x80, 0x80, 13, 2, 0, 0, 0, 14, 3, 0, 0, 0, 0x80, 0x80}));
}

TEST(xmpattern, shortlinesarefilledtothechannelcount) {
  XMPattern p(2);
  p.rows[0] = XMPatternLine(1);
  p.rows[0].cellOnTrack[0] = XMPatternCell(49, 1);  // row 1 has no cells at all
  // Row 0 packs to 5 + 2 bytes and row 1 to 3. Without the filling, a player that counts three
  // cells to a row would read into the next row.
  EXPECT_EQ(packXMPattern(p, 3), (bytes{49, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80}));
  const auto out = xmtest::xmbytes(onepatternsong(p, 3));
  EXPECT_EQ(xmtest::readle(out, 343, 2), 10u);
  EXPECT_EQ(out.size(), 336u + 9 + 10);
}

TEST(xmpattern, setcelloutsidethepatternchangesnothing) {
  XMPattern p(2, 2);
  const XMPatternCell c(49, 1);
  EXPECT_FALSE(p.setCell(2, 0, c));
  EXPECT_FALSE(p.setCell(-1, 0, c));
  EXPECT_FALSE(p.setCell(0, 2, c));
  EXPECT_FALSE(p.setCell(0, -1, c));
  EXPECT_TRUE(p.setCell(1, 1, c));
  EXPECT_EQ(packXMPattern(p, 2), (bytes{0x80, 0x80, 0x80, 49, 1, 0, 0, 0}));
  EXPECT_TRUE(XMPattern(-3, 2).rows.empty());
  EXPECT_TRUE(XMPatternLine(-1).cellOnTrack.empty());
}

TEST(xmpattern, largestpatternfitsitslengthfield) {
  // 256 x 32 x 5 is 40960, below the 65535 that the two-byte length field can hold.
  XMPattern p(256, 32);
  for (auto& line : p.rows)
    for (auto& c : line.cellOnTrack) c = XMPatternCell(49, 1, 0x40, 1, 1);
  const auto out = xmtest::xmbytes(onepatternsong(p, 32));
  EXPECT_EQ(xmtest::readle(out, 341, 2), 256u);
  EXPECT_EQ(xmtest::readle(out, 343, 2), 256u * 32 * 5);
  EXPECT_EQ(out.size(), 336u + 9 + 256 * 32 * 5);
}

}  // namespace
