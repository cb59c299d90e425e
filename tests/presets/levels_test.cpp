// Loudness across the bank: every note sounds, none clips or carries an offset, every release
// dies away, and the presets are balanced against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/presets/banksupport.h"

namespace {

using namespace banktest;

constexpr double maxtail = 8.0;  // seconds after the release by which every preset is silent

// What every note must be, whatever it sounds like.
void expectsound(const synth::renderednote& n) {
  const auto mid = n.mid();
  EXPECT_FALSE(synth::hasnonfinite(n));
  EXPECT_LT(synth::peaklevel(n), 1.0) << "clips";
  EXPECT_GT(synth::decibels(synth::momentarylevel(mid)), -40.0) << "silent";
  EXPECT_TRUE(n.ended) << "still sounding " << maxtail << " s after the release";
  // A DC offset or a beating far below hearing (two operators at 1 : 1 a few cents apart
  // give one) wastes headroom and thumps at the note's edges.
  EXPECT_LT(synth::decibels(synth::offsetlevel(mid, 0.25)),
            synth::decibels(synth::momentarylevel(mid)) - 20.0);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

TEST(presetlevels, melodicpresetsatc4arebalancedandclean) {
  std::vector<std::pair<std::string, double>> levels;
  for (const auto& key : melodickeys()) {
    SCOPED_TRACE(key);
    const auto n = synth::rendernote(key, 60, melodichold, maxtail);
    expectsound(n);
    levels.push_back({key, synth::decibels(synth::rmslevel(n.mid(), 0.0, melodichold))});
  }
  std::vector<double> db;
  for (const auto& [key, v] : levels) db.push_back(v);
  const double mid = median(db);
  for (const auto& [key, v] : levels) EXPECT_NEAR(v, mid, 10.0) << key << ": RMS over the held second, dBFS";
}

TEST(presetlevels, drumsattheirkitpitchesarebalancedandclean) {
  double loudest = -200.0, quietest = 0.0;
  std::string loud, quiet;
  for (const drum& d : drums()) {
    SCOPED_TRACE(d.key + " " + d.label);
    const auto n = synth::rendernote(d.key, d.pitch, drumhold, maxtail);
    expectsound(n);
    const double db = synth::decibels(synth::momentarylevel(n.mid()));
    if (db > loudest) loudest = db, loud = d.key;
    if (db < quietest) quietest = db, quiet = d.key;
  }
  EXPECT_LE(loudest - quietest, 12.0)
      << loud << " " << loudest << " dB against " << quiet << " " << quietest << " dB";
}

// Velocity scales a note and nothing else, so the balance holds at every slot volume.
TEST(presetlevels, velocityscalesthelevel) {
  for (const char* key : {"gm.0", "fm.bass.1", "gmdrum.38"}) {
    SCOPED_TRACE(key);
    const double full = synth::rmslevel(synth::rendernote(key, 60, 0.5, 2.0, 256).mid(), 0.0, 0.5);
    const double half = synth::rmslevel(synth::rendernote(key, 60, 0.5, 2.0, 128).mid(), 0.0, 0.5);
    EXPECT_NEAR(synth::decibels(half) - synth::decibels(full), -6.02, 0.1);
  }
}

}  // namespace
