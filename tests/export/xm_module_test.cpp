// The whole module: header values, tempo, order table and shared patterns, instruments
// and their samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "export/trackermodulexm.h"
#include "files/songcontrol.h"
#include "sound/demosong.h"
#include "synth/mmlplayer.h"
#include "synth/mmlvoice.h"
#include "tests/export/exportfixture.h"

namespace {

using namespace exporttest;

// The points of 16-bit little-endian delta-coded data.
std::vector<int> undelta(const std::vector<uint8_t>& data) {
  std::vector<int> out;
  int16_t v = 0;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    v = static_cast<int16_t>(v + static_cast<int16_t>(data[i] | (data[i + 1] << 8)));
    out.push_back(v);
  }
  return out;
}

// The rate at which a linear-table XM player plays a sample on XM note `key`.
double playbackrate(const XMSample& s, int key) {
  const double semitones = key - 49 + s.relativeNoteNumber + static_cast<int8_t>(s.finetune) / 128.0;
  return 8363.0 * std::exp2(semitones / 12.0);
}

class xmmodule : public exportbase {};

TEST_F(xmmodule, header) {
  songbuilder b(16, 120);
  b.slot(sinerow());
  b.slot(simplekit);
  b.slot(row("Square Wave"));
  b.place(2, 0, b.pattern(0, {{0, 60, 1}}));
  TrackerModuleXM m;
  m.loadFromSong(b.song, "a rather long module name.xm");
  EXPECT_EQ(m.xm.songname(), "a rather long module");
  EXPECT_EQ(m.xm.numChannels, 8);
  EXPECT_EQ(m.xm.numInstruments, 3);
  EXPECT_EQ(m.xm.defaultTempo, 6);
  EXPECT_EQ(m.xm.defaultBPM, 120);
  EXPECT_EQ(m.xm.flags, 1);
  EXPECT_EQ(m.xm.songLength, 3);
  EXPECT_EQ(m.barsLeftOut, 0);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
}

TEST_F(xmmodule, tempogivesarowofonestep) {
  struct tempocase {
    int bpm;
    int speed, xmbpm;  // 0, 0: any that fits
  };
  const tempocase cases[] = {{120, 6, 120}, {128, 6, 128}, {130, 6, 130}, {220, 6, 220}, {10, 0, 0},
                             {15, 0, 0},    {19, 0, 0},    {37, 0, 0},    {300, 0, 0},   {1000, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpm);
    const auto t = TrackerModuleXM::timingForTempo(c.bpm);
    if (c.speed != 0) {
      EXPECT_EQ(t.speed, c.speed);
      EXPECT_EQ(t.bpm, c.xmbpm);
    }
    EXPECT_GE(t.speed, 1);
    EXPECT_LE(t.speed, 31);
    EXPECT_GE(t.bpm, 32);
    EXPECT_LE(t.bpm, 255);
    const double row = t.speed * 2.5 / t.bpm, step = 15.0 / c.bpm;
    EXPECT_NEAR(row / step, 1.0, 0.003);
  }
  // Beyond what the format can say: the nearest it comes.
  const auto slow = TrackerModuleXM::timingForTempo(1);
  EXPECT_EQ(slow.speed, 31);
  EXPECT_EQ(slow.bpm, 32);
  const auto fast = TrackerModuleXM::timingForTempo(5000);
  EXPECT_EQ(fast.speed, 1);
  EXPECT_EQ(fast.bpm, 255);
}

TEST_F(xmmodule, identicalbarsshareapattern) {
  songbuilder b(4);
  const int s = b.slot(sinerow());
  const int p0 = b.pattern(s, {{0, 60, 1}});
  const int p1 = b.pattern(s, {{1, 62, 1}});
  const int p2 = b.pattern(s, {{0, 60, 1}});  // the same notes as p0
  for (const auto& [bar, p] : std::vector<std::pair<int, int>>{{0, p0}, {1, p1}, {2, p0}, {3, p2}, {5, p1}})
    b.place(bar, 0, p);
  b.place(6, 3, p1);  // the same notes on another channel: another pattern
  TrackerModuleXM m;
  m.loadFromSong(b.song, "x");
  EXPECT_EQ(m.xm.songLength, 7);
  EXPECT_EQ(m.xm.numPatterns, 4);  // p0's, p1's, the empty bar's, p1 on track 3
  const int want[] = {0, 1, 0, 0, 2, 1, 3};
  for (int pos = 0; pos < 7; ++pos) EXPECT_EQ(m.xm.patternOrder(pos), want[pos]) << pos;
}

