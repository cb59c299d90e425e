// Clicks: the measure tells a step, a corner or a spike from a tone, a buzz or a noise, and no
// note of the bank (melodic presets low and high, every drum of the three kits, the noise
// drums) starts or ends with one.
#include "synth/presets/clicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "tests/presets/banksupport.h"

namespace {

using namespace banktest;

constexpr int rate = 44100;

// Half a second of a 60 Hz sine at 0.5 whose first `silence` samples are zero, starting at
// phase `phase` (a quarter turn: a step to the peak) and rising along a raised cosine over `ramp`
// samples.
std::vector<float> kick(double phase, int silence, int ramp = 0) {
  std::vector<float> x(rate / 2, 0.0f);
  for (std::size_t i = std::size_t(silence); i < x.size(); ++i) {
    const double t = double(i - std::size_t(silence));
    const double rise = t < ramp ? 0.5 - 0.5 * std::cos(std::numbers::pi * (t + 1.0) / (ramp + 1)) : 1.0;
    x[i] = float(0.5 * rise * std::sin(2.0 * std::numbers::pi * (phase + 60.0 * t / rate)));
  }
  return x;
}

// A 65 Hz band-limited sawtooth: a step every period, the corners of a buzz.
std::vector<float> buzz() {
  std::vector<float> x(rate / 2, 0.0f);
  for (std::size_t i = 0; i < x.size(); ++i)
    for (int h = 1; 65.0 * h < rate / 2; ++h)
      x[i] += float(0.3 / h * std::sin(2.0 * std::numbers::pi * 65.0 * h * double(i) / rate));
  return x;
}

// White noise at 0.3 from sample `from` on, rising linearly over `ramp` samples.
std::vector<float> hiss(int from, int ramp) {
  std::vector<float> x(rate / 2, 0.0f);
  std::uint32_t s = 12345u;
  for (std::size_t i = std::size_t(from); i < x.size(); ++i) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    const double rise = ramp > 0 ? std::min(1.0, double(i - std::size_t(from) + 1) / ramp) : 1.0;
    x[i] = float(0.3 * rise * (double(std::int32_t(s)) / 2147483648.0));
  }
  return x;
}

TEST(clickmeasure, countsstepsandspikesbutnottonesornoise) {
  std::vector<float> spiked = kick(0.0, 0);
  spiked[10000] += 0.2f;
  std::vector<float> stepped = kick(0.0, 0);
  for (std::size_t i = 15000; i < stepped.size(); ++i)
    stepped[i] *= 0.3f;  // the level drops between two samples
  struct testcase {
    const char* name;
    std::vector<float> x;
    std::size_t clicks;
  };
  const testcase cases[] = {
      {"a sine rising over 1.5 ms", kick(0.0, 1000, 64), 0},
      {"a sine starting at its peak", kick(0.25, 1000), 1},
      {"a sine starting at zero at full level: a corner", kick(0.0, 1000), 1},
      {"a buzz", buzz(), 0},
      {"a lone spike on a sine", spiked, 1},
      {"a level that drops in one sample", stepped, 1},
      {"noise starting at once", hiss(1000, 0), 0},
      {"noise rising over 64 samples", hiss(1000, 64), 0},
      {"silence", std::vector<float>(rate, 0.0f), 0},
  };
  for (const testcase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(synth::clickevents(c.x).size(), c.clicks);
  }
}

TEST(clickmeasure, placestheeventandratesitperminute) {
  const auto x = kick(0.25, 4410);
  const auto at = synth::clickevents(x);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(double(at[0]), 4410.0, 2.0);
  EXPECT_NEAR(synth::clicksperminute(x), 120.0, 1e-9);  // one in half a second
}

// The first chunk of an FM note used to ramp from silence across its 32 samples while the note
// gain rose linearly over 64: a fast attack bent where each ramp ended.
TEST(clickmeasure, notesofthebankstartandendwithoutclicks) {
  const auto expectclean = [](const synth::renderednote& n) {
    const auto events = synth::clickevents(n.mid());
    EXPECT_TRUE(events.empty()) << events.size() << " clicks, the first at sample "
                                << (events.empty() ? 0 : events[0]);
  };
  for (const auto& key : melodickeys())
    for (int pitch : {36, 48, 60}) {
      SCOPED_TRACE(key + " at " + std::to_string(pitch));
      expectclean(synth::rendernote(key, pitch, drumhold, 3.0));
    }
  for (const drum& d : drums()) {
    SCOPED_TRACE(d.key + " " + d.label + " at " + std::to_string(d.pitch));
    expectclean(struck(d));
  }
}

}  // namespace
