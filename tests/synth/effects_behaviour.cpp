// Each effect kind changes a test signal the way its name says, with the parameter
// meanings documented beside the kind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "synth/effect.h"
#include "synth/effects/chorus.h"
#include "synth/effects/compressor.h"
#include "synth/effects/delay.h"
#include "synth/effects/distortion.h"
#include "synth/effects/highpass.h"
#include "synth/effects/lowboost.h"
#include "synth/effects/reverb.h"
#include "tests/synth/songeffect.h"

namespace {

using synth::effect;
using synth::effectkind;
constexpr int rate = 44100;
constexpr double pi = 3.14159265358979323846;

struct stereo {
  std::vector<float> l, r;
  explicit stereo(int n) : l(static_cast<std::size_t>(n), 0.0f), r(static_cast<std::size_t>(n), 0.0f) {}
  int size() const { return static_cast<int>(l.size()); }
};

std::unique_ptr<effect> make(effectkind kind, const std::vector<double>& p) {
  return synth::makeeffect(kind, p);
}

// Runs the whole signal through in blocks of 512 frames, as the engine would.
void run(effect& fx, stereo& s, int block = 512) {
  for (int i = 0; i < s.size(); i += block) {
    fx.process(s.l.data() + i, s.r.data() + i, std::min(block, s.size() - i));
  }
}

stereo sine(double hz, double amplitude, double seconds) {
  stereo s(static_cast<int>(seconds * rate));
  for (int i = 0; i < s.size(); ++i) {
    s.l[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)] =
        static_cast<float>(amplitude * std::sin(2 * pi * hz * i / rate));
  }
  return s;
}

double rms(const std::vector<float>& x, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i)
    sum += double(x[static_cast<std::size_t>(i)]) * x[static_cast<std::size_t>(i)];
  return std::sqrt(sum / std::max(1, to - from));
}

double db(double ratio) { return 20.0 * std::log10(ratio); }

// Amplitude of the component at hz over [from, to) (a whole number of cycles).
double amplitudeat(const std::vector<float>& x, double hz, int from, int to) {
  double re = 0, im = 0;
  for (int i = from; i < to; ++i) {
    const double ph = 2 * pi * hz * i / rate;
    re += x[static_cast<std::size_t>(i)] * std::cos(ph);
    im += x[static_cast<std::size_t>(i)] * std::sin(ph);
  }
  return 2.0 * std::sqrt(re * re + im * im) / (to - from);
}

// Steady-state gain in dB of the left channel for a sine at hz.
double gainat(effect& fx, double hz, double amplitude = 0.1) {
  fx.reset();
  stereo s = sine(hz, amplitude, 0.6);
  run(fx, s);
  return db(rms(s.l, rate / 3, s.size()) / (amplitude / std::sqrt(2.0)));
}

TEST(effectdelay, echoesfollowthedocumenteddecay) {
  struct row {
    double ms, feedback;
  };
  const row rows[] = {{18, 0.1}, {150, 0.1}, {390, 0.1}, {100, 0.5}, {25, 0.95}};
  for (const row& c : rows) {
    SCOPED_TRACE(c.ms);
    SCOPED_TRACE(c.feedback);
    const std::vector<double> p = {c.ms, c.feedback, 0};
    auto fx = make(effectkind::delay, p);
    const int d = static_cast<int>(std::lround(c.ms * rate / 1000.0));
    stereo s(4 * d + 10);
    s.l[0] = 1.0f;
    s.r[0] = -0.5f;
    run(*fx, s, 333);
    EXPECT_FLOAT_EQ(s.l[0], 1.0f);
    for (int n = 1; n <= 4; ++n) {
      const double want = synth::fx::stereodelay::echolevel * std::pow(c.feedback, n - 1);
      EXPECT_NEAR(s.l[static_cast<std::size_t>(n * d)], want, 1e-5) << "echo " << n;
      EXPECT_NEAR(s.r[static_cast<std::size_t>(n * d)], -0.5 * want, 1e-5) << "echo " << n;
    }
    // Nothing between the echoes.
    for (int i = 1; i < s.size(); ++i) {
      if (i % d == 0) continue;
      ASSERT_EQ(s.l[static_cast<std::size_t>(i)], 0.0f) << "frame " << i;
    }
  }
}