// Past 256 bars, several bars share a song position: as few as fit the order table.
TEST_F(xmmodule, songofmorethan256barsexportswhole) {
  struct longcase {
    int bars, steps;
    int perpattern;  // bars a pattern holds
  };
  for (const longcase& c : {longcase{300, 4, 2}, {1000, 32, 4}, {1000, 1, 4}, {257, 16, 2}, {256, 16, 1}}) {
    SCOPED_TRACE(std::to_string(c.bars) + " bars of " + std::to_string(c.steps));
    songbuilder b(c.steps);
    const int s = b.slot(sinerow());
    const int p0 = b.pattern(s, {{0, 60, 1}});
    const int p1 = b.pattern(s, {{0, 72, 1}});
    for (int bar = 0; bar < c.bars; ++bar) b.place(bar, bar % 8, bar % 3 == 0 ? p0 : p1);
    TrackerModuleXM m;
    m.loadFromSong(b.song, "long");
    const int positions = (c.bars + c.perpattern - 1) / c.perpattern;
    EXPECT_EQ(m.xm.songLength, positions);
    EXPECT_EQ(m.barsLeftOut, 0);
    // Every bar's note on its channel's track, in the row where its bar starts.
    for (int bar = 0; bar < c.bars; ++bar) {
      const XMPattern& p = m.xm.patterns[static_cast<std::size_t>(m.xm.patternOrder(bar / c.perpattern))];
      const auto row = static_cast<std::size_t>(bar % c.perpattern * c.steps);
      ASSERT_EQ(p.rows.size(),
                static_cast<std::size_t>(std::min(c.perpattern, c.bars - bar / c.perpattern * c.perpattern) *
                                         c.steps));
      EXPECT_EQ(p.rows[row].cellOnTrack[static_cast<std::size_t>(bar % 8)].note, bar % 3 == 0 ? 73 : 85)
          << bar;
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
  }
}

TEST_F(xmmodule, acrowdedsongtakesmorechannels) {
  // Twelve notes at once in bar 1 on top of a note on every channel: 8 + 12 - 1 tracks
  // (channel 0's own holds the first of the twelve); every note keeps its place.
  songbuilder b(4);
  const int s = b.slot(sinerow());
  std::vector<note> chord;
  for (int i = 0; i < 12; ++i) chord.push_back({0, 50 + 2 * i, 2});
  for (int c = 1; c < 8; ++c) b.place(1, c, b.pattern(s, {{0, 40 + c, 1}}));
  b.place(1, 0, b.pattern(s, chord));
  b.place(0, 3, b.pattern(s, {{0, 60, 1}}));
  TrackerModuleXM m;
  m.loadFromSong(b.song, "wide");
  EXPECT_EQ(m.xm.numChannels, 20);  // an even count
  int notes = 0;
  for (const auto& p : m.xm.patterns)
    for (const auto& line : p.rows)
      for (const auto& c : line.cellOnTrack) notes += c.note >= 1 && c.note <= 96;
  EXPECT_EQ(notes, 12 + 7 + 1);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
  EXPECT_EQ(bytes[68], 20);
}

TEST_F(xmmodule, thedemosongkeepseverynote) {
  demosong::make();
  TrackerModuleXM m;
  m.loadFromSong(files::capturesong(), "demo.xm");
  ASSERT_EQ(m.xm.numPatterns, 1);
  int notes = 0;
  for (const auto& line : m.xm.patterns[0].rows)
    for (const auto& c : line.cellOnTrack) notes += c.note >= 1 && c.note <= 96;
  EXPECT_EQ(notes, 8 * demosong::notesperpattern);
  EXPECT_EQ(m.xm.numChannels, 16);  // 15 notes at once, made even
}

TEST_F(xmmodule, songwithoutbarsisoneemptypattern) {
  songbuilder b(16);
  b.slot(sinerow());
  TrackerModuleXM m;
  m.loadFromSong(b.song, "empty");
  EXPECT_EQ(m.xm.songLength, 1);
  ASSERT_EQ(m.xm.numPatterns, 1);
  EXPECT_EQ(m.xm.patterns[0].rows.size(), 16u);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
}

TEST_F(xmmodule, voiceslotsample) {
  songbuilder b(16);
  b.slot(sinerow(), 200, 100, 2);
  TrackerModuleXM m;
  m.loadFromSong(b.song, "v");
  ASSERT_EQ(m.xm.instruments.size(), 1u);
  const XMInstrument& ins = m.xm.instruments[0];
  EXPECT_EQ(ins.name(), "Sine Wave             ");
  EXPECT_EQ(ins.volume, 50);
  ASSERT_EQ(ins.samples().size(), 1u);
  const XMSample& s = ins.samples()[0];
  EXPECT_EQ(s.name(), "Sine Wave             ");
  EXPECT_EQ(s.bitsPerSample, 16);
  EXPECT_EQ(s.volume, 50);  // the slot's volume / 4
  EXPECT_FALSE(s.loopsForward);
  for (uint8_t k : ins.keymapAssignments()) EXPECT_EQ(k, 0);
  // XM note 73 (pitch 60) plays the sample at the rate it was rendered at.
  EXPECT_NEAR(1200 * std::log2(playbackrate(s, 73) / 44100.0), 0.0, 1.0);

  // The data: the voice's note 60 rendered through MML with the slot's filter, as points.
  synth::voice v("chip.sine");
  const std::string text = synth::mmlvoicetext(v, 0) + " %6,0@0 @f100,2 o5c";
  synth::mmlrenderoptions o;
  o.tailseconds = 3.0;
  o.bindings = {{0, "chip.sine"}};
  const auto mono = synth::rendermml(text, o).mono();
  const auto points = undelta(s.data);
  ASSERT_EQ(points.size(), mono.size());
  ASSERT_GT(points.size(), 44100u / 2);  // a quarter note at 120 bpm and its release
  int loudest = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    ASSERT_EQ(points[i], static_cast<int>(mono[i] * 32767)) << i;
    loudest = std::max(loudest, std::abs(points[i]));
  }
  EXPECT_GT(loudest, 3000);
}

