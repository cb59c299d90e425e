// Bar advance, the loop region, play, pause and stop, and the end of a WAV capture.
#include "soundfixture.h"

namespace {

using namespace soundtest;

class transport : public soundtestbase {
 protected:
  // The bars played, one entry per bar, from a step log.
  static std::vector<int> bars(const std::vector<played>& log) {
    std::vector<int> out;
    for (const auto& p : log)
      if (p.step == 0) out.push_back(p.bar);
    return out;
  }
  // Renders in small blocks until `done` holds after a block (at most 30 s of sound).
  template <class F>
  static void renderuntil(offlinerender& r, std::vector<float>& out, F done) {
    for (int i = 0; i < 20000 && !done(); ++i) r.render(64, out);
  }
};

TEST_F(transport, barsadvanceandwrapattheloopend) {
  struct wrapcase {
    int loopstart, loopend, from, playbars;
    std::vector<int> want;
  } cases[] = {
      {2, 4, 3, 4, {3, 2, 3, 2}},     // after the last step of bar 3 comes step 0 of bar 2
      {2, 4, 0, 5, {0, 1, 2, 3, 2}},  // a start before the region runs into it
      {0, 1, 0, 3, {0, 0, 0}},        // the start-up region: bar 0 alone
      {5, 6, 9, 3, {9, 5, 5}},        // past the region: the next bar end wraps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loopstart << ".." << c.loopend << " from " << c.from);
    startover();
    control::arrange.loopstart = c.loopstart;
    control::arrange.loopend = c.loopend;
    control::arrange.currentbar = c.from;
    offlinerender r;
    std::vector<played> log;
    watch(r, log);
    const auto out = r.renderbars(c.playbars);
    EXPECT_EQ(bars(log), c.want);
    ASSERT_EQ(log.size(), 16u * std::size_t(c.playbars));
    for (std::size_t i = 0; i < log.size(); ++i) {
      EXPECT_EQ(log[i].step, int(i % 16));
      EXPECT_EQ(log[i].sample, stepsample(double(i)));
    }
    EXPECT_EQ(out.size(), 2 * std::size_t(stepsample(16.0 * c.playbars)));
  }
}

TEST_F(transport, theloopsbarsoundagainwhenitwraps) {
  setslot(1, 128);
  const int second = newpattern(1);
  pattern(0).addnote(3, 60, 1);       // bar 2
  pattern(second).addnote(5, 72, 1);  // bar 3
  control::arrange.bar[0].channel[0] = -1;
  place(2, 0, 0);
  place(3, 4, second);
  control::arrange.loopstart = 2;
  control::arrange.loopend = 4;
  control::arrange.currentbar = 2;
  offlinerender r;
  const auto out = r.renderbars(3);
  const auto want = reference({{stepsample(3), slot(0).voice, 60, 1},
                               {stepsample(21), slot(1).voice, 72, 1},
                               {stepsample(35), slot(0).voice, 60, 1}},
                              stepsample(48));
  EXPECT_LT(maxdifference(out, want), 1e-5f);
}

TEST_F(transport, pauseresumesatthestepitstoppedat) {
  offlinerender r;
  std::vector<played> log;
  watch(r, log);
  std::vector<float> out;
  renderuntil(r, out, [&] { return control::looptime == 5; });  // step 5 is the next to play
  ASSERT_EQ(control::looptime, 5);
  control::pausemusic();
  EXPECT_FALSE(control::musicplaying);
  r.render(5 * 5513, out);  // five steps' time: the calls come and play nothing
  EXPECT_EQ(control::looptime, 5);
  EXPECT_EQ(log.size(), 5u);
  control::startmusic();
  renderuntil(r, out, [&] { return log.size() == 6; });
  EXPECT_EQ(log.back().step, 5);
  EXPECT_EQ(log.back().bar, 0);
}

TEST_F(transport, stopreturnstotheloopstartonlywhileplaying) {
  control::arrange.loopstart = 3;
  control::arrange.loopend = 6;
  control::arrange.currentbar = 4;
  control::looptime = 9;
  control::pausemusic();
  control::stopmusic();  // while paused: nothing changes
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(control::looptime, 9);
  EXPECT_EQ(control::arrange.currentbar, 4);
  control::startmusic();
  EXPECT_TRUE(control::musicplaying);
  EXPECT_EQ(control::looptime, 9);
  control::stopmusic();
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(control::looptime, 0);
  EXPECT_EQ(control::arrange.currentbar, 3);
}

TEST_F(transport, pauseandstopletsoundingnotesringtotheirend) {
  pattern(0).addnote(0, 60, 8);
  offlinerender r;
  std::vector<float> out;
  r.render(stepsample(2), out);
  control::pausemusic();
  r.render(stepsample(2), out);
  control::stopmusic();
  control::startmusic();
  control::stopmusic();
  r.render(stepsample(2), out);
  const auto want = reference({{0, slot(0).voice, 60, 8}}, std::int64_t(out.size() / 2));
  EXPECT_LT(maxdifference(out, want), 1e-5f);
  EXPECT_GT(peak(out, out.size() - 1000), 0.01f);
}

// Cutting the pattern length below the step reached moves on by exactly one bar, starting
// it at step 0, and the bars after it run at the new length.
TEST_F(transport, alengthcutbelowthestepreachedadvancesonebar) {
  control::numboxes = 2;
  place(1, 0, 1);
  pattern(1).addnote(0, 64, 1);
  control::arrange.loopend = 4;
  offlinerender r;
  std::vector<played> log;
  watch(r, log);
  std::vector<float> out;
  renderuntil(r, out, [&] { return control::looptime == 13; });
  ASSERT_EQ(control::looptime, 13);
  control::setboxcount(4);
  log.clear();
  r.render(stepsample(10), out);
  ASSERT_GE(log.size(), 9u);
  const std::vector<std::pair<int, int>> want{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0},
                                              {2, 1}, {2, 2}, {2, 3}, {3, 0}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].bar, want[i].first);
    EXPECT_EQ(log[i].step, want[i].second);
  }
}