TEST(effectdelay, pingpongalternatessides) {
  const std::vector<double> p = {50, 0.5, 1};
  auto fx = make(effectkind::delay, p);
  const int d = static_cast<int>(std::lround(50 * rate / 1000.0));
  stereo s(4 * d + 1);
  s.l[0] = 1.0f;  // left only: the echoes carry half of it, the mono sum
  run(*fx, s);
  const float e = synth::fx::stereodelay::echolevel;
  EXPECT_NEAR(s.l[static_cast<std::size_t>(d)], 0.5f * e, 1e-6);
  EXPECT_NEAR(s.r[static_cast<std::size_t>(d)], 0.0f, 1e-6);
  EXPECT_NEAR(s.l[static_cast<std::size_t>(2 * d)], 0.0f, 1e-6);
  EXPECT_NEAR(s.r[static_cast<std::size_t>(2 * d)], 0.25f * e, 1e-6);
  EXPECT_NEAR(s.l[static_cast<std::size_t>(3 * d)], 0.125f * e, 1e-6);
  EXPECT_NEAR(s.r[static_cast<std::size_t>(3 * d)], 0.0f, 1e-6);
}

TEST(effectdelay, strengthsetstheechotime) {
  for (double v : {6.0, 50.0, 130.0}) {
    SCOPED_TRACE(v);
    synth::fx::stereodelay fx(synth::fx::delaysettings::fromparams(songeffect::params(effectkind::delay, v)));
    EXPECT_EQ(fx.delaysamples(), std::lround(3 * v * rate / 1000.0));
  }
}

// The short-time level of a steady sine through the chorus rises and falls as the
// copies drift in and out of phase with it; more mix, more movement.
TEST(effectchorus, modulatesandwidens) {
  double lastswing = 0;
  for (double mix : {0.0, 13.0, 40.0, 75.0}) {
    SCOPED_TRACE(mix);
    const std::vector<double> p = {20, 0.2, 4, mix};
    auto fx = make(effectkind::chorus, p);
    stereo s = sine(1000, 0.3, 5.5);  // one full sway cycle after the first 0.5 s
    run(*fx, s);
    double lo = 1e9, hi = 0;
    const int win = rate / 50;  // 20 ms: 20 cycles of the tone
    for (int i = rate / 2; i + win <= s.size(); i += win) {
      const double r = rms(s.l, i, i + win);
      lo = std::min(lo, r);
      hi = std::max(hi, r);
    }
    const double swing = db(hi / lo);
    double diff = 0;
    for (int i = rate / 2; i < s.size(); ++i) {
      const double d = s.l[static_cast<std::size_t>(i)] - s.r[static_cast<std::size_t>(i)];
      diff += d * d;
    }
    diff = std::sqrt(diff / (s.size() - rate / 2)) / rms(s.l, rate / 2, s.size());
    if (mix == 0) {
      EXPECT_LT(swing, 0.01);
      EXPECT_LT(diff, 1e-6);
    } else {
      EXPECT_GT(swing, 1.0);
      EXPECT_GT(swing, lastswing);
      EXPECT_GT(diff, 0.05) << "left and right must differ";
    }
    lastswing = swing;
  }
}

TEST(effectchorus, keepsthelevelofnoise) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-0.5f, 0.5f);
  for (double v : {6.0, 50.0, 130.0}) {
    SCOPED_TRACE(v);
    auto fx = make(effectkind::chorus, songeffect::params(effectkind::chorus, v));
    stereo s(2 * rate);
    for (int i = 0; i < s.size(); ++i)
      s.l[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)] = u(rng);
    const double in = rms(s.l, rate / 2, s.size());
    run(*fx, s);
    EXPECT_NEAR(db(rms(s.l, rate / 2, s.size()) / in), 0.0, 1.0);
  }
}