TEST_F(xmmodule, highnotesmovethesampleskey) {
  // Pitch 90 is the slot's highest: XM note 96, so pitch 60 plays on 66.
  songbuilder b(16);
  b.place(0, 0, b.pattern(b.slot(sinerow()), {{0, 90, 1}, {1, 60, 1}}));
  TrackerModuleXM m;
  m.loadFromSong(b.song, "high");
  EXPECT_EQ(m.xm.patterns[0].rows[0].cellOnTrack[0].note, 96);
  EXPECT_EQ(m.xm.patterns[0].rows[1].cellOnTrack[0].note, 66);
  EXPECT_NEAR(1200 * std::log2(playbackrate(m.xm.instruments[0].samples()[0], 66) / 44100.0), 0.0, 1.0);
}

TEST_F(xmmodule, drumkitslotsamples) {
  songbuilder b(16);
  const int kit = b.slot(simplekit, 160);
  b.pattern(kit, {{0, 5, 1}, {1, 3, 1}, {2, 0, 1}, {3, 3, 1}});
  TrackerModuleXM m;
  m.loadFromSong(b.song, "d");
  const XMInstrument& ins = m.xm.instruments[0];
  EXPECT_EQ(ins.name(), "Simple Drumkit        ");
  ASSERT_EQ(ins.samples().size(), 3u);
  const drumkitclass& k = control::drumkit[0];
  const int drums[] = {0, 3, 5};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const XMSample& s = ins.samples()[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.name().substr(0, k.voicename[static_cast<std::size_t>(drums[i])].size()),
              k.voicename[static_cast<std::size_t>(drums[i])]);
    EXPECT_EQ(s.volume, 40);
    EXPECT_EQ(s.bitsPerSample, 16);
    EXPECT_GT(s.data.size(), 1000u);
    EXPECT_NEAR(1200 * std::log2(playbackrate(s, 49 + i) / 44100.0), 0.0, 1.0);
    EXPECT_EQ(ins.keymapAssignments()[static_cast<std::size_t>(48 + i)], i);
  }
  for (int e = 0; e < 96; ++e)
    if (e < 48 || e > 50) {
      EXPECT_EQ(ins.keymapAssignments()[static_cast<std::size_t>(e)], 0) << e;
    }
}

