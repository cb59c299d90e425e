// Every sound the catalogue and the drum kits name comes from the bank, under the name it is
// listed with.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "synth/fmpatch.h"
#include "synth/preset.h"
#include "tests/presets/banksupport.h"

namespace {

using namespace banktest;

TEST(presetcatalogue, everycataloguerowanddrumhasapreset) {
  int rows = 0;
  for (int row = 0; row < catalogue().listsize; ++row) {
    const std::string& key = catalogue().voice[std::size_t(row)];
    if (key.starts_with("drumkit")) continue;
    ++rows;
    EXPECT_TRUE(synth::haspreset(key)) << "row " << row << " " << key;
  }
  EXPECT_EQ(rows, 363);
  int drumcount = 0;
  for (const drumkitclass& k : kits())
    for (const auto& v : k.voicelist) {
      ++drumcount;
      EXPECT_TRUE(synth::haspreset(v.key())) << v.key();
    }
  EXPECT_EQ(drumcount, 8 + 38 + 61);
}

// A table row out of place would give a row someone else's sound: each bank preset carries the
// name its catalogue row or its kit-2 and kit-3 drum shows.
TEST(presetcatalogue, presetsarenamedasthecatalogueandthekitslistthem) {
  for (int row = 0; row < catalogue().listsize; ++row) {
    const std::string& key = catalogue().voice[std::size_t(row)];
    if (key.starts_with("drumkit") || key.starts_with("chip.")) continue;  // chip voices are the engine's
    EXPECT_EQ(synth::findpreset(key).name, catalogue().name[std::size_t(row)]) << "row " << row << " " << key;
  }
  for (int t : {1, 2}) {
    const drumkitclass& k = kits()[std::size_t(t)];
    for (std::size_t d = 0; d < std::size_t(k.size); ++d)
      EXPECT_EQ(synth::findpreset(k.voicelist[d].key()).name, k.voicename[d])
          << "kit " << t + 1 << " drum " << d;
  }
}

// The bank holds what the catalogue and the kits use and nothing besides.
TEST(presetcatalogue, bankholdsexactlythekeysinuse) {
  std::set<std::string> used;
  for (const auto& key : catalogue().voice)
    if (!key.starts_with("drumkit")) used.insert(key);
  for (const drumkitclass& k : kits())
    for (const auto& v : k.voicelist) used.insert(v.key());
  std::set<std::string> registered;
  for (const auto& key : synth::presetkeys())
    if (!key.starts_with("test.") && !key.starts_with("audition.")) registered.insert(key);
  EXPECT_EQ(registered, used);
  EXPECT_EQ(used.size(), 128u + 15u + 220u + 38u + 61u);
}

// Presets of one group are different sounds, and so are the General MIDI programs (drums that
// share a patch are tuned apart).
bool samesound(const synth::preset& a, const synth::preset& b) {
  return a.fm == b.fm && a.fixedpitch == b.fixedpitch && a.pitchenv.start == b.pitchenv.start &&
         a.pitchenv.decay == b.pitchenv.decay;
}

TEST(presetcatalogue, nogroupholdsthesamesoundtwice) {
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& key : synth::presetkeys()) {
    const synth::preset& p = synth::findpreset(key);
    if (p.kind != synth::sourcekind::fm) continue;
    groups[key.substr(0, key.rfind('.'))].push_back(key);
  }
  EXPECT_GE(groups.size(), 13u);
  for (const auto& [group, keys] : groups)
    for (std::size_t a = 0; a < keys.size(); ++a)
      for (std::size_t b = a + 1; b < keys.size(); ++b)
        EXPECT_FALSE(samesound(synth::findpreset(keys[a]), synth::findpreset(keys[b])))
            << keys[a] << " and " << keys[b];
}

}  // namespace