// After an impulse the reverb rings on well past 0.2 s and dies away at about the
// documented decay time.
TEST(effectreverb, impulseleavesadecayingtail) {
  for (double v : {6.0, 50.0, 100.0, 130.0}) {
    SCOPED_TRACE(v);
    const auto p = songeffect::params(effectkind::reverb, v);
    const auto settings = synth::fx::reverbsettings::fromparams(p);
    auto fx = make(effectkind::reverb, p);
    stereo s(6 * rate);
    s.l[0] = s.r[0] = 1.0f;
    run(*fx, s);
    // Energy in 50 ms windows from 0.2 s on: present, and falling window to window
    // once the tail has built up.
    std::vector<double> level;
    for (int i = rate / 5; i + rate / 20 <= s.size(); i += rate / 20)
      level.push_back(rms(s.l, i, i + rate / 20));
    EXPECT_GT(db(level[1]), -80.0) << "tail at 0.25 s";
    int falls = 0;
    for (std::size_t i = 1; i < 20; ++i) falls += level[i] < level[i - 1];
    EXPECT_GE(falls, 17);
    // Decay time from the slope between 0.3 s and the window 30 dB further down.
    const double start = db(level[2]);
    std::size_t k = 2;
    while (k < level.size() && db(level[k]) > start - 30) ++k;
    ASSERT_LT(k, level.size());
    const double seconds30 = (k - 2) * 0.05;
    const double t60 = 2 * seconds30;
    EXPECT_NEAR(t60, settings.decayseconds(), 0.25 * settings.decayseconds());
  }
}

TEST(effectreverb, widthsetsthedifferenceofthesides) {
  for (double width : {0.0, 0.8, 1.0}) {
    SCOPED_TRACE(width);
    const std::vector<double> p = {0.7, 0.6, width, 0.3};
    auto fx = make(effectkind::reverb, p);
    stereo s(rate);
    s.l[0] = s.r[0] = 1.0f;
    run(*fx, s);
    double ll = 0, rr = 0, lr = 0;
    for (int i = 1; i < s.size(); ++i) {
      ll += double(s.l[static_cast<std::size_t>(i)]) * s.l[static_cast<std::size_t>(i)];
      rr += double(s.r[static_cast<std::size_t>(i)]) * s.r[static_cast<std::size_t>(i)];
      lr += double(s.l[static_cast<std::size_t>(i)]) * s.r[static_cast<std::size_t>(i)];
    }
    const double correlation = lr / std::sqrt(ll * rr);
    if (width == 0.0) {
      EXPECT_GT(correlation, 0.9999);
    } else {
      EXPECT_LT(std::fabs(correlation), width == 1.0 ? 0.3 : 0.6);
    }
  }
}

// Total harmonic distortion (harmonics 2 to 15 against the fundamental) of a sine at
// f0 with 400 samples per cycle, so every harmonic falls on a bin and stays under
// the tone corner; also returns the output level in dB against the input.
std::pair<double, double> thdof(effect& fx, double amplitude) {
  const double f0 = 110.25;
  fx.reset();
  stereo s = sine(f0, amplitude, 1.2);
  run(fx, s);
  const int from = rate / 5, to = from + rate;
  const double fundamental = amplitudeat(s.l, f0, from, to);
  double harmonics = 0;
  for (int k = 2; k <= 15; ++k) harmonics += std::pow(amplitudeat(s.l, k * f0, from, to), 2);
  return {std::sqrt(harmonics) / fundamental, db(rms(s.l, from, to) / (amplitude / std::sqrt(2.0)))};
}

TEST(effectdistortion, harmonicsgrowwithstrength) {
  double lastthd = 0;
  for (double v : {6.0, 25.0, 50.0, 100.0, 130.0}) {
    SCOPED_TRACE(v);
    auto fx = make(effectkind::distortion, songeffect::params(effectkind::distortion, v));
    // A -24 dBFS sine: still short of a square at the hardest drive, so its
    // distortion keeps growing all the way.
    const double thd = thdof(*fx, 0.0625).first;
    EXPECT_GT(thd, 1.2 * lastthd);
    lastthd = thd;
    // At -12 dBFS even the lightest setting adds audible harmonics, and the level
    // stays about that of the input whatever the drive.
    const auto [loudthd, level] = thdof(*fx, 0.25);
    EXPECT_GT(loudthd, 0.01);
    EXPECT_NEAR(level, 0.0, 3.5);
  }
}

