// Note values a song file may carry unchecked (any pitch, length and position) go through
// both exports without a read past a table, and the results stay valid: the module is
// written, the MML text parses.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "export/mmlsong.h"
#include "export/trackermodulexm.h"
#include "synth/mml/mmlparser.h"
#include "tests/export/exportfixture.h"

namespace {

using namespace exporttest;

class exportextremes : public exportbase {};

TEST_F(exportextremes, anynotevalues) {
  const std::vector<note> wild = {{0, INT_MAX, 1},  {1, INT_MIN, 1},  {2, 60, INT_MAX}, {3, 60, INT_MIN},
                                  {INT_MAX, 60, 1}, {INT_MIN, 60, 1}, {4, 127, 1000},   {5, 128, 1},
                                  {31, 0, 1},       {6, 96, 2},       {7, -1, 5},       {0, 61, 2147483000},
                                  {8, 255, INT_MAX}};
  for (int steps : {1, 8, 32}) {
    SCOPED_TRACE(steps);
    songbuilder b(steps, INT_MAX);
    const int s = b.slot(sinerow());
    const int k = b.slot(midikit);
    for (int bar = 0; bar < 3; ++bar) {
      b.place(bar, 7, b.pattern(s, wild));
      b.place(bar, 0, b.pattern(k, wild));
    }
    TrackerModuleXM x;
    x.loadFromSong(b.song, "wild");
    std::vector<uint8_t> bytes;
    EXPECT_EQ(x.writeToStream(bytes), XMWriteError::none);
    MMLSong m;
    m.loadFromSong(b.song);
    std::string text;
    m.writeToStream(text);
    const auto parsed = synth::parsemml(text);
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error().text());
  }
}

TEST_F(exportextremes, notesthatneverend) {
  // 1000 bars of 128 notes that ring on to the song's end: the MML channel keeps 32 of
  // them, the module's patterns 32, and both stay small enough to write and read.
  songbuilder b(32, 120);
  std::vector<note> notes;
  for (int i = 0; i < 128; ++i) notes.push_back({i % 32, i, INT_MAX});
  const int p = b.pattern(b.slot(sinerow()), notes);
  for (int bar = 0; bar < 1000; ++bar) b.place(bar, 0, p);
  MMLSong m;
  m.loadFromSong(b.song);
  EXPECT_EQ(m.monophonicTracksForZavoTrack[0].size(), 32u);
  std::string text;
  m.writeToStream(text);
  EXPECT_LT(text.size(), 8u << 20);
  const auto parsed = synth::parsemml(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().text();
  EXPECT_EQ(parsed.score().tracks.size(), 32u);
  TrackerModuleXM x;
  x.loadFromSong(b.song, "forever");
  EXPECT_EQ(x.xm.numChannels, 32);
  EXPECT_EQ(x.xm.numPatterns, 1);  // four bars a pattern, all alike
  EXPECT_EQ(x.xm.songLength, 250);
  EXPECT_EQ(x.barsLeftOut, 0);
}

}  // namespace