// A WAV capture ends in the call that would pass the loop end: playback stops at step 0 of
// the loop start, the export hears of it once, and no note of the next bar starts.
TEST_F(transport, acaptureendsattheloopendwithoutstartingnotes) {
  static int ended;
  static std::int64_t streamed;
  ended = 0;
  streamed = 0;
  control::savewavhook = [] { ++ended; };
  control::onstreamhook = [](const float*, int frames) { streamed += frames; };
  pattern(0).addnote(0, 60, 1);
  place(1, 0, 0);
  control::arrange.loopend = 2;
  control::nowexporting = true;
  offlinerender r;
  std::vector<float> out;
  r.render(stepsample(40), out);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(control::looptime, 0);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_FALSE(pattern(0).isplayed);
  EXPECT_EQ(streamed, std::int64_t(out.size() / 2)) << "every rendered frame reaches the capture";
  const auto want = reference({{0, slot(0).voice, 60, 1}, {stepsample(16), slot(0).voice, 60, 1}},
                              std::int64_t(out.size() / 2));
  EXPECT_LT(maxdifference(out, want), 1e-5f) << "bar 0's note does not start again at the end";
}

TEST_F(transport, thesongplayedoncecoversthewholesongandendsatbarzero) {
  control::numboxes = 1;
  pattern(0).addnote(0, 60, 1);
  place(2, 3, 0);  // the song is 3 bars long
  control::arrange.loopstart = 1;
  control::arrange.loopend = 2;
  control::arrange.currentbar = 1;
  control::looptime = 7;
  const auto out = rendersongonce();
  EXPECT_EQ(out.size(), 2 * std::size_t(stepsample(48)));
  const auto want =
      reference({{0, slot(0).voice, 60, 1}, {stepsample(32), slot(0).voice, 60, 1}}, stepsample(48));
  EXPECT_LT(maxdifference(out, want), 1e-5f);
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 3);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::looptime, 0);
  EXPECT_FALSE(control::musicplaying);
}

// Loading a song restarts the streaming: the next step falls on the first sample rendered,
// and what was sounding fades out at once.
TEST_F(transport, restartingthestreamingplaysthenextstepatonce) {
  pattern(0).addnote(0, 60, 16);
  offlinerender r;
  std::vector<played> log;
  watch(r, log);
  std::vector<float> out;
  r.render(stepsample(2.5), out);
  ASSERT_EQ(log.size(), 3u);
  control::looptime = 0;
  control::restartstreaming();
  std::vector<float> after;
  r.render(stepsample(1), after);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back().step, 0);
  EXPECT_EQ(log.back().sample, 0) << "counted from the restart";
  const auto fresh = reference({{0, slot(0).voice, 60, 16}}, stepsample(1));
  const std::size_t fade = 2 * 441;  // 10 ms: the old note has gone by then
  // The restarted note begins off the engine's 32-sample update grid, so a feedback operator
  // runs through the one-note sine instead of the batched one; the two agree to about -88 dB.
  EXPECT_LT(maxdifference({after.begin() + fade, after.end()}, {fresh.begin() + fade, fresh.end()}), 2e-4f);
}

}  // namespace