// A light drive leaves the song's highs nearly alone; a hard one tames them.
TEST(effectdistortion, tonecuttracksthedrive) {
  const auto light = synth::fx::distortionsettings::fromparams(songeffect::params(effectkind::distortion, 6));
  const auto hard =
      synth::fx::distortionsettings::fromparams(songeffect::params(effectkind::distortion, 130));
  EXPECT_LT(light.tonecutdb(), 3.0);
  EXPECT_GT(hard.tonecutdb(), 15.0);
  auto fx = make(effectkind::distortion, songeffect::params(effectkind::distortion, 6));
  // Averaging over each step is itself a gentle top-octave roll-off, cos(pi f / rate).
  const double averaging = db(std::cos(pi * 10000 / rate));
  EXPECT_NEAR(gainat(*fx, 10000, 0.01) - gainat(*fx, 200, 0.01), averaging - light.tonecutdb(), 0.3);
}

// The curve's antiderivative keeps the harmonics a hard drive makes past the top of
// the band from folding back between the true harmonics.
TEST(effectdistortion, littlealiasingathighdrive) {
  const double f0 = 2205;  // 20 samples per cycle
  auto fx = make(effectkind::distortion, songeffect::params(effectkind::distortion, 130));
  stereo s = sine(f0, 0.25, 1.2);
  run(*fx, s);
  const int from = rate / 5, to = from + rate;
  const double fundamental = amplitudeat(s.l, f0, from, to);
  double worst = 0;
  // Bins halfway between harmonics are where folded components of a 2205 Hz tone land.
  for (int k = 0; k < 10; ++k) worst = std::max(worst, amplitudeat(s.l, (k + 0.5) * f0, from, to));
  EXPECT_LT(db(worst / fundamental), -40.0);
}

TEST(effectlowboost, liftsthelowsoverthehighs) {
  for (double v : {6.0, 50.0, 100.0, 130.0}) {
    SCOPED_TRACE(v);
    const auto p = songeffect::params(effectkind::lowboost, v);
    auto fx = make(effectkind::lowboost, p);
    const double boost = p[2];
    const double low = gainat(*fx, 60), mid = gainat(*fx, 1000), high = gainat(*fx, 5000);
    EXPECT_NEAR(low - high, boost, 0.4);
    EXPECT_NEAR(high, -boost / 2, 0.1) << "trim";
    EXPECT_NEAR(mid, high, 0.1) << "the boost has ended by 1 kHz";
    EXPECT_NEAR(gainat(*fx, 3000.0 / 16), high + boost / 2, 0.2) << "half-way four octaves under 3000 Hz";
  }
}

TEST(effectcompressor, loudsignalsarepulleddowntowardthepivot) {
  double lastspread = 0;
  for (double v : {6.0, 50.0, 100.0, 130.0}) {
    SCOPED_TRACE(v);
    auto fx = make(effectkind::compressor, songeffect::params(effectkind::compressor, v));
    const double loud = gainat(*fx, 500, 0.5);                    // -9 dBFS mean power
    const double quiet = gainat(*fx, 500, 0.01);                  // -43 dBFS
    const double pivot = gainat(*fx, 500, 0.1 * std::sqrt(2.0));  // -20 dBFS
    const double spread = quiet - loud;
    EXPECT_GT(spread, v == 6.0 ? 1.5 : lastspread + 1.0);
    EXPECT_NEAR(pivot, 0.0, 0.5) << "the pivot level passes unchanged";
    lastspread = spread;
  }
}

