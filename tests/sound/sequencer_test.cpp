// The step callback: which notes start, on which sample, through which voice.
#include <array>

#include "soundfixture.h"

namespace {

using namespace soundtest;

class sequencer : public soundtestbase {};

// Every channel plays its own pattern and slot; each note must begin on the very sample of
// its step, with its own pitch, voice and length, the same as the note started by hand there.
TEST_F(sequencer, notesstartontheirstepsampleoneverychannel) {
  struct channelcase {
    int row;                                // catalogue row of the channel's slot
    std::vector<std::array<int, 3>> notes;  // step, pitch, length
  };
  const std::array<channelcase, 8> channels{{
      {0, {{0, 60, 2}, {7, 64, 1}}},
      {128, {{1, 72, 3}}},
      {130, {{2, 48, 1}, {2, 55, 1}, {15, 67, 1}}},  // two notes on one step
      {140, {{3, 36, 4}}},
      {200, {{5, 81, 1}, {20, 50, 1}}},  // step 20 lies past the bar: never plays
      {250, {{8, 62, 2}}},
      {300, {{11, 57, 1}, {4, -1, 1}}},  // a negative pitch never plays
      {320, {{13, 69, 2}}},
  }};
  std::vector<noteevent> expected;
  control::numboxes = 0;
  for (int k = 0; k < 8; ++k) {
    setslot(k, channels[std::size_t(k)].row);
    const int p = newpattern(k);
    place(0, k, p);
    for (const auto& n : channels[std::size_t(k)].notes) {
      pattern(p).addnote(n[0], n[1], n[2]);
      if (n[0] < 16 && n[1] >= 0) expected.push_back({stepsample(n[0]), slot(k).voice, n[1], n[2]});
    }
  }

  offlinerender r;
  const std::vector<float> out = r.renderbars(1);
  ASSERT_EQ(out.size(), 2 * std::size_t(stepsample(16)));
  const std::vector<float> want = reference(expected, stepsample(16));
  EXPECT_GT(peak(want), 0.01f);
  EXPECT_LT(maxdifference(out, want), 1e-5f);
}

TEST_F(sequencer, apatternontwochannelssoundstwiceasloud) {
  pattern(0).addnote(0, 60, 4);
  pattern(0).addnote(6, 67, 2);
  std::vector<float> once, twice;
  {
    offlinerender r;
    once = r.renderbars(1);
  }
  startover();
  pattern(0).addnote(0, 60, 4);
  pattern(0).addnote(6, 67, 2);
  place(0, 5, 0);
  {
    offlinerender r;
    twice = r.renderbars(1);
  }
  ASSERT_EQ(once.size(), twice.size());
  EXPECT_GT(peak(once), 0.01f);
  for (float& x : once) x *= 2.0f;
  EXPECT_LT(maxdifference(once, twice), 1e-5f);
}

TEST_F(sequencer, playedpatternsaremarkedforthebar) {
  control::numboxes = 3;
  place(0, 1, 1);
  place(1, 0, 2);
  control::arrange.loopend = 2;
  offlinerender r;
  std::vector<std::array<bool, 3>> seen;  // isplayed of patterns 0..2 after each step call
  r.watchsteps([&](std::int64_t) {
    seen.push_back({pattern(0).isplayed, pattern(1).isplayed, pattern(2).isplayed});
  });
  r.renderbars(2);
  ASSERT_EQ(seen.size(), 32u);
  EXPECT_EQ(seen[0], (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(seen[15], (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(seen[16], (std::array<bool, 3>{false, false, true})) << "the bar's end clears them all";
}

// Cells, pattern numbers, slot numbers and kit types can come from a song file; the
// callback runs in the audio thread, so a bad one is skipped and the others play on.
TEST_F(sequencer, badcellspatternsandslotsareskipped) {
  pattern(0).addnote(0, 60, 1);
  const int badinstrument = newpattern(0);
  pattern(badinstrument).addnote(0, 60, 1);
  pattern(badinstrument).instr = 99;
  const int negativeinstrument = newpattern(0);
  pattern(negativeinstrument).addnote(0, 60, 1);
  pattern(negativeinstrument).instr = -3;
  setslot(1, 0);
  const int badkit = newpattern(1);
  pattern(badkit).addnote(0, 2, 1);
  slot(1).type = 7;
  auto& cells = control::arrange.bar[0].channel;
  cells = {0, 5000, -7, control::numboxes, badinstrument, negativeinstrument, badkit, 4095};

  offlinerender r;
  const std::vector<float> out = r.renderbars(1);
  const std::vector<float> want = reference({{0, slot(0).voice, 60, 1}}, stepsample(16));
  EXPECT_LT(maxdifference(out, want), 1e-5f) << "only channel 0's note plays";
}

TEST_F(sequencer, aplaypositionoutsidethebarsstartsnothing) {
  pattern(0).addnote(0, 60, 1);
  for (int bar : {-1, arrangementclass::maxbars, 123456}) {
    SCOPED_TRACE(bar);
    control::arrange.currentbar = bar;
    control::arrange.loopend = 2000;  // no wrap back into the bars
    control::looptime = 0;
    offlinerender r;
    const std::vector<float> out = r.renderbars(1);
    EXPECT_EQ(peak(out), 0.0f);
  }
}

}  // namespace
