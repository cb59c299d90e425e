// The fixed-step loop: steps per tick, the backlog rule, frames after due steps.
#include <functional>
#include <vector>

#include "tests/app/appfixture.h"

namespace {

class loop : public appfixture {
 protected:
  // One tick after `gap` ms without one; returns steps and frames it ran.
  std::pair<long, long> tickafter(double gap) {
    const long s = app->stepsrun, f = app->framesdrawn;
    now += gap;
    app->mainloop();
    return {app->stepsrun - s, app->framesdrawn - f};
  }
};

struct backlogcase {
  double gap;  // ms since the previous tick
  long steps, frames;
};

constexpr backlogcase backlogcases[] = {
    {4, 0, 0},     // not a step's worth yet: no frame either
    {33.4, 1, 1},  // one step, then its frame
    {110, 3, 1},   // three steps, one frame
    {320, 9, 1},   // the most one tick runs
    {340, 0, 1},   // ten steps' time and a little: the ten are dropped, the frame is not
    {410, 2, 1},   // 410 - 333.3 leaves two steps
    {710, 1, 1},   // two multiples dropped
};

TEST_F(loop, stepsandframespertick) {
  for (const auto& c : backlogcases) {
    SCOPED_TRACE("gap " + std::to_string(c.gap));
    start();
    app->mainloop();  // the first tick only starts the clock
    EXPECT_EQ(app->stepsrun, 0);
    const auto [steps, frames] = tickafter(c.gap);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(loop, leftovertimecarriesover) {
  start();
  app->mainloop();
  EXPECT_EQ(tickafter(50).first, 1);  // 16.7 ms left over
  EXPECT_EQ(tickafter(20).first, 1);  // 36.7 ms gathered
  EXPECT_NEAR(app->_delta, 3.33, 0.01);
}

TEST_F(loop, fourmillisecondticksgivethirtystepsasecond) {
  start();
  app->mainloop();
  for (int i = 0; i < 251; i++) tickafter(4);  // one second and a tick
  EXPECT_EQ(app->stepsrun, 30);
  EXPECT_EQ(app->framesdrawn, 30);
  EXPECT_EQ(window.presents(), 30);  // each frame reaches the window
}

// The real loop, its waits moving the test's clock: each wait lasts until the next step is
// due, and the frames drawn by each wait's end are recorded.
class realloop : public loop {
 protected:
  std::vector<int> waits;
  std::vector<long> frames;  // framesdrawn at the end of each wait
  void runfor(int count, std::function<void(int)> during = nullptr) {
    window.onwait = [this, count, during](int ms) {
      waits.push_back(ms);
      frames.push_back(app->framesdrawn);
      now += ms;
      if (during) during(int(waits.size()));
      if (int(waits.size()) == count) window.push(platform::windowevent::of(platform::eventkind::quit));
    };
    app->run();
  }
};

TEST_F(realloop, sleepsuntilthenextstepisdue) {
  start();
  runfor(91);
  for (std::size_t i = 1; i < waits.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(waits[i], 33);
    EXPECT_LE(waits[i], 34);
  }
  EXPECT_NEAR(double(app->stepsrun), 90.0, 1.0);  // three seconds
  EXPECT_EQ(app->framesdrawn, app->stepsrun);     // every frame differs: all are drawn
}

TEST_F(realloop, anidlewindowdrawsafewframesaseconduntilaneventcomes) {
  start();
  window.sameframe = true;
  // Ten seconds; the mouse moves after seven.
  runfor(300, [this](int n) {
    if (n == 210) moveto(100, 100);
  });
  const auto drawn = [this](int from, int to) { return frames[std::size_t(to)] - frames[std::size_t(from)]; };
  EXPECT_EQ(drawn(0, 15), 15);                                         // the first second: every step
  EXPECT_NEAR(double(drawn(60, 210)), 150.0 / Main::idlestride, 1.0);  // idle: one frame in idlestride steps
  EXPECT_EQ(drawn(211, 220), 9);                                       // the event: every step again
  EXPECT_NEAR(double(drawn(240, 299)), 59.0 / Main::idlestride, 1.0);  // and idle once more
}

TEST_F(loop, escapeendstheprogram) {
  start();
  steps(2);
  EXPECT_FALSE(app->quitting());
  keydown(27);
  steps(1);
  EXPECT_TRUE(app->quitting());
  EXPECT_FALSE(app->tick());
}

TEST_F(loop, closingthewindowendstheprogram) {
  start();
  window.push(platform::windowevent::of(platform::eventkind::quit));
  EXPECT_FALSE(app->tick());
}

}  // namespace