// After a step up in level the extra gain dies away within about the attack time,
// and after a step down the missing gain comes back within about the release time
// (plus a few ms for the level detector).
TEST(effectcompressor, attackandreleasesetthetimes) {
  struct row {
    double attackms, releasems;
  };
  const row rows[] = {{20, 50}, {50, 20}, {5, 200}, {100, 100}};
  for (const row& c : rows) {
    SCOPED_TRACE(c.attackms);
    SCOPED_TRACE(c.releasems);
    const std::vector<double> p = {1.0, c.releasems, c.attackms, 20, -6, 0.9};  // all compressed
    auto fx = make(effectkind::compressor, p);
    // 1 s quiet, 1 s loud, 1 s quiet; a 1 kHz tone throughout.
    stereo s(3 * rate);
    for (int i = 0; i < s.size(); ++i) {
      const double a = (i >= rate && i < 2 * rate) ? 0.5 : 0.02;
      s.l[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)] =
          static_cast<float>(a * std::sin(2 * pi * 1000 * i / rate));
    }
    const stereo in = s;
    run(*fx, s);
    // Gain in dB over the 2 ms (two whole cycles) from t seconds.
    auto gain = [&](double t) {
      const int i = static_cast<int>(std::lround(t * rate));
      return db(rms(s.l, i, i + rate / 500) / rms(in.l, i, i + rate / 500));
    };
    const double loud = gain(1.95), quiet = gain(0.95);
    // Time after a step at t0 until the gain is within 1/e of its distance at the step.
    auto settle = [&](double t0, double steady) {
      const double first = gain(t0) - steady;
      for (int ms = 0; ms < 900; ++ms) {
        if (std::fabs(gain(t0 + ms / 1000.0) - steady) < std::fabs(first) / std::exp(1.0)) return ms + 1.0;
      }
      return 1e9;
    };
    EXPECT_GT(gain(1.0) - loud, 8.0) << "the onset passes before the attack";
    EXPECT_LT(gain(2.0) - quiet, -8.0) << "the end is held down until the release";
    const double attack = settle(1.0, loud), release = settle(2.0, quiet);
    EXPECT_GT(attack, 0.8 * c.attackms);
    EXPECT_LT(attack, 1.1 * c.attackms + 5);
    EXPECT_GT(release, 0.8 * c.releasems);
    EXPECT_LT(release, 1.1 * c.releasems + 15);
  }
}

TEST(effectcompressor, fullscaleinputstaysunderfullscale) {
  auto fx = make(effectkind::compressor, songeffect::params(effectkind::compressor, 130));
  stereo s(rate);
  for (int i = 0; i < s.size(); ++i) {
    const float x = (i / 2000) % 2 ? 1.0f : -1.0f;  // full-scale square bursts after silence
    s.l[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)] = (i % 20000) < 2000 ? x : 0.0f;
  }
  run(*fx, s);
  for (int i = 0; i < s.size(); ++i) ASSERT_LT(std::fabs(s.l[static_cast<std::size_t>(i)]), 1.0f) << i;
}

TEST(effecthighpass, cornerfollowsthecontrol) {
  double lastcorner = 0;
  for (double v : {6.0, 30.0, 50.0, 100.0, 130.0}) {
    SCOPED_TRACE(v);
    const auto p = songeffect::params(effectkind::highpass, v);
    auto fx = make(effectkind::highpass, p);
    const double corner = synth::fx::highpasssettings::fromparams(p).cornerhz();
    EXPECT_GT(corner, lastcorner);
    // Two octaves under the corner the two poles take off about 24 dB; an octave
    // over it the signal passes.
    EXPECT_LT(gainat(*fx, corner / 4), -20.0);
    EXPECT_NEAR(gainat(*fx, corner * 2), 0.5, 0.7);
    if (corner > 100) {
      EXPECT_LT(gainat(*fx, 50), -12.0) << "50 Hz is cut";
    }
    if (corner < 2000) {
      EXPECT_NEAR(gainat(*fx, 5000), 0.0, 0.5) << "5 kHz passes";
    }
    lastcorner = corner;
  }
  // The documented corners: there a two-pole high-pass passes Q, here 0.9 (-0.9 dB).
  struct row {
    double control, cornerhz;
  };
  for (const row& c :
       {row{0.06, 49.0}, row{0.5, 226.3}, row{1.0, 1280.0}, row{1.3, 3620.0}, row{1.6, 10240.0}}) {
    SCOPED_TRACE(c.control);
    const std::vector<double> p = {c.control, 0.9};
    auto fx = make(effectkind::highpass, p);
    EXPECT_NEAR(gainat(*fx, c.cornerhz), db(0.9), 0.15);
  }
  auto top = make(effectkind::highpass, songeffect::params(effectkind::highpass, 130));
  EXPECT_GT(gainat(*top, 5000), -1.0) << "5 kHz still passes at full strength";
}

}  // namespace
