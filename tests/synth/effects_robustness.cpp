// The effects stay finite and bounded for any parameters and any input, reset()
// returns them to their fresh state, and makeeffect builds every kind from the
// parameters the song passes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "synth/effect.h"
#include "tests/synth/songeffect.h"

namespace {

using synth::effect;
using synth::effectkind;
constexpr int rate = 44100;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

constexpr effectkind allkinds[] = {effectkind::delay,      effectkind::chorus,   effectkind::reverb,
                                   effectkind::distortion, effectkind::lowboost, effectkind::compressor,
                                   effectkind::highpass};
constexpr const char* kindname[] = {"delay",    "chorus",     "reverb",  "distortion",
                                    "lowboost", "compressor", "highpass"};

struct stereo {
  std::vector<float> l, r;
  explicit stereo(int n) : l(static_cast<std::size_t>(n), 0.0f), r(static_cast<std::size_t>(n), 0.0f) {}
  int size() const { return static_cast<int>(l.size()); }
  bool operator==(const stereo&) const = default;
};

void run(effect& fx, stereo& s, int block = 512) {
  for (int i = 0; i < s.size(); i += block) {
    fx.process(s.l.data() + i, s.r.data() + i, std::min(block, s.size() - i));
  }
}

// A drum-and-tone test signal: decaying noise bursts over a low sine, peak about 0.7.
stereo testsignal(int frames, unsigned seed = 3) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  stereo s(frames);
  for (int i = 0; i < frames; ++i) {
    const float burst = 0.4f * u(rng) * std::exp(-static_cast<float>(i % 11025) / 1500.0f);
    const float tone = 0.3f * std::sin(2.0f * 3.14159265f * 110.0f * static_cast<float>(i) / rate);
    s.l[static_cast<std::size_t>(i)] = burst + tone;
    s.r[static_cast<std::size_t>(i)] = 0.8f * burst + tone;
  }
  return s;
}

struct inputcase {
  const char* name;
  stereo (*make)();
};

stereo fullscalenoise() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  stereo s(3 * rate);
  for (int i = 0; i < s.size(); ++i) {
    s.l[static_cast<std::size_t>(i)] = u(rng);
    s.r[static_cast<std::size_t>(i)] = u(rng);
  }
  return s;
}

stereo fullscalesquare() {  // 0 dBFS square at 30 Hz, the same on both sides
  stereo s(3 * rate);
  for (int i = 0; i < s.size(); ++i) {
    s.l[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)] = (i / 735) % 2 ? 1.0f : -1.0f;
  }
  return s;
}

stereo brokensamples() {  // NaN, infinities and huge values inside a normal signal
  stereo s = testsignal(2 * rate);
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(),
                       1e30f,
                       -1e30f,
                       1e-42f};
  for (int k = 0; k < 6; ++k) {
    s.l[static_cast<std::size_t>(1000 + 7919 * k)] = bad[k];
    s.r[static_cast<std::size_t>(2000 + 7919 * k)] = bad[k];
  }
  return s;
}

stereo burstthensilence() {  // a loud second, then 12 s of silence
  stereo s(13 * rate);
  const stereo b = testsignal(rate);
  std::copy(b.l.begin(), b.l.end(), s.l.begin());
  std::copy(b.r.begin(), b.r.end(), s.r.begin());
  return s;
}

const inputcase inputs[] = {{"full-scale noise", fullscalenoise},
                            {"full-scale square", fullscalesquare},
                            {"broken samples", brokensamples},
                            {"burst then silence", burstthensilence}};

struct paramcase {
  const char* name;
  std::vector<double> p;  // used for every kind, position by position
};

