// The master stage: a quiet mix passes untouched apart from the delay, a hot one never goes
// past the ceiling, and the result does not depend on how the blocks are cut.
#include "synth/master.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "synth/synthesizer.h"

namespace {

using synth::masterstage;

struct stereo {
  std::vector<float> left, right;
};

stereo makesignal(int frames, const std::function<float(int, int)>& f) {
  stereo s;
  for (int i = 0; i < frames; ++i) {
    s.left.push_back(f(i, 0));
    s.right.push_back(f(i, 1));
  }
  return s;
}

stereo run(stereo s, const std::vector<int>& blocks, float volume = 1.0f) {
  masterstage m;
  m.setvolume(volume);
  int at = 0, b = 0;
  const int n = int(s.left.size());
  while (at < n) {
    const int piece = std::min(n - at, blocks[std::size_t(b++) % blocks.size()]);
    m.process(s.left.data() + at, s.right.data() + at, piece);
    at += piece;
  }
  return s;
}

float sine(int i, double hz, double amp) {
  return float(amp * std::sin(2.0 * std::numbers::pi * hz * i / 44100.0));
}

float peak(const stereo& s) {
  float p = 0.0f;
  for (std::size_t i = 0; i < s.left.size(); ++i)
    p = std::max({p, std::fabs(s.left[i]), std::fabs(s.right[i])});
  return p;
}

const float minus1db = float(std::pow(10.0, -1.0 / 20.0));

TEST(masterstage, quietmixcomesoutdelayedandunchanged) {
  const stereo in = makesignal(20000, [](int i, int c) {
    return c == 0 ? sine(i, 440, minus1db * 0.999) : sine(i, 97, 0.5) + sine(i, 5000, 0.3);
  });
  const stereo out = run(in, {512});
  for (int i = 0; i < 20000; ++i) {
    const int from = i - masterstage::lookahead;
    ASSERT_EQ(out.left[std::size_t(i)], from < 0 ? 0.0f : in.left[std::size_t(from)]) << i;
    ASSERT_EQ(out.right[std::size_t(i)], from < 0 ? 0.0f : in.right[std::size_t(from)]) << i;
  }
}

TEST(masterstage, hotsignalsstaybelowtheceiling) {
  struct hotcase {
    const char* name;
    std::function<float(int, int)> f;
  };
  const hotcase cases[] = {
      {"sine 6 dB over", [](int i, int) { return sine(i, 220, 2.0); }},
      {"square bursts 20 dB over",
       [](int i, int c) {
         return (i / 3000) % 2 ? (((i / 50) % 2) ? 10.0f : -10.0f) * (c ? 0.5f : 1.0f) : 0.1f;
       }},
      {"lone spikes", [](int i, int) { return i % 4410 == 100 ? 30.0f : sine(i, 60, 0.4); }},
      {"one channel only", [](int i, int c) { return c == 1 ? sine(i, 3000, 4.0) : 0.0f; }},
      {"high sine over", [](int i, int) { return sine(i, 15000, 1.5); }},
  };
  for (const hotcase& c : cases) {
    SCOPED_TRACE(c.name);
    const stereo out = run(makesignal(44100, c.f), {2048});
    EXPECT_LE(peak(out), masterstage::ceiling);
    // Limited, not squashed: the loudest moments still reach close to the ceiling.
    EXPECT_GT(peak(out), masterstage::ceiling * 0.9f);
  }
}

TEST(masterstage, blocksizesdonotchangetheoutput) {
  const stereo in = makesignal(30000, [](int i, int c) { return sine(i, 330 + c, 1.0 + (i / 5000) % 3); });
  const stereo whole = run(in, {30000});
  for (const std::vector<int>& blocks : {std::vector<int>{1}, {7, 64, 3}, {2048}, {63, 65}}) {
    const stereo cut = run(in, blocks);
    EXPECT_EQ(cut.left, whole.left);
    EXPECT_EQ(cut.right, whole.right);
  }
}

TEST(masterstage, restingblocksgiveexactlywhatthewholerungives) {
  // Quiet stretches, where the limiter rests and short blocks take the pass-through, with
  // bursts above the ceiling between them; one block over everything never rests.
  const stereo in = makesignal(40000, [](int i, int c) {
    const bool burst = i % 6000 >= 3000 && i % 6000 < 3200;
    return sine(i, 220 + 3 * c, burst ? 1.6 : 0.5);
  });
  for (const float volume : {1.0f, 1.9f}) {
    SCOPED_TRACE(volume);
    const stereo whole = run(in, {40000}, volume);
    for (const std::vector<int>& blocks : {std::vector<int>{1}, {7, 64, 3}, {512}, {2048, 100}}) {
      const stereo cut = run(in, blocks, volume);
      EXPECT_EQ(cut.left, whole.left);
      EXPECT_EQ(cut.right, whole.right);
    }
  }
}

TEST(masterstage, gainreturnsexactlytoonceaburstispast) {
  // A hot burst, then a quiet tail: once the release has run its course the tail is the
  // input again, sample for sample.
  const stereo in = makesignal(88200, [](int i, int) { return sine(i, 200, i < 4410 ? 3.0 : 0.2); });
  const stereo out = run(in, {1024});
  const int settled = 44100;  // 0.9 s after the burst: far past the release
  for (int i = settled; i < 88200; ++i)
    ASSERT_EQ(out.left[std::size_t(i)], in.left[std::size_t(i - masterstage::lookahead)]) << i;
}

TEST(masterstage, volumeandmeter) {
  masterstage m;
  m.setvolume(0.5f);
  std::vector<float> l(4000), r(4000);
  for (int i = 0; i < 4000; ++i) l[std::size_t(i)] = r[std::size_t(i)] = sine(i, 441, 0.8);
  m.process(l.data(), r.data(), 4000);
  const masterstage::meterreading quiet = m.takemeter();
  EXPECT_NEAR(quiet.peak, 0.4f, 0.01f);
  EXPECT_EQ(quiet.leastgain, 1.0f);
  m.setvolume(4.0f);
  for (int i = 0; i < 4000; ++i) l[std::size_t(i)] = r[std::size_t(i)] = sine(i, 441, 0.8);
  m.process(l.data(), r.data(), 4000);
  const masterstage::meterreading hot = m.takemeter();
  EXPECT_LE(hot.peak, masterstage::ceiling);
  EXPECT_LT(hot.leastgain, 0.5f);
  EXPECT_EQ(m.takemeter().peak, 0.0f);  // a reading starts the next one afresh
  m.setvolume(std::nanf(""));
  EXPECT_EQ(m.volume(), 1.0f);
}

TEST(masterstage, synthesizerrunsitonlywhenturnedon) {
  // Off, the synthesizer's output is the mix; on, the same mix delayed by the look-ahead.
  auto render = [](bool on) {
    synth::synthesizer s(2048);
    s.setmaster(on);
    synth::voice v("gm.81");
    for (int k = 0; k < 32; ++k) s.startnote(v, 36 + 2 * k, 16);
    std::vector<float> out(2 * 8192);
    s.render(out.data(), 8192);
    return out;
  };
  const std::vector<float> dry = render(false), mastered = render(true);
  float drypeak = 0.0f, wetpeak = 0.0f;
  for (float x : dry) drypeak = std::max(drypeak, std::fabs(x));
  for (float x : mastered) wetpeak = std::max(wetpeak, std::fabs(x));
  EXPECT_GT(drypeak, 1.0f);  // 32 saw leads at full velocity clip without it
  EXPECT_LE(wetpeak, masterstage::ceiling);
  EXPECT_EQ(mastered[0], 0.0f);
}

}  // namespace