TEST_F(xmmodule, drumkitslotlimits) {
  // Twenty drums of the MIDI kit: sixteen samples on keys 49 to 64; a kit no note uses: none.
  songbuilder b(16);
  const int kit = b.slot(midikit);
  b.slot(simplekit);
  std::vector<note> notes;
  for (int d = 0; d < 20; ++d) notes.push_back({d % 16, 20 + d, 1});
  b.place(0, 0, b.pattern(kit, notes));
  TrackerModuleXM m;
  m.loadFromSong(b.song, "d");
  const XMInstrument& ins = m.xm.instruments[0];
  ASSERT_EQ(ins.samples().size(), 16u);
  for (int e = 0; e < 96; ++e) {
    const int want = e >= 48 && e < 64 ? e - 48 : 0;
    EXPECT_EQ(ins.keymapAssignments()[static_cast<std::size_t>(e)], want) << e;
  }
  int notecells = 0;
  for (const auto& line : m.xm.patterns[0].rows)
    for (const auto& c : line.cellOnTrack)
      if (c.note >= 1 && c.note <= 96) {
        EXPECT_GE(c.note, 49);
        EXPECT_LE(c.note, 64);
        ++notecells;
      }
  EXPECT_EQ(notecells, 16);  // drums 36 to 39 have no sample and no key
  EXPECT_TRUE(m.xm.instruments[1].samples().empty());
  std::vector<uint8_t> bytes;
  EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
}

TEST_F(xmmodule, mmlnote) {
  const std::pair<int, const char*> cases[] = {
      {60, "o5c"}, {16, "o1e"}, {0, "o0c"}, {127, "o10g"}, {61, "o5c+"}};
  for (const auto& [n, want] : cases) EXPECT_EQ(TrackerModuleXM::_mmlNoteFromTolvarNoteNumber(n), want);
  const struct {
    int n;
    double seconds;
    const char* want;
  } lengths[] = {{60, 0.0, "o5c"},
                 {60, 0.5, "o5c"},
                 {61, 0.51, "o5c+4&c+64"},
                 {70, 2.0, "o5a+1"},
                 {70, 0.75, "o5a+4&a+8"},
                 {3, 3.95, "o0d+1&d+2&d+4&d+8&d+16&d+32&d+64"},
                 {60, 100.0, "o5c1&c1&c1&c1"}};
  for (const auto& c : lengths)
    EXPECT_EQ(TrackerModuleXM::_mmlNoteOfLength(c.n, c.seconds), c.want) << c.seconds;
}

TEST_F(xmmodule, sampleslastforthelongestnote) {
  // At 120 bpm a step is 1/8 s. Pitch 72 for 8 steps plays the pitch-60 sample twice as
  // fast: 2 s of it; pitch 48 for 12 steps at half speed: 0.75 s. Drum 2 for 6 steps:
  // 0.75 s; drum 1's note is short, so the default quarter note.
  songbuilder b(16, 120);
  const int s = b.slot(sinerow());
  const int k = b.slot(simplekit);
  b.pattern(s, {{0, 72, 8}, {4, 48, 12}, {20, 96, 16}});  // the last is never played
  b.pattern(k, {{0, 2, 6}, {1, 1, 1}});
  const auto held = TrackerModuleXM::_secondsEachNoteIsHeld(b.song, s);
  EXPECT_DOUBLE_EQ(held[72], 1.0);
  EXPECT_DOUBLE_EQ(held[48], 1.5);
  EXPECT_DOUBLE_EQ(held[96], 0.0);
  TrackerModuleXM m;
  m.loadFromSong(b.song, "long");
  const auto seconds = [](const XMSample& x) { return static_cast<double>(x.data.size()) / 2 / 44100; };
  const double release = 0.4;  // what a chip sine and the default sine ring on after the note, at most
  EXPECT_GE(seconds(m.xm.instruments[0].samples()[0]), 2.0);
  EXPECT_LT(seconds(m.xm.instruments[0].samples()[0]), 2.0 + release);
  ASSERT_EQ(m.xm.instruments[1].samples().size(), 2u);
  EXPECT_GE(seconds(m.xm.instruments[1].samples()[0]), 0.5);
  EXPECT_LT(seconds(m.xm.instruments[1].samples()[0]), 0.5 + release);
  EXPECT_GE(seconds(m.xm.instruments[1].samples()[1]), 0.75);
}

}  // namespace
