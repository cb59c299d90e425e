// Sound quality: no aliasing at high notes, no clicks at note edges, a stable filter.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

// Fraction of the spectrum's energy outside the bins of the expected partials.
double inharmonicfraction(const std::vector<double>& p, std::size_t n, const std::vector<double>& partials) {
  std::vector<bool> expected(p.size(), false);
  for (double hz : partials) {
    const auto centre = std::lround(hz * double(n) / rate);
    for (long k = centre - 8; k <= centre + 8; ++k)
      if (k >= 0 && k < long(p.size())) expected[std::size_t(k)] = true;
  }
  for (std::size_t k = 0; k < 4; ++k) expected[k] = true;  // DC from the window's edges
  double total = 0.0, stray = 0.0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    total += p[k];
    if (!expected[k]) stray += p[k];
  }
  return stray / total;
}

TEST(enginesound, chipwavesatc8havenoaudiblealiasing) {
  const char* keys[] = {"chip.square", "chip.saw",          "chip.pulse",      "chip.triangle",
                        "chip.sine",   "chip.trianglelofi", "chip.wavetable1", "chip.wavetable2",
                        "chip.ramp",   "chip.dualsquare",   "chip.dualsaw"};
  for (const char* key : keys)
    for (int pitch : {108, 103}) {  // C8, and G7 whose harmonics fall elsewhere
      SCOPED_TRACE(std::string(key) + " " + std::to_string(pitch));
      synth::synthesizer s(2048);
      synth::voice v(key);
      s.startnote(v, pitch, 64);
      const auto left = channel(render(s, rate), 0);
      constexpr std::size_t n = 16384;
      const auto p = powerspectrum(left, 8000, n);
      const double f = 440.0 * std::exp2((pitch - 69) / 12.0);
      const double detune = synth::findpreset(key).detune;
      std::vector<double> partials;
      for (double ratio : {std::exp2(-detune / 2400.0), std::exp2(detune / 2400.0)})
        for (int h = 1; h * f * ratio < rate / 2.0; ++h) partials.push_back(h * f * ratio);
      const double db = 10.0 * std::log10(inharmonicfraction(p, n, partials) + 1e-30);
      EXPECT_LT(db, -60.0);
    }
}

// Largest sample-to-sample step at the note's start, release and end, against the largest
// step the steady wave itself takes. A click would add a good part of the note's peak (0.25);
// an attack or fade of a few milliseconds adds well under 1 %.
constexpr float clickmargin = 0.002f;
struct edgesteps {
  float steady, edges;
};

edgesteps measureedges(const std::vector<float>& x, std::size_t start, std::size_t gate) {
  const float steady = maxjump(x, start + 4000, gate - 100);
  float edges =
      std::max(maxjump(x, start > 2 ? start - 2 : 0, start + 400), maxjump(x, gate - 100, x.size()));
  return {steady, edges};
}

TEST(enginesound, noclickatnotestartandend) {
  registertestpresets();
  for (const char* key : {"chip.sine", "test.fmsine", "chip.triangle", "chip.wavetable2"}) {
    SCOPED_TRACE(key);
    synth::synthesizer s(2048);
    synth::voice v(key);
    s.startnote(v, 45, 8);  // 110 Hz for 1 s at 120 bpm
    const auto left = channel(render(s, rate * 2), 0);
    const auto e = measureedges(left, 0, 44100);
    EXPECT_GT(e.steady, 0.0f);
    EXPECT_LE(e.edges, e.steady + clickmargin);
    EXPECT_EQ(s.notecount(), 0) << "the note ended after its release";
  }
}

