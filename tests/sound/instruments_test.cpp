// What reaches the voices: drum kits with their pitches, filter and volume rules, and the
// filter automation of a pattern's graphs.
#include "soundfixture.h"

namespace {

using namespace soundtest;

class instruments : public soundtestbase {
 protected:
  static void expectkit(const drumkitclass& k, int cutoff, int resonance, int volume) {
    for (std::size_t d = 0; d < k.voicelist.size(); ++d) {
      SCOPED_TRACE(d);
      EXPECT_EQ(k.voicelist[d].filter(), (synth::filtersetting{0, cutoff, resonance}));
      EXPECT_EQ(k.voicelist[d].velocity(), volume);
    }
  }
};

TEST_F(instruments, drumnotesplaythekitsvoicesandpitchesandskipdrumsoutsidethekit) {
  struct kitcase {
    int row;
    std::vector<int> drums;  // played on steps 0, 1, 2, ...
  } cases[] = {
      {firstkitrow, {0, 3, 8, -1, 7, 100}},      // kit 1 has drums 0 to 7
      {firstkitrow + 1, {29, 37, 38, 12}},       // kit 2: 0 to 37
      {firstkitrow + 2, {0, 4, 5, 60, 61, -5}},  // kit 3: 0 to 60
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    startover();
    setslot(0, c.row);
    ASSERT_GT(slot(0).type, 0);
    const drumkitclass& k = kit(slot(0).type - 1);
    std::vector<noteevent> want;
    for (std::size_t i = 0; i < c.drums.size(); ++i) {
      const int d = c.drums[i];
      pattern(0).addnote(int(i), d, 1);
      if (d >= 0 && d < k.size)
        want.push_back({stepsample(double(i)), k.voicelist[std::size_t(d)], k.voicenote[std::size_t(d)], 1});
    }
    offlinerender r;
    const auto out = r.renderbars(1);
    EXPECT_GT(peak(out), 0.01f);
    EXPECT_LT(maxdifference(out, reference(want, stepsample(16))), 1e-5f);
  }
}

// A kit takes its slot's filter and volume only from a note on step 0 of a bar; the kit is
// shared, so it keeps the settings of the slot that applied them last.
TEST_F(instruments, akittakesitsslotsfilterandvolumeonlyatstepzero) {
  setslot(0, firstkitrow);
  setslot(1, firstkitrow);
  slot(0).setfilter(40, 3);
  slot(0).setvolume(100);
  slot(1).setfilter(90, 7);
  slot(1).setvolume(180);
  kit(0).updatefilter(128, 0);
  kit(0).updatevolume(256);
  const int other = newpattern(1);
  place(0, 1, other);
  pattern(0).addnote(4, 2, 1);  // slot 0: not on step 0
  offlinerender r;
  std::vector<float> out;
  r.render(stepsample(8), out);
  expectkit(kit(0), 128, 0, 256);

  pattern(other).addnote(0, 1, 1);  // slot 1 on step 0 of the next bar
  r.render(stepsample(16), out);
  expectkit(kit(0), 90, 7, 180);

  pattern(0).addnote(0, 5, 1);  // slot 0 on step 0 too, on an earlier channel
  r.render(stepsample(16), out);
  expectkit(kit(0), 90, 7, 180);  // channel 1 runs after channel 0 in the same call
}

TEST_F(instruments, automationsendsthegraphvaluesonlyatnotestarts) {
  for (int kitslot : {0, 1}) {
    SCOPED_TRACE(kitslot ? "drum kit" : "voice");
    startover();
    setslot(0, kitslot ? firstkitrow : 0);
    musicphraseclass& p = pattern(0);
    p.recordfilter = 1;
    for (int t = 0; t < musicphraseclass::graphsteps; ++t) {
      p.cutoffgraph[std::size_t(t)] = 10 + 3 * t;
      p.resonancegraph[std::size_t(t)] = t % 10;
      p.volumegraph[std::size_t(t)] = 100 + 5 * t;
    }
    p.addnote(0, 3, 1);
    p.addnote(3, 3, 1);
    p.addnote(6, 3, 1);
    const synth::voice& v = kitslot ? kit(0).voicelist[3] : slot(0).voice;
    offlinerender r;
    std::vector<synth::filtersetting> filters;
    std::vector<int> velocities;
    r.watchsteps([&](std::int64_t) {
      filters.push_back(v.filter());
      velocities.push_back(v.velocity());
    });
    r.renderbars(1);
    ASSERT_EQ(filters.size(), 16u);
    const std::vector<int> want{0, 0, 0, 3, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};  // graph step in force
    for (std::size_t i = 0; i < 16; ++i) {
      SCOPED_TRACE(i);
      const int t = want[i];
      EXPECT_EQ(filters[i], (synth::filtersetting{0, 10 + 3 * t, t % 10}));
      EXPECT_EQ(velocities[i], 100 + 5 * t);
    }
  }
}

// The automated values are what the notes sound with; without recording, each note
// starts with the slot's own settings again.
TEST_F(instruments, notesstartwiththeautomatedorthestoredsettings) {
  musicphraseclass& p = pattern(0);
  p.addnote(0, 60, 1);
  p.addnote(8, 60, 1);
  p.cutoffgraph[8] = 30;
  p.resonancegraph[8] = 6;
  p.volumegraph[8] = 64;
  slot(0).setfilter(100, 2);
  slot(0).setvolume(200);
  auto withsettings = [](int cutoff, int resonance, int volume) {
    synth::voice v = slot(0).voice;
    v.setfilter(0, cutoff, resonance);
    v.setvelocity(volume, true);
    return v;
  };
  for (int record : {0, 1}) {
    SCOPED_TRACE(record);
    control::looptime = 0;
    control::arrange.currentbar = 0;
    control::musicplaying = true;
    slot(0).changefilterto(5, 9, 10);  // left over from automation elsewhere
    p.recordfilter = record;
    offlinerender r;
    const auto out = r.renderbars(1);
    const synth::voice stored = withsettings(100, 2, 200);
    const synth::voice automated = withsettings(30, 6, 64);
    const auto want = reference(
        {{0, record ? withsettings(p.cutoffgraph[0], p.resonancegraph[0], p.volumegraph[0]) : stored, 60, 1},
         {stepsample(8), record ? automated : stored, 60, 1}},
        stepsample(16));
    EXPECT_LT(maxdifference(out, want), 1e-5f);
  }
}

}  // namespace
