#pragma once
// Songs for the export tests, built in code as song records: slots by catalogue row,
// patterns as (step, pitch, length) notes, bars as cells. The song state is back at
// start-up around every test, so the catalogue and the kits are as the program has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "files/songrecord.h"
#include "model/control.h"
#include "model/randomsource.h"

namespace exporttest {

constexpr int simplekit = 363;  // "Simple Drumkit", 8 drums
constexpr int tolvarkit = 364;  // 38 drums
constexpr int midikit = 365;    // "Midi Drumkit", 61 drums

struct note {
  int step;
  int pitch;  // a drum number for a kit slot
  int length;
};

inline int row(std::string_view name) { return control::voicelist.getvoice(name); }
inline int sinerow() { return row("Sine Wave"); }

struct songbuilder {
  files::songrecord song;

  explicit songbuilder(int steps = 16, int bpm = 120) {
    song.boxcount = steps;
    song.bpm = bpm;
  }
  // A slot playing catalogue row `r` (a kit row makes a kit slot); returns its number.
  int slot(int r, int volume = 256, int cutoff = 128, int resonance = 0) {
    files::instrumentrecord s;
    s.index = r;
    s.type = control::voicelist.kitnumber(r);
    s.palette = control::voicelist.palette[static_cast<std::size_t>(r)];
    s.volume = volume;
    s.cutoff = cutoff;
    s.resonance = resonance;
    song.instruments.push_back(s);
    return static_cast<int>(song.instruments.size()) - 1;
  }
  // A pattern of slot `s` with these notes in this list order; returns its number.
  int pattern(int s, const std::vector<note>& notes) {
    files::patternrecord p;
    p.instr = s;
    for (const note& n : notes) p.notes.push_back({n.pitch, n.length, n.step, 0});
    song.patterns.push_back(p);
    return static_cast<int>(song.patterns.size()) - 1;
  }
  // Cell `channel` of bar `bar` plays pattern p; the song grows to hold the bar.
  void place(int bar, int channel, int p) {
    if (song.bars.size() <= static_cast<std::size_t>(bar)) {
      std::array<int, 8> empty;
      empty.fill(-1);
      song.bars.resize(static_cast<std::size_t>(bar) + 1, empty);
    }
    song.bars[static_cast<std::size_t>(bar)][static_cast<std::size_t>(channel)] = p;
    song.loopend = static_cast<int>(song.bars.size());
  }
};

class exportbase : public ::testing::Test {
 protected:
  void SetUp() override { startover(); }
  void TearDown() override { startover(); }
  static void startover() {
    static seededrandom seeded(11);
    control::setrandomsource(&seeded);
    control::reset();
  }
};

}  // namespace exporttest