TEST(enginesound, cutnotesfadeinsteadofclicking) {
  for (bool steal : {false, true}) {
    SCOPED_TRACE(steal ? "stolen" : "all notes off");
    synth::synthesizer s(2048, 1);
    synth::voice v("chip.sine"), quiet("chip.sine");
    quiet.setvelocity(0, false);
    s.startnote(v, 45, 64);
    auto first = channel(render(s, 20000), 0);
    if (steal)
      s.startnote(quiet, 45, 64);  // the silent newcomer takes the only slot
    else
      s.allnotesoff();
    const auto rest = channel(render(s, 2000), 0);
    first.insert(first.end(), rest.begin(), rest.end());
    const float steady = maxjump(first, 5000, 19990);
    EXPECT_LE(maxjump(first, 19990, first.size()), steady + clickmargin);
    EXPECT_EQ(rest.back(), 0.0f);
  }
}

TEST(enginesound, filterisstableandfiniteeverywhere) {
  // Bright sources at low and high notes through every cutoff and every resonance, on to the
  // end of the release, where the filter's input dies away.
  registertestpresets();
  for (const char* key : {"chip.saw", "test.fmbright", "chip.noisesnare"})
    for (int cutoff = -1; cutoff <= 129; ++cutoff)  // one past each end: held to the range
      for (int resonance = -1; resonance <= 10; ++resonance) {
        synth::synthesizer s(2048);
        synth::voice v(key);
        v.setfilter(0, cutoff, resonance);
        for (int pitch : {24, 60, 108}) s.startnote(v, pitch, 1);
        const auto out = render(s, rate / 2, 2048);
        bool ok = true;
        for (float x : out)
          ok = ok && std::isfinite(x) && std::fabs(x) <= 1.0f && std::fpclassify(x) != FP_SUBNORMAL;
        ASSERT_TRUE(ok) << key << " cutoff " << cutoff << " resonance " << resonance;
      }
}

TEST(enginesound, filterdarkensandresonancepeaks) {
  auto amplitudes = [](int cutoff, int resonance) {
    synth::synthesizer s(2048);
    synth::voice v("chip.saw");
    v.setfilter(0, cutoff, resonance);
    s.startnote(v, 45, 32);  // 110 Hz saw
    const auto left = channel(render(s, rate), 0);
    return std::pair{amplitudeat(left, 4000, 16384, 110.0), amplitudeat(left, 4000, 16384, 110.0 * 20)};
  };
  const auto open = amplitudes(128, 0);
  const auto dark = amplitudes(40, 0);  // about 220 Hz
  EXPECT_GT(open.second, 0.01 * open.first);
  EXPECT_LT(dark.second, 0.03 * open.second);  // 12 dB per octave, 3.3 octaves above
  EXPECT_GT(dark.first, 0.5 * open.first);
  // Resonance at a cutoff near the 20th harmonic lifts it above the unresonant filter.
  const int near2200 = int(std::lround(127.0 * std::log(2200.0 / 30.0) / std::log(600.0)));
  EXPECT_GT(amplitudes(near2200, 9).second, 2.0 * amplitudes(near2200, 0).second);
}

TEST(enginesound, openfilterisbitidenticaltonone) {
  std::vector<float> out[2];
  for (int i = 0; i < 2; ++i) {
    synth::synthesizer s(2048);
    synth::voice v("chip.saw");
    if (i == 1) v.setfilter(0, 128, 9);  // open: resonance has nothing to act on
    s.startnote(v, 50, 8);
    out[i] = render(s, rate);
  }
  EXPECT_EQ(out[0], out[1]);
}

TEST(enginesound, outputdoesnotdependonblocksize) {
  registertestpresets();
  std::vector<float> out[3];
  const int blocks[] = {2048, 1, 777};
  for (int i = 0; i < 3; ++i) {
    synth::synthesizer s(2048);
    synth::voice a("test.fmbright"), b("chip.dualsaw"), c("chip.noisebass");
    s.startnote(a, 57, 3);
    s.startnote(b, 64, 5);
    s.startnote(c, 36, 1);
    out[i] = render(s, rate / 2, blocks[i]);
  }
  EXPECT_EQ(out[0], out[1]);
  EXPECT_EQ(out[0], out[2]);
}

}  // namespace