const paramcase paramsets[] = {
    {"none", {}},
    {"all zero", {0, 0, 0, 0, 0, 0}},
    {"all huge", {1e12, 1e12, 1e12, 1e12, 1e12, 1e12}},
    {"all very negative", {-1e12, -1e12, -1e12, -1e12, -1e12, -1e12}},
    {"all NaN", {nan, nan, nan, nan, nan, nan}},
    {"all infinite", {inf, inf, inf, inf, inf, inf}},
    {"all minus infinite", {-inf, -inf, -inf, -inf, -inf, -inf}},
    {"all one", {1, 1, 1, 1, 1, 1}},
    {"extra positions", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// Extreme settings that are meaningful per kind: longest delay at most feedback,
// largest room, hardest drive, strongest boost, hardest limiting, sharpest corner.
std::vector<std::vector<double>> extremes(effectkind kind) {
  switch (kind) {
    case effectkind::delay:
      return {{2000, 0.95, 1}, {1, 0.95, 0}};
    case effectkind::chorus:
      return {{50, 10, 20, 100}, {1, 0.01, 20, 100}};
    case effectkind::reverb:
      return {{1, 1.5, 1, 1}};
    case effectkind::distortion:
      return {{-200, 5, 20000, 1}};
    case effectkind::lowboost:
      return {{200, 1, 24}};
    case effectkind::compressor:
      return {{1, 1, 0.1, 60, -40, 1}};
    case effectkind::highpass:
      return {{1.6, 4}, {0, 0.3}};
  }
  return {};
}

class effectrobustness : public ::testing::TestWithParam<effectkind> {};

TEST_P(effectrobustness, finiteandboundedforanyparametersandinput) {
  const effectkind kind = GetParam();
  std::vector<std::vector<double>> sets = extremes(kind);
  for (const paramcase& pc : paramsets) sets.push_back(pc.p);
  sets.push_back(songeffect::params(kind, 130));
  for (const std::vector<double>& p : sets) {
    for (const inputcase& in : inputs) {
      SCOPED_TRACE(in.name);
      SCOPED_TRACE(::testing::PrintToString(p));
      auto fx = synth::makeeffect(kind, p);
      ASSERT_NE(fx, nullptr);
      stereo s = in.make();
      run(*fx, s, 4096);
      float peak = 0;
      int subnormal = 0;
      for (int i = 0; i < s.size(); ++i) {
        for (float x : {s.l[static_cast<std::size_t>(i)], s.r[static_cast<std::size_t>(i)]}) {
          ASSERT_TRUE(std::isfinite(x)) << "frame " << i;
          peak = std::max(peak, std::fabs(x));
          subnormal += std::fpclassify(x) == FP_SUBNORMAL;
        }
      }
      // The gains are bounded (the largest is the compressor's +40 dB of makeup on a
      // quiet input, which full scale never sees); nothing may run away.
      EXPECT_LT(peak, 200.0f);
      EXPECT_EQ(subnormal, 0);
      // Silence after a burst: the tail dies away. Only a long delay at high
      // feedback may still be heard after 12 s, and then well below its start.
      if (in.make == burstthensilence) {
        float early = 0, last = 0;
        for (int i = rate; i < 2 * rate; ++i)
          early = std::max(early, std::fabs(s.l[static_cast<std::size_t>(i)]));
        for (int i = s.size() - rate; i < s.size(); ++i)
          last = std::max(last, std::fabs(s.l[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(last < 1e-6f || last < 0.3f * early) << early << " then " << last;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(everykind, effectrobustness, ::testing::ValuesIn(allkinds),
                         [](const ::testing::TestParamInfo<effectkind>& info) {
                           return std::string(kindname[static_cast<int>(info.param)]);
                         });

// An effect made from the song's parameters changes the test signal, and each step
// of strength changes it further, up to the slider's end at 130.
TEST(effectmaking, everykindfromthesongsparameters) {
  const stereo dry = testsignal(2 * rate);
  for (effectkind kind : allkinds) {
    SCOPED_TRACE(kindname[static_cast<int>(kind)]);
    std::vector<stereo> outs;
    for (double v : {6.0, 50.0, 100.0, 130.0}) {
      SCOPED_TRACE(v);
      auto fx = synth::makeeffect(kind, songeffect::params(kind, v));
      ASSERT_NE(fx, nullptr);
      stereo s = dry;
      run(*fx, s);
      double change = 0, level = 0;
      for (int i = 0; i < s.size(); ++i) {
        const double d = s.l[static_cast<std::size_t>(i)] - dry.l[static_cast<std::size_t>(i)];
        change += d * d;
        level += double(dry.l[static_cast<std::size_t>(i)]) * dry.l[static_cast<std::size_t>(i)];
      }
      EXPECT_GT(change / level, 1e-3) << "the effect is heard";
      for (const stereo& o : outs) EXPECT_FALSE(o == s) << "a stronger setting sounds different";
      outs.push_back(std::move(s));
    }
  }
}

TEST(effectmaking, kindoutsidethesevengivesnoeffect) {
  const std::vector<double> p = {1, 2, 3};
  EXPECT_EQ(synth::makeeffect(static_cast<effectkind>(7), p), nullptr);
  EXPECT_EQ(synth::makeeffect(static_cast<effectkind>(-1), p), nullptr);
}

// Missing positions and NaN positions both take the kind's default, so an effect
// made with fewer parameters sounds exactly like one given the defaults.
TEST(effectmaking, missingandnanparameterstakethedefaults) {
  struct row {
    effectkind kind;
    std::vector<double> defaults;  // as documented beside the kind
  };
  const row rows[] = {
      {effectkind::delay, {150, 0.1, 0}},          {effectkind::chorus, {20, 0.2, 4, 35}},
      {effectkind::reverb, {0.7, 0.65, 0.8, 0.3}}, {effectkind::distortion, {-60, 18, 2400, 1}},
      {effectkind::lowboost, {3000, 1, 7}},        {effectkind::compressor, {0.7, 50, 20, 20, -6, 0.5}},
      {effectkind::highpass, {0.5, 0.9}},
  };
  const stereo dry = testsignal(rate);
  for (const row& c : rows) {
    SCOPED_TRACE(kindname[static_cast<int>(c.kind)]);
    stereo want = dry;
    run(*synth::makeeffect(c.kind, c.defaults), want);
    for (std::size_t given = 0; given < c.defaults.size(); ++given) {
      SCOPED_TRACE(given);
      std::vector<double> part(c.defaults.begin(), c.defaults.begin() + static_cast<long>(given));
      stereo a = dry;
      run(*synth::makeeffect(c.kind, part), a);
      EXPECT_TRUE(a == want) << "first " << given << " given";
      std::vector<double> withnan = c.defaults;
      withnan[given] = nan;
      stereo b = dry;
      run(*synth::makeeffect(c.kind, withnan), b);
      EXPECT_TRUE(b == want) << "NaN at " << given;
    }
  }
}

// reset() clears every tail, and an effect after reset() renders exactly what a
// freshly made one does.
TEST(effectreset, clearsthetailsandrestartsclean) {
  const stereo signal = testsignal(rate);
  for (effectkind kind : allkinds) {
    for (double v : {6.0, 130.0}) {
      SCOPED_TRACE(kindname[static_cast<int>(kind)]);
      SCOPED_TRACE(v);
      const auto p = songeffect::params(kind, v);
      auto used = synth::makeeffect(kind, p);
      stereo warm = signal;
      run(*used, warm);
      used->reset();
      stereo silence(rate / 2);
      run(*used, silence);
      EXPECT_TRUE(silence == stereo(rate / 2)) << "silence after reset stays silent";
      used->reset();
      stereo again = signal;
      run(*used, again, 300);
      stereo fresh = signal;
      run(*synth::makeeffect(kind, p), fresh, 300);
      EXPECT_TRUE(again == fresh);
    }
  }
}

// Processing in blocks of any size gives the same result as one long block.
TEST(effectblocks, blocksizedoesnotchangetheoutput) {
  const stereo signal = testsignal(rate);
  for (effectkind kind : allkinds) {
    SCOPED_TRACE(kindname[static_cast<int>(kind)]);
    const auto p = songeffect::params(kind, 75);
    stereo whole = signal;
    run(*synth::makeeffect(kind, p), whole, whole.size());
    for (int block : {1, 7, 64, 2048, 8192}) {
      SCOPED_TRACE(block);
      stereo pieces = signal;
      auto fx = synth::makeeffect(kind, p);
      fx->process(pieces.l.data(), pieces.r.data(), 0);  // an empty block does nothing
      run(*fx, pieces, block);
      // The chorus puts its sway oscillators back on the unit circle once a block,
      // so its output may differ by rounding.
      for (int i = 0; i < signal.size(); ++i) {
        ASSERT_NEAR(pieces.l[static_cast<std::size_t>(i)], whole.l[static_cast<std::size_t>(i)], 1e-5) << i;
        ASSERT_NEAR(pieces.r[static_cast<std::size_t>(i)], whole.r[static_cast<std::size_t>(i)], 1e-5) << i;
      }
    }
  }
}

}  // namespace
