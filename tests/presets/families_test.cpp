// Families sound like themselves, checked by measurements on rendered notes: where the energy
// lies, how the level moves while a note is held, whether the partials are harmonic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "tests/presets/banksupport.h"

namespace {

using namespace banktest;

std::vector<std::string> range(const char* prefix, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double centroidat(const std::string& key, int pitch) {
  const auto n = synth::rendernote(key, pitch, melodichold);
  return synth::spectralcentroid(synth::powerspectrum(n.mid(), 0.0, melodichold));
}

// dB of the held note over [a, b) seconds.
double heldlevel(const synth::renderednote& n, double a, double b) {
  return synth::decibels(synth::rmslevel(n.mid(), a, b));
}

TEST(presetfamilies, basseskeeptheirenergybelowtheleadsatc2) {
  const auto basses = join({range("gm.", 32, 39), range("fm.bass.", 1, 54)});
  const auto leads = join({range("gm.", 80, 87), range("fm.lead.", 1, 7), range("fm.lead.", 14, 42)});
  std::vector<double> b, l;
  for (const auto& k : basses) b.push_back(centroidat(k, 36));
  for (const auto& k : leads) l.push_back(centroidat(k, 36));
  const double leadmedian = median(l);
  EXPECT_LT(median(b), 0.6 * leadmedian)
      << "bass median " << median(b) << " Hz, lead median " << leadmedian << " Hz";
  for (std::size_t i = 0; i < 8; ++i) EXPECT_LT(b[i], leadmedian) << basses[i] << " " << b[i] << " Hz";
}

// Struck and plucked sounds fall while the key is held; bowed, blown and held electronic
// sounds keep their level once they have spoken. Two seconds, so that bells have time to fall
// and the slow beating of detuned pairs evens out.
TEST(presetfamilies, pluckedpresetsdecayandsustainedpresetshold) {
  constexpr double hold = 2.0;
  const auto plucked =
      join({range("gm.", 0, 15), range("gm.", 24, 28), range("gm.", 32, 37), range("gm.", 45, 47),
            range("gm.", 104, 108), range("gm.", 112, 118), range("fm.piano.", 1, 20),
            range("fm.bell.", 1, 18), range("fm.world.", 1, 7), range("fm.guitar.", 1, 4)});
  for (const auto& k : plucked) {
    const auto n = synth::rendernote(k, 60, hold);
    EXPECT_LT(heldlevel(n, 1.5, 2.0), heldlevel(n, 0.0, 0.3) - 6.0) << k << " does not decay";
  }
  const auto sustained =
      join({range("gm.", 16, 23), range("gm.", 40, 44), range("gm.", 48, 54), range("gm.", 56, 79),
            range("gm.", 88, 95), range("fm.brass.", 1, 20), range("fm.wind.", 1, 8),
            range("fm.strings.", 1, 10), range("fm.strings.", 12, 25), range("fm.lead.", 8, 13)});
  for (const auto& k : sustained) {
    const auto n = synth::rendernote(k, 60, hold);
    EXPECT_GT(heldlevel(n, 1.0, 2.0), heldlevel(n, 0.5, 1.0) - 3.0) << k << " does not sustain";
  }
}

// Bells and metal ring with partials that do not fall on the harmonics of the lowest one;
// strings, winds and organs do.
TEST(presetfamilies, bellsareinharmonicandwindsandstringsharmonic) {
  auto inharmonicity = [](const std::string& key) {
    const auto n = synth::rendernote(key, 60, melodichold);
    return synth::inharmonicity(synth::spectralpeaks(synth::powerspectrum(n.mid(), 0.05, 0.5), 8, 40.0));
  };
  const auto bells = join({{"gm.9", "gm.14", "gm.98", "gm.112", "gm.113"},
                           range("fm.bell.", 1, 5),
                           {"fm.bell.8", "fm.bell.10", "fm.bell.11", "fm.bell.12", "fm.bell.13", "fm.bell.14",
                            "fm.bell.15", "fm.bell.18"}});
  for (const auto& k : bells) EXPECT_GT(inharmonicity(k), 0.1) << k;
  const auto harmonic = join({range("gm.", 16, 19),
                              range("gm.", 40, 42),
                              range("gm.", 56, 58),
                              range("gm.", 64, 66),
                              {"gm.0", "gm.24", "gm.33", "gm.71", "gm.73"}});
  for (const auto& k : harmonic) EXPECT_LT(inharmonicity(k), 0.05) << k;
}

// A high note of a bright preset must not fold its partials back below its fundamental, where
// they growl far from the note (the engine renders at 44.1 kHz, with no oversampling). The
// presets that sound below their note on purpose (a sub-octave, noise) are left out.
TEST(presetfamilies, highnotesfoldlittlebelowthefundamental) {
  const std::vector<std::string> below = {
      "gm.16",  "gm.19",  "gm.101", "gm.116",     "gm.119",     "gm.120",        "gm.121",  "gm.122",
      "gm.125", "gm.126", "gm.127", "fm.lead.13", "fm.lead.35", "fm.strings.10", "fm.se.3", "chip.noise"};
  constexpr int pitch = 84;  // C6, 1047 Hz
  const double f0 = 440.0 * std::exp2((pitch - 69) / 12.0);
  for (const auto& key : melodickeys()) {
    if (std::find(below.begin(), below.end(), key) != below.end()) continue;
    const auto s = synth::powerspectrum(synth::rendernote(key, pitch, 0.5).mid(), 0.05, 0.35);
    double under = 0.0, total = 0.0;
    for (std::size_t k = 1; k < s.power.size(); ++k) {
      total += s.power[k];
      if (double(k) * s.binhz < 0.8 * f0) under += s.power[k];
    }
    EXPECT_LT(10.0 * std::log10(under / total + 1e-30), -25.0) << key;
  }
}

// True when the label, in any case, holds one of the words.
bool mentions(const std::string& label, std::initializer_list<std::string_view> words) {
  std::string low = label;
  for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view w : words)
    if (low.find(w) != std::string::npos) return true;
  return false;
}

TEST(presetfamilies, drumsareshorthatsbrightandbassdrumslow) {
  for (const drum& d : drums()) {
    SCOPED_TRACE(d.key + " " + d.label);
    const auto n = struck(d);
    const auto mid = n.mid();
    const double loudest = synth::decibels(synth::momentarylevel(mid));
    // Cymbals, open hats, rolls and the like are meant to ring on; everything else is gone
    // within half a second.
    const bool rings = mentions(
        d.label, {"cymbal", "crash", "ride", "open", "triangle 1", "bell tree", "swirl", "roll", "whistle l",
                  "guiro long", "vibraslap", "cuica open", "jingle", "bd808", "o1f", "zorpin", "heavy bd"});
    if (!rings) {
      EXPECT_LT(heldlevel(n, 0.45, 0.5), loudest - 40.0) << "still sounding after half a second";
    }
    const double centre = synth::spectralcentroid(synth::powerspectrum(mid, 0.0, 0.25));
    if (mentions(d.label, {"hi-hat", "hihat", "open-hat"})) {
      EXPECT_GT(centre, 5000.0);
    }
    if (mentions(d.label, {"bass drum", "bd", "b.d."})) {
      EXPECT_LT(centre, 150.0);
    }
  }
}

}  // namespace
