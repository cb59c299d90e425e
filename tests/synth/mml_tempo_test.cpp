// The song's one tempo map and the conversion of ticks to samples and seconds.
#include <gtest/gtest.h>

#include <vector>

#include "mml_testutil.h"

namespace {

using mmltest::parseok;
using tempos = std::vector<synth::mmltempo>;

struct tempocase {
  const char* text;
  tempos want;
};

const tempocase tempocases[] = {
    {"c", {{0, 120}}},
    {"t140 c", {{0, 140}}},
    {"c t60 c t90 c", {{0, 120}, {480, 60}, {960, 90}}},
    // one map for all tracks, changes from any of them merged by tick
    {"c c c t80 c ; c t100 c", {{0, 120}, {480, 100}, {1440, 80}}},
    // at one tick the last in the text wins, across and within tracks
    {"t100 ; t140", {{0, 140}}},
    {"r t70 t75 ; r t72", {{0, 120}, {480, 72}}},
    // a change to the tempo already playing adds nothing
    {"t120 c t120 c", {{0, 120}}},
    {"c t90 c t100 ; c t120", {{0, 120}, {960, 100}}},
};

TEST(mmltempo, tempomapofthesong) {
  for (const auto& c : tempocases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseok(c.text).tempos, c.want);
  }
}

TEST(mmltempo, ticksbecomesamples) {
  synth::mmlscore s;  // 120 bpm: a quarter note (480 ticks) is half a second
  EXPECT_EQ(s.sampleat(0, 44100), 0);
  EXPECT_EQ(s.sampleat(480, 44100), 22050);
  EXPECT_EQ(s.sampleat(1, 44100), 45);  // 45.9375 rounded down
  EXPECT_EQ(s.sampleat(1920 * 1'000'000LL, 48000), 48000LL * 2'000'000);
  EXPECT_DOUBLE_EQ(s.secondsat(960), 1.0);

  s.tempos = {{0, 120}, {480, 60}, {481, 90}};
  EXPECT_EQ(s.sampleat(480, 44100), 22050);
  EXPECT_EQ(s.sampleat(481, 44100), 22050 + 91);  // 91.875 at 60 bpm
  // each segment counts from the rounded-down start of its first tick
  EXPECT_EQ(s.sampleat(481 + 480, 44100), 22050 + 91 + 29400);
  EXPECT_DOUBLE_EQ(s.secondsat(481 + 480), 0.5 + 1.0 / 480 + 60.0 / 90);
}

}  // namespace
