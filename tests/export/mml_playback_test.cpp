// The exported MML as our MML player reads and plays it: every note the sequencer plays,
// at its time, pitch, length, voice, volume and filter; and, rendered, the same notes
// sounding on the same steps as the song's own offline render.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "export/mmlsong.h"
#include "files/songcontrol.h"
#include "sound/offlinerender.h"
#include "synth/mml/mmlparser.h"
#include "synth/mmlplayer.h"
#include "tests/export/exportfixture.h"
#include "tests/synth/engine_support.h"

namespace {

using namespace exporttest;

// Compares the exported MML with a list of notes worked out from the song record, first as parsed
// numbers and then as sound. songnotes builds the expected list for one channel, and exportsong
// takes the same song through the exporter and the parser. One test matches the two lists channel
// by channel. The other renders both the song and its MML, and soundingpitches turns each render
// into sets of pitches per step that can be compared. A step is a sixteenth note, so ticksperstep
// converts between the song's steps and the score's ticks.
constexpr int ticksperstep = synth::mmlticksperwhole / 16;

// pitch, start tick, length in ticks, voice, volume, cutoff, resonance
using heard = std::tuple<int, std::int64_t, std::int64_t, int, int, int, int>;

// What the sequencer plays of channel c, worked out from the song alone: every note of
// every bar's pattern that starts inside the bar with a pitch (a drum of the kit) and a
// length, for its length or to the song's end.
std::vector<heard> songnotes(const files::songrecord& song, int c) {
  std::vector<heard> out;
  const std::int64_t steps = song.boxcount;
  const std::int64_t end = static_cast<std::int64_t>(song.bars.size()) * steps * ticksperstep;
  for (std::size_t b = 0; b < song.bars.size(); ++b) {
    const int cell = song.bars[b][static_cast<std::size_t>(c)];
    // A negative cell means no pattern in this bar. Notes from earlier bars may still sound here;
    // they were already counted whole in the bar where they start.
    if (cell < 0) continue;
    const auto& p = song.patterns[static_cast<std::size_t>(cell)];
    const auto& slot = song.instruments[static_cast<std::size_t>(p.instr)];
    // Type 0 is a pitched instrument with pitches 0 to 127. A higher type picks kit type - 1,
    // where the pitch is a drum's index and must be below the kit's size.
    const int top = slot.type > 0 ? control::drumkit[static_cast<std::size_t>(slot.type - 1)].size : 128;
    for (const auto& n : p.notes) {
      // Only the start has to lie inside the bar; a note may end in a later one.
      if (n.position < 0 || n.position >= steps || n.length < 1 || n.pitch < 0 || n.pitch >= top) continue;
      const std::int64_t start = (static_cast<std::int64_t>(b) * steps + n.position) * ticksperstep;
      // With 4 bars of 4 steps, a note of 9 steps at step 2 of bar 3 starts at step 14 and is cut
      // to 2 steps, as the song ends at step 16.
      const std::int64_t length = std::min<std::int64_t>(n.length * ticksperstep, end - start);
      // MML volume is the slot's volume divided by 16 and rounded down, so 200 becomes 12.
      out.emplace_back(n.pitch, start, length, p.instr, slot.volume / 16, slot.cutoff, slot.resonance);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The exporter object is kept with its text because its layer lists tell which parsed tracks
// belong to which channel.
struct exported {
  MMLSong mml;
  std::string text;
  synth::mmlscore score;
};

exported exportsong(const files::songrecord& song) {
  exported e;
  e.mml.loadFromSong(song);
  e.mml.writeToStream(e.text);
  auto parsed = synth::parsemml(e.text);
  if (!parsed) {
    // A non-fatal failure, since ASSERT macros cannot be used in a function that returns a value.
    // The text is printed to show what the parser refused.
    ADD_FAILURE() << parsed.error().text() << "\n" << e.text;
    return e;
  }
  e.score = std::move(parsed).score();
  return e;
}

struct songcase {
  const char* name;
  std::function<void(songbuilder&)> build;
  int steps;
};

const songcase songcases[] = {
    {"polyphonic patterns",
     [](songbuilder& b) {
       const int s = b.slot(sinerow(), 200, 100, 3);
       const int t = b.slot(row("Square Wave"), 96);
       // The three notes at step 0 need three layers. The pair of identical notes at step 12 must
       // come back twice, since the sorted lists keep duplicates.
       const int chords = b.pattern(s, {{0, 60, 4},
                                        {0, 64, 4},
                                        {0, 67, 4},
                                        {4, 62, 2},
                                        {4, 65, 6},
                                        {8, 72, 8},
                                        {9, 76, 1},
                                        {9, 79, 3},
                                        {10, 81, 1},
                                        {12, 48, 2},
                                        {12, 48, 2}});
       const int line = b.pattern(t, {{0, 72, 1}, {2, 74, 1}, {4, 76, 2}, {4, 79, 2}, {15, 84, 1}});
       for (int bar = 0; bar < 3; ++bar) b.place(bar, 0, chords);
       b.place(1, 5, line);
       b.place(2, 5, line);
     },
     16},
    {"drum kits",
     [](songbuilder& b) {
       const int k1 = b.slot(simplekit, 160);
       const int k3 = b.slot(midikit);
       b.place(0, 0, b.pattern(k1, {{0, 0, 1}, {0, 6, 1}, {2, 6, 1}, {4, 3, 2}, {6, 7, 1}, {7, 8, 1}}));
       b.place(0, 1, b.pattern(k3, {{0, 18, 1}, {1, 60, 1}, {3, 61, 1}, {5, 35, 3}}));
       // Pattern 0 is the k1 pattern made first, played again in the second bar.
       b.place(1, 0, 0);
     },
     8},
    {"ties across bars",
     [](songbuilder& b) {
       const int s = b.slot(sinerow());
       // Notes are out of step order on purpose. Pitch 60 lasts from step 2 to step 10, through
       // bar 1 with its other pattern and into bar 2, which has none.
       const int p = b.pattern(s, {{2, 60, 9}, {3, 64, 2}, {0, 67, 1}});
       b.place(0, 2, p);
       b.place(1, 2, b.pattern(s, {{0, 72, 3}, {1, 76, 6}}));
       b.place(3, 2, p);  // rings past the song's end
     },
     4},
    {"octave jumps",
     [](songbuilder& b) {
       const int s = b.slot(sinerow(), 128, 64, 5);
       b.place(0, 7,
               b.pattern(s, {{0, 0, 1},
                             {1, 127, 1},
                             {2, 12, 1},
                             {3, 11, 1},
                             {4, 60, 2},
                             {4, 84, 1},
                             {5, 71, 1},
                             {6, 119, 1},
                             {7, 120, 1},
                             {7, 23, 1}}));
       b.place(1, 7, b.pattern(s, {{0, 36, 1}, {0, 48, 1}, {1, 37, 1}, {1, 49, 1}, {2, 59, 1}, {2, 61, 1}}));
     },
     8},
};

class mmlplayback : public exportbase {};

TEST_F(mmlplayback, everynoteatitstimeandpitch) {
  for (const auto& c : songcases) {
    SCOPED_TRACE(c.name);
    startover();
    songbuilder b(c.steps, 100);
    c.build(b);
    const exported e = exportsong(b.song);
    ASSERT_EQ(e.score.tempos, (std::vector<synth::mmltempo>{{0, 100}}));
    // Counts on across channels, because the score holds the tracks of all channels in one list,
    // in channel order and then layer order.
    std::size_t track = 0;
    for (int ch = 0; ch < MMLSong::channels; ++ch) {
      SCOPED_TRACE("channel " + std::to_string(ch));
      std::vector<heard> got;
      for (std::size_t l = 0; l < e.mml.monophonicTracksForZavoTrack[static_cast<std::size_t>(ch)].size();
           ++l) {
        // Stops before the index below could run past the parsed tracks.
        ASSERT_LT(track, e.score.tracks.size());
        for (const auto& n : e.score.tracks[track].notes) {
          EXPECT_FALSE(n.legato) << "a tie into another pitch at tick " << n.start;
          got.emplace_back(n.pitch, n.start, n.length, n.voice, n.volume, n.cutoff, n.resonance);
        }
        ++track;
      }
      // A channel's notes are spread over its layers, so both lists are sorted before they are
      // compared.
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, songnotes(b.song, ch));
    }
    // Catches tracks in the text that belong to no channel's layers.
    EXPECT_EQ(track, e.score.tracks.size());
  }
}

// Which of `pitches` sound on each step of a render: the amplitude of each fundamental
// over most of the step, against the typical amplitude of the notes that should sound.
std::vector<std::set<int>> soundingpitches(const std::vector<float>& mono, int steps, int bpm,
                                           const std::set<int>& pitches, std::vector<std::set<int>> want) {
  // Four steps make a beat, so a step lasts 15 / bpm seconds: 0.15 s at 100 bpm.
  const double step = 15.0 / bpm * enginetest::rate;
  std::vector<std::vector<double>> amp(static_cast<std::size_t>(steps));
  std::vector<double> present;
  for (int s = 0; s < steps; ++s) {
    // Measures from 25% to 90% of the step, which keeps clear of the attack, of the last note's
    // fading tail and of the next step.
    const auto from = static_cast<std::size_t>((s + 0.25) * step);
    const auto n = static_cast<std::size_t>(0.65 * step);
    for (int p : pitches) {
      const double hz = 440.0 * std::exp2((p - 69) / 12.0);
      // A window that runs past the end of the render counts as silence.
      const double a = from + n <= mono.size() ? enginetest::amplitudeat(mono, from, n, hz) : 0.0;
      amp[static_cast<std::size_t>(s)].push_back(a);
      if (want[static_cast<std::size_t>(s)].contains(p)) present.push_back(a);
    }
  }
  std::sort(present.begin(), present.end());
  // The median of the wanted notes sets the scale, so the two renders may differ in loudness. The
  // 1.0 avoids indexing an empty list.
  const double typical = present.empty() ? 1.0 : present[present.size() / 2];
  std::vector<std::set<int>> out(static_cast<std::size_t>(steps));
  for (int s = 0; s < steps; ++s) {
    std::size_t i = 0;
    for (int p : pitches) {
      // The index i follows the set's ascending order, the same order in which the first loop
      // stored the amplitudes.
      const double a = amp[static_cast<std::size_t>(s)][i++];
      if (a > 0.35 * typical) {
        out[static_cast<std::size_t>(s)].insert(p);
      } else if (a > 0.12 * typical) {
        ADD_FAILURE() << "pitch " << p << " half there at step " << s << ": " << a / typical;
      }
    }
  }
  return out;
}

TEST_F(mmlplayback, rendersasthesongdoes) {
  // Sine voices on both sides (the song's chip sine, the MML's FM sine), pitches far enough
  // apart to tell apart in a step: a melody with octave jumps and a note over the bar
  // line, and chords, one of them across bars.
  constexpr int steps = 8, bpm = 100;
  songbuilder b(steps, bpm);
  const int s = b.slot(sinerow());
  // Pitch 64 starts at step 6 for 3 steps, so it also sounds on step 8, the first of the next bar.
  b.place(0, 0, b.pattern(s, {{0, 60, 1}, {1, 72, 1}, {2, 48, 2}, {4, 84, 1}, {5, 67, 1}, {6, 64, 3}}));
  b.place(1, 0, b.pattern(s, {{1, 60, 2}, {3, 72, 1}, {4, 55, 1}, {6, 76, 2}}));
  b.place(0, 3, b.pattern(s, {{4, 91, 1}, {4, 79, 2}, {7, 88, 5}}));
  b.place(2, 3, b.pattern(s, {{0, 69, 2}, {0, 81, 2}, {3, 57, 1}}));
  const int total = 3 * steps;

  std::vector<std::set<int>> want(total);
  std::set<int> pitches;
  for (int ch = 0; ch < 8; ++ch) {
    for (const auto& n : songnotes(b.song, ch)) {
      const int p = std::get<0>(n);
      pitches.insert(p);
      // Ticks back to steps, with the end exclusive: start 6 and length 3 mark steps 6, 7 and 8.
      const auto from = std::get<1>(n) / ticksperstep, to = from + std::get<2>(n) / ticksperstep;
      for (auto t = from; t < to; ++t) want[static_cast<std::size_t>(t)].insert(p);
    }
  }

  const exported e = exportsong(b.song);
  const auto mml = synth::rendermml(e.text);
  ASSERT_TRUE(mml.ok) << mml.error.text();
  // rendersongonce takes no song, so the record has to be loaded into the program's state first.
  files::applysong(b.song);
  const auto song = rendersongonce();
  // Frames are interleaved stereo, hence size / 2. 24 steps at 100 bpm make 3.6 s, with 2 frames
  // allowed for rounding.
  ASSERT_GE(song.size() / 2, static_cast<std::size_t>(total * 15.0 / bpm * enginetest::rate) - 2);

  std::vector<float> songmono(song.size() / 2);
  for (std::size_t i = 0; i < songmono.size(); ++i) songmono[i] = 0.5f * (song[2 * i] + song[2 * i + 1]);
  const auto fromsong = soundingpitches(songmono, total, bpm, pitches, want);
  const auto frommml = soundingpitches(mml.mono(), total, bpm, pitches, want);
  for (int t = 0; t < total; ++t) {
    SCOPED_TRACE("step " + std::to_string(t));
    EXPECT_EQ(fromsong[static_cast<std::size_t>(t)], want[static_cast<std::size_t>(t)]);
    // The MML is held against the song's own render, which the line before ties to the expected
    // notes.
    EXPECT_EQ(frommml[static_cast<std::size_t>(t)], fromsong[static_cast<std::size_t>(t)]);
  }
}

}  // namespace
