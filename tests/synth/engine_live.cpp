// Live keys: a key queued from another thread sounds from the next block for as long as it
// is held, at its velocity; the key map plays keys that name no voice; the live listener
// hears each key with its place in the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

float blockpeak(synth::synthesizer& s, int frames) {
  std::vector<float> buf(size_t(2 * frames));
  s.render(buf.data(), frames);
  float m = 0;
  for (float x : buf) m = std::max(m, std::fabs(x));
  return m;
}

synth::liveevent down(int key, const synth::voice* v, int pitch, int velocity = 127) {
  return {true, key, velocity, v, pitch, 0};
}
synth::liveevent up(int key) { return {false, key, 0, nullptr, 0, 0}; }

TEST(enginelive, akeysoundsfromthenextblockuntilitcomesup) {
  synth::synthesizer s(512);
  const synth::voice sine("chip.sine");
  EXPECT_EQ(blockpeak(s, 512), 0.0f);
  ASSERT_TRUE(s.pushlive(1, down(60, &sine, 69)));
  EXPECT_GT(blockpeak(s, 512), 0.05f);  // heard within the block that follows
  for (int i = 0; i < 40; i++) blockpeak(s, 512);
  EXPECT_GT(blockpeak(s, 512), 0.05f);  // half a second on: still held
  EXPECT_EQ(s.heldkeys(), 1);
  ASSERT_TRUE(s.pushlive(1, up(60)));
  for (int i = 0; i < 60; i++) blockpeak(s, 512);
  EXPECT_LT(blockpeak(s, 512), 1e-4f);  // released
  EXPECT_EQ(s.heldkeys(), 0);
  EXPECT_EQ(s.notecount(), 0);
}

TEST(enginelive, velocityscalesthelevelandarepeatedkeyreleasesitsnote) {
  const synth::voice sine("chip.sine");
  float level[2];
  for (int velocity : {127, 32}) {
    synth::synthesizer s(1024);
    s.pushlive(0, down(5, &sine, 69, velocity));
    for (int i = 0; i < 4; i++) blockpeak(s, 1024);
    level[velocity == 127 ? 0 : 1] = blockpeak(s, 1024);
  }
  EXPECT_NEAR(level[1] / level[0], 32.0 / 127.0, 0.02);

  synth::synthesizer s(1024);
  s.pushlive(0, down(5, &sine, 69));
  s.pushlive(0, down(5, &sine, 72));  // the same key again: one note held
  blockpeak(s, 1024);
  EXPECT_EQ(s.heldkeys(), 1);
  s.pushlive(0, up(5));
  for (int i = 0; i < 40; i++) blockpeak(s, 1024);
  EXPECT_EQ(s.notecount(), 0);
}

TEST(enginelive, thekeymapplayskeysthatnamenovoice) {
  synth::synthesizer s(512);
  const synth::voice sine("chip.sine");
  s.pushlive(1, down(40, nullptr, 0));
  EXPECT_EQ(blockpeak(s, 512), 0.0f);  // an unmapped key plays nothing
  s.setlivekey(40, &sine, 57);
  s.pushlive(1, down(40, nullptr, 0));
  blockpeak(s, 512);
  EXPECT_EQ(s.notecount(), 1);
  EXPECT_FALSE(s.pushlive(2, down(40, nullptr, 0)));   // no such source
  EXPECT_FALSE(s.pushlive(1, down(128, nullptr, 0)));  // no such key
}

struct heard {
  std::vector<double> phase;
  std::vector<int> keys;
  static void call(void* self, int, const synth::liveevent& e, double p) {
    auto* h = static_cast<heard*>(self);
    h->phase.push_back(p);
    h->keys.push_back(e.key);
  }
};

TEST(enginelive, thelistenerhearseachkeywithitsplaceinthestep) {
  synth::synthesizer s(512);
  s.settempo(120);  // a step is 5512.5 samples
  heard h;
  s.setlivelistener(&heard::call, &h);
  s.start();
  const synth::voice sine("chip.sine");
  blockpeak(s, 512);  // the first step call falls at sample 0
  for (int i = 0; i < 4; i++) blockpeak(s, 512);
  s.pushlive(0, down(1, &sine, 60));  // taken at sample 2560
  blockpeak(s, 512);
  ASSERT_EQ(h.phase.size(), 1u);
  EXPECT_NEAR(h.phase[0], 2560.0 / 5512.5, 1e-3);
  s.stop();
  s.pushlive(0, up(1));
  blockpeak(s, 512);
  EXPECT_EQ(h.phase.back(), 0.0);  // not streaming
}

}  // namespace
