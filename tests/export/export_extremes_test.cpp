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

}  // namespace
