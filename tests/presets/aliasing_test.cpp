// High notes stay clean: no melodic preset folds a partial back below half the sample rate.
// Every partial of an FM voice lies at a multiple of half the note's frequency (multiples of
// 0 to 15, one half for 0), give or take its operators' few cents of detune, so whatever
// stands above the floor elsewhere in the spectrum is a fold-over spur.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

#include "synth/engine/fft.h"
#include "synth/preset.h"
#include "tests/presets/banksupport.h"

namespace {

constexpr double rate = 44100.0;
constexpr std::size_t size = 16384;

// The strongest spectral line away from every multiple of f / 2, in dB against the strongest
// line of all. A four-term Blackman-Harris window keeps leakage far below the -60 dB that
// counts, 0.3 s into the note (past the attack, before most decays).
struct spur {
  double db = -300.0;  // against the strongest line
  double hz = 0.0;
};

spur worstspur(const std::vector<float>& x, double f) {
  std::vector<std::complex<double>> data(size);
  const std::size_t from = std::size_t(0.3 * rate);
  for (std::size_t i = 0; i < size; ++i) {
    const double t = 2.0 * std::numbers::pi * double(i) / double(size - 1);
    const double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    data[i] = from + i < x.size() ? double(x[from + i]) * w : 0.0;
  }
  synth::engine::fft(data, false);
  const double binhz = rate / double(size);
  double strongest = 0.0, worst = 0.0, worsthz = 0.0;
  for (std::size_t k = 1; k < size / 2; ++k) {
    const double hz = double(k) * binhz, p = std::norm(data[k]);
    strongest = std::max(strongest, p);
    const double half = f / 2.0, nearest = std::round(hz / half) * half;
    const double slack = std::max(30.0, 0.01 * hz);  // window width, detune and vibrato
    if (hz > 30.0 && std::fabs(hz - nearest) > slack && p > worst) {
      worst = p;
      worsthz = hz;
    }
  }
  if (strongest <= 0.0) return {};
  return {10.0 * std::log10(std::max(worst, 1e-30) / strongest), worsthz};
}

bool melodicfm(const std::string& key) {
  if (synth::findpreset(key).kind != synth::sourcekind::fm) return false;
  if (key.starts_with("fm.se.")) return false;                        // sound effects are noise by design
  if (key.starts_with("gm.")) return std::stoi(key.substr(3)) < 112;  // percussive and effects
  return true;
}

TEST(bankaliasing, melodicpresetshavenospuraboveminus60dbupToc8) {
  int checked = 0;
  for (const std::string& key : banktest::melodickeys()) {
    if (!melodicfm(key)) continue;
    for (int pitch : {96, 108}) {  // C7 and C8
      SCOPED_TRACE(key + " at " + std::to_string(pitch));
      // The operators alone: a noise layer is noise on purpose, not a folded partial.
      synth::preset quiet = synth::findpreset(key);
      quiet.breath = 0.0;
      synth::registerpreset("test.alias", quiet);
      const synth::renderednote n = synth::rendernote("test.alias", pitch, 0.8, 0.1);
      const double f = 440.0 * std::exp2((pitch - 69) / 12.0);
      const spur s = worstspur(n.mid(), f);
      EXPECT_LT(s.db, -60.0) << "at " << s.hz << " Hz";
      ++checked;
    }
  }
  EXPECT_GT(checked, 400);
}

}  // namespace
