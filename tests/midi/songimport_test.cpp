// A MIDI file made into a song: refused files, timing, bars and time
// signatures, tempo, slots, rows, drums and the merging of repeated bars.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/midi/songmidi_fixture.h"

namespace {

constexpr int simplekit = 363;
constexpr int noiserow = 132;

using songimport = midisong;

// The notes of pattern p as {pitch, length, position} triples.
std::vector<std::tuple<int, int, int>> notesof(int p) {
  std::vector<std::tuple<int, int, int>> out;
  const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
  for (int i = 0; i < box.numnotes; ++i) {
    const noterecord& n = box.notes[static_cast<std::size_t>(i)];
    out.emplace_back(n.pitch, n.length, n.position);
  }
  return out;
}

// A file that the reader refuses changes nothing of the song and shows the reader's text.
TEST_F(songimport, arefusedfileleavesthesongasitwas) {
  struct refusedcase {
    const char* name;
    bytevec bytes;
    std::string_view status;
  };
  const refusedcase cases[] = {
      {"no header", hexbytes("00 01 02 03"), smfnotmidi},
      {"empty", {}, smfnotmidi},
      {"division 0", smfwithtracks(1, 0, {hexbytes("00 90 3C 40 10 80 3C 00 00 FF 2F 00")}), smfdamaged},
      {"track cut short", hexbytes("4D 54 68 64 00 00 00 06 00 01 00 01 00 60 4D 54 72 6B 00 00 00 20 00 90"),
       smftruncated},
      {"bad number", smfwithtracks(1, 96, {hexbytes("FF FF FF FF 7F 90 3C 40")}), smfdamaged},
  };
  songfixture::buildmaximalsong();
  control::currentbox = 17;
  const std::string before = untouched();
  for (const refusedcase& c : cases) {
    SCOPED_TRACE(c.name);
    control::message.clear();
    const files::filestatus s = midicontrol::importmidi(c.bytes);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, c.status);
    EXPECT_EQ(control::message, c.status);
    EXPECT_EQ(untouched(), before);
  }
}

TEST_F(songimport, afilethatcannotbereadleavesthesongasitwas) {
  const std::string before = untouched();
  const files::filestatus s = midicontrol::onloadmidi("/nonexistent/zl/none.mid");
  EXPECT_FALSE(s.ok);
  EXPECT_FALSE(s.message.empty());
  EXPECT_EQ(control::message, s.message);
  EXPECT_EQ(untouched(), before);
}

// Ticks to steps: a step is a sixteenth note; lengths count the steps a note reaches into.
TEST_F(songimport, notetimesatstepresolution) {
  struct timecase {
    int ticks;          // per quarter note
    long long start;    // ticks
    long long length;   // ticks
    int bar, position;  // expected
    int steps;          // expected length
  };
  const timecase cases[] = {
      {96, 96 * 4 * 2 + 96, 24, 2, 4, 1},  // bar 2 of 4/4, step 4; a sixteenth is one step
      {96, 0, 25, 0, 0, 2},                // one tick more reaches into a second step
      {96, 5, 0, 0, 0, 0},                 // note-on and note-off on one tick
      {480, 480 * 4 - 1, 1, 0, 15, 1},     // the last tick of bar 0
      {120, 120 * 4, 120 * 4 * 3, 1, 0, 48},
  };
  for (const timecase& c : cases) {
    SCOPED_TRACE(std::to_string(c.ticks) + " " + std::to_string(c.start));
    smfbuilder b = midifilebuilder(c.ticks, 120, 4);
    b.program(0, 0, 5);
    b.note(0, 60, 100, c.start, c.length);
    importbuilt(b);
    ASSERT_EQ(control::numboxes, 1);
    EXPECT_EQ(cell(c.bar, 0), 0);
    EXPECT_EQ(notesof(0), (std::vector<std::tuple<int, int, int>>{{60, c.steps, c.position}}));
    EXPECT_EQ(control::arrange.lastbar, c.bar + 1);
  }
}

// A bar holds numerator x 16 / denominator steps; bars that no pattern can hold keep 16 steps.
TEST_F(songimport, barsfollowthetimesignature) {
  struct signaturecase {
    int numerator, power;  // denominator 2^power
    int boxcount;
    bool doublesize;
    std::string status;
  };
  const signaturecase cases[] = {
      {4, 2, 16, false, "MIDI IMPORTED"},
      {6, 3, 12, false, "MIDI IMPORTED"},
      {3, 2, 12, false, "MIDI IMPORTED"},
      {5, 2, 20, true, "MIDI IMPORTED"},
      {12, 3, 24, true, "MIDI IMPORTED"},
      {2, 2, 8, false, "MIDI IMPORTED"},
      {3, 4, 3, false, "MIDI IMPORTED"},
      {9, 2, 16, false, "MIDI IMPORTED, 9/4 AS 16-STEP BARS"},
      {1, 5, 16, false, "MIDI IMPORTED, 1/32 AS 16-STEP BARS"},
      {0, 2, 16, false, "MIDI IMPORTED"},  // no numerator: 4/4
  };
  for (const signaturecase& c : cases) {
    SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(1 << c.power));
    control::reset();
    smfbuilder b = midifilebuilder(96);
    b.selecttrack(0);
    b.timesignature(0, c.numerator, c.power);
    b.selecttrack(1);
    // One note on every sixteenth of 48 steps.
    for (int s = 0; s < 48; ++s) b.note(0, 40 + s % 12, 90, s * 24, 24);
    const files::filestatus st = importbuilt(b);
    EXPECT_EQ(st.message, c.status);
    EXPECT_EQ(control::message, c.status);
    EXPECT_EQ(control::boxcount, c.boxcount);
    EXPECT_EQ(control::doublesize, c.doublesize);
    // Every note at its own step, whole bars of boxcount steps.
    std::vector<playednote> want;
    for (int s = 0; s < 48; ++s) want.push_back({s, 0, 40 + s % 12, 1});
    EXPECT_EQ(songnotes(), want);
    EXPECT_EQ(control::arrange.lastbar, (48 + c.boxcount - 1) / c.boxcount);
  }
}

// The song's tempo is the file's, to the nearest whole bpm, held to the tempo control's range.
TEST_F(songimport, tempoisthenearestwholebpmheldtotherange) {
  struct tempocase {
    double bpm;  // 0: no tempo event
    int want;
    std::string status;
  };
  for (const tempocase& c : {tempocase{123.7, 124, "MIDI IMPORTED"},
                             {12, 12, "MIDI IMPORTED"},
                             {0, 120, "MIDI IMPORTED"},
                             {10.6, 11, "MIDI IMPORTED"},
                             {3.6, 10, "MIDI IMPORTED, TEMPO HELD TO 10"},
                             {222, 220, "MIDI IMPORTED, TEMPO HELD TO 220"},
                             {300, 220, "MIDI IMPORTED, TEMPO HELD TO 220"},
                             {99.99, 100, "MIDI IMPORTED"}}) {
    SCOPED_TRACE(c.bpm);
    smfbuilder b = midifilebuilder(96, c.bpm);
    b.note(0, 60, 90, 0, 24);
    EXPECT_EQ(importbuilt(b).message, c.status);
    EXPECT_EQ(control::bpm, c.want);
  }
}

// A song mostly at one tempo takes it, and the notes of the parts at other tempos land
// where they sound: an intro of 2 bars at 120 before 8 bars at 140 puts the first note
// at 140 bpm after 4 s, 37.33 steps in.
TEST_F(songimport, tempothatholdslongestandnotesthroughthetempomap) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  b.tempo(96 * 8, 60'000'000 / 140);
  for (int q = 0; q < 40; ++q) b.note(0, 60 + q % 12, 90, q * 96, 24);  // a quarter note each beat
  EXPECT_EQ(importbuilt(b).message, "MIDI IMPORTED, 2 TEMPOS AS 140 BPM");
  EXPECT_EQ(control::bpm, 140);
  const std::vector<playednote> notes = songnotes();
  ASSERT_EQ(notes.size(), 40u);
  for (int q = 0; q < 40; ++q) {
    // 0.5 s a beat for the first 8 beats, then 3/7 s; a step lasts 15/140 s.
    const double seconds = q < 8 ? q * 0.5 : 4.0 + (q - 8) * 60.0 / 140;
    const double step = seconds * 140 / 15;
    EXPECT_NEAR(static_cast<double>(notes[static_cast<std::size_t>(q)].step), step, 1.0) << q;
  }
  EXPECT_EQ(notes[8].step, 37);
  EXPECT_EQ(notes[9].step, 41);  // from here on, on the beat of 4 steps
}

// An intro in 1/8 at 60 bpm makes neither the bars nor the tempo of the song.
TEST_F(songimport, ashortintroinanothermeterandtempo) {
  smfbuilder b = midifilebuilder(96, 60, 1, 3);
  b.selecttrack(0);
  b.tempo(48, 500000);
  b.timesignature(48, 4, 2);
  b.selecttrack(1);
  b.note(0, 50, 90, 0, 48);
  for (int q = 0; q < 3990; ++q) b.note(0, 60 + q % 5, 90, 48 + q * 96, 24);
  EXPECT_EQ(importbuilt(b).message, "MIDI IMPORTED, 2 TEMPOS AS 120 BPM, 2 METERS AS 4/4");
  EXPECT_EQ(control::bpm, 120);
  EXPECT_EQ(control::boxcount, 16);
  EXPECT_EQ(songnotes().size(), 3991u);  // 1000 bars of 4/4 hold every note
  EXPECT_EQ(songnotes()[1].step, 4);     // half a second: an eighth at 60 bpm
}

// Notes from bar 1000 on are left out, and the status says how many.
TEST_F(songimport, notespastbar1000arecounted) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  for (int bar = 998; bar < 1003; ++bar) b.note(0, 60, 90, bar * 16 * 24, 24);
  EXPECT_EQ(importbuilt(b).message, "MIDI IMPORTED, 3 NOTES PAST BAR 1000 LEFT OUT");
  EXPECT_EQ(songnotes().size(), 2u);
}

// All 16 channels become the 16 slots: programs give catalogue rows, channel
// 10 the Simple Drumkit whatever its programs, twice the loudest velocity the
// volume.
TEST_F(songimport, channelsbecomeslots) {
  for (int t = 1; t < 16; ++t) songfixture::setslot(t, 200, 100 - t, t % 10, 150);
  songfixture::setslot(0, 200, 50, 5, 150);  // slot 0 starts afresh, as in a new song
  smfbuilder b = midifilebuilder(96, 120, 4);
  b.program(0, 2, 40);
  b.note(2, 60, 100, 0, 24);
  b.note(2, 62, 50, 24, 24);
  b.program(0, 9, 33);  // ignored
  b.note(9, 36, 127, 0, 24);
  b.program(0, 4, 7);        // a program but no notes: volume 0
  b.note(5, 60, 90, 0, 24);  // notes without a program: piano, volume kept
  importbuilt(b);
  ASSERT_EQ(control::numinstrument, 16);
  struct slotcase {
    int slot, row, type, cutoff, resonance, volume;
  };
  const slotcase cases[] = {
      {0, noiserow, 0, 128, 0, 256}, {1, noiserow, 0, 99, 1, 150}, {2, 40, 0, 98, 2, 200},
      {4, 7, 0, 96, 4, 0},           {5, 0, 0, 95, 5, 150},        {9, simplekit, 1, 91, 9, 254},
      {15, noiserow, 0, 85, 5, 150},
  };
  for (const slotcase& c : cases) {
    SCOPED_TRACE(c.slot);
    const instrumentclass& s = slot(c.slot);
    EXPECT_EQ(s.index, c.row);
    EXPECT_EQ(s.type, c.type);
    EXPECT_EQ(s.cutoff, c.cutoff);
    EXPECT_EQ(s.resonance, c.resonance);
    EXPECT_EQ(s.volume, c.volume);
    EXPECT_EQ(s.palette, control::voicelist.palette[static_cast<std::size_t>(c.row)]);
  }
  EXPECT_EQ(control::drumkit[0].voicelist[0].velocity(), 254);  // the kit's volume too
}

// The channel volume and expression controllers scale a slot's volume as a General MIDI
// player hears them (value / 127, squared), taking the value in force at the channel's first
// note; a file of many channels gives each a share, so the mix does not start out hot.
TEST_F(songimport, controllersandmanychannelssetslotvolumes) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  for (int c = 0; c < 8; ++c) {
    b.program(0, c, 40 + c);
    b.note(c, 60, 100, 48, 24);
  }
  b.controller(0, 0, 7, 100);  // volume 100, expression 64
  b.controller(0, 0, 11, 64);
  b.controller(0, 1, 7, 20);  // a later value before the note wins
  b.controller(24, 1, 7, 127);
  b.controller(96, 2, 7, 64);  // only after the note: still the channel's level
  b.controller(60, 3, 7, 30);  // one before and one after: the one before
  b.controller(120, 3, 7, 127);
  b.controller(0, 4, 11, 0);  // silenced by expression
  importbuilt(b);
  const double share = std::sqrt(3.0 / 8.0);  // eight channels play
  auto level = [](int v) { return (v / 127.0) * (v / 127.0); };
  const double want[8] = {level(100) * level(64), 1.0, level(64), level(30), 0.0, 1.0, 1.0, 1.0};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(slot(c).volume, int(200 * want[c] * share));
  }
}

// A file of three channels or fewer keeps full slot volumes.
TEST_F(songimport, fewchannelskeeptheirfullvolume) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  for (int c = 0; c < 3; ++c) {
    b.program(0, c, c);
    b.note(c, 60, 127, 0, 24);
  }
  importbuilt(b);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(slot(c).volume, 254);
}

// Drums take the bottom row and become Simple Drumkit drums.
TEST_F(songimport, drumsmapontothesimpledrumkit) {
  struct drumcase {
    int note;
    int drum;
  };
  const drumcase cases[] = {{35, 0}, {36, 1}, {41, 1}, {50, 2}, {78, 2}, {38, 3}, {77, 3},
                            {40, 4}, {79, 4}, {46, 5}, {80, 5}, {42, 6}, {75, 6}, {49, 7},
                            {81, 7}, {34, 0}, {82, 0}, {0, 0},  {127, 0}};
  smfbuilder b = midifilebuilder(96, 120, 4);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    b.note(9, cases[i].note, 100, static_cast<long long>(i) * 24, 24);
  importbuilt(b);
  EXPECT_EQ(midicontrol::drumofmidinote(57), 7);
  std::vector<playednote> want;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    want.push_back({static_cast<long long>(i), 9, cases[i].drum, 1});
  EXPECT_EQ(songnotes(), want);
  EXPECT_EQ(cell(0, 7), 0);  // bottom row
  EXPECT_EQ(pattern(0).instr, 9);
}

// Each channel's notes of a bar share one pattern, programs or not; channels
// of one program share a pattern; a ninth pattern in a bar finds no row.
TEST_F(songimport, rowsofabar) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  // Channel 0 without a program: ten notes in bar 0, all kept in one pattern.
  for (int i = 0; i < 10; ++i) b.note(0, 50 + i, 90, i * 24, 24);
  // Channels 1 and 3 play program 20: one pattern, made for channel 1 whose note ends first.
  b.program(0, 1, 20);
  b.program(0, 3, 20);
  b.note(1, 70, 90, 0, 24);
  b.note(3, 72, 90, 0, 48);
  // Channels 4 to 11 (not 9) with programs of their own: six more rows, then none left.
  for (int c = 4; c <= 11; ++c) {
    if (c == 9) continue;
    b.program(0, c, 30 + c);
    b.note(c, 40 + c, 90, 96 * 3, 24);
  }
  b.note(9, 36, 90, 96 * 3 + 24, 24);  // drums come last: row 7 is channel 10's by then
  importbuilt(b);
  EXPECT_EQ(notesof(cell(0, 0)).size(), 10u);
  EXPECT_EQ(pattern(cell(0, 0)).instr, 0);
  EXPECT_EQ(notesof(cell(0, 1)), (std::vector<std::tuple<int, int, int>>{{70, 1, 0}, {72, 2, 0}}));
  EXPECT_EQ(pattern(cell(0, 1)).instr, 1);
  for (int row = 2; row < 7; ++row) EXPECT_EQ(pattern(cell(0, row)).instr, row + 2) << row;
  EXPECT_EQ(pattern(cell(0, 7)).instr, 10);
  EXPECT_EQ(control::numboxes, 8);  // channel 11 and the drums found no row
  for (const playednote& n : songnotes()) {
    EXPECT_NE(n.slot, 11);
    EXPECT_NE(n.slot, 9);
  }
}

TEST_F(songimport, drumnotesofabarshareonepatternonthebottomrow) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  b.note(9, 36, 90, 0, 24);
  b.note(9, 38, 90, 24, 24);
  importbuilt(b);
  ASSERT_EQ(control::numboxes, 1);
  EXPECT_EQ(cell(0, 7), 0);
  EXPECT_EQ(notesof(0), (std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {3, 1, 1}}));
}

// Bars with the same notes share one pattern; the same pitches in another
// rhythm (even with equal sums of pitch x length) stay apart.
TEST_F(songimport, repeatedbarsshareapattern) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  b.program(0, 0, 1);
  auto bar = [&](int n, std::initializer_list<std::tuple<int, int, int>> notes) {  // pitch, step, steps
    for (const auto& [pitch, step, steps] : notes) b.note(0, pitch, 90, (n * 16 + step) * 24, steps * 24);
  };
  bar(0, {{60, 0, 2}, {64, 4, 2}});
  bar(1, {{60, 0, 2}, {64, 4, 2}});  // as bar 0
  bar(2, {{60, 2, 2}, {64, 4, 2}});  // a later start: pitches and lengths, so the hash, as bar 0
  bar(3, {{60, 0, 1}, {64, 4, 3}});  // other lengths
  bar(4, {{60, 0, 2}, {64, 8, 2}});  // same pitches and lengths, other position
  bar(5, {{60, 0, 2}, {64, 4, 2}});  // as bar 0 again
  bar(6, {{60, 2, 2}, {64, 4, 2}});  // as bar 2
  importbuilt(b);
  EXPECT_EQ(control::numboxes, 4);
  const std::vector<int> cells = {cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0),
                                  cell(4, 0), cell(5, 0), cell(6, 0)};
  EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(notesof(3), (std::vector<std::tuple<int, int, int>>{{60, 2, 0}, {64, 2, 8}}));
}

// Merging renumbers the patterns of every bar up to the song's end, and the
// song plays the file's notes unchanged.
TEST_F(songimport, mergingkeepsthemusicofeverybar) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  std::vector<playednote> want;
  for (int bar = 0; bar < 900; ++bar) {
    for (int ch : {0, 1, 2}) {
      const int shape = (bar * (ch + 1)) % 7;  // shapes recur, so most bars merge
      const int pitch = 40 + ch * 12 + shape;
      b.note(ch, pitch, 90, (bar * 16 + shape) * 24, 24 * (1 + shape % 3));
      want.push_back({bar * 16 + shape, ch, pitch, 1 + shape % 3});
    }
  }
  importbuilt(b);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(songnotes(), want);
  EXPECT_LE(control::numboxes, 21);
  EXPECT_EQ(control::arrange.lastbar, 900);
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 900);
}

TEST_F(songimport, notespastbar999aredropped) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  b.note(0, 60, 90, 999 * 16 * 24, 24);
  b.note(0, 61, 90, 1000 * 16 * 24, 24);
  importbuilt(b);
  EXPECT_EQ(control::arrange.lastbar, 1000);
  EXPECT_EQ(songnotes(), (std::vector<playednote>{{999 * 16, 0, 60, 1}}));
}

// Building makes a pattern per bar and channel; the limit of 4096 applies to
// what is left after merging, so a long song of repeated bars keeps every note.
TEST_F(songimport, the4096patternlimitappliesaftermerging) {
  smfbuilder b = midifilebuilder(96, 120, 4);
  std::vector<playednote> want;
  for (int bar = 0; bar < 1000; ++bar) {
    for (int ch = 0; ch < 8; ++ch) {
      const int pitch = 30 + ch * 8 + bar % 5;
      b.note(ch, pitch, 90, (bar * 16 + ch) * 24, 24);
      want.push_back({bar * 16 + ch, ch, pitch, 1});
    }
  }
  importbuilt(b);
  EXPECT_EQ(control::numboxes, 40);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(songnotes(), want);

  // 8000 patterns that all differ: the first 4096 made stay, the others' cells fall silent.
  smfbuilder many = midifilebuilder(96, 120, 4);
  for (int bar = 0; bar < 1000; ++bar)
    for (int ch = 0; ch < 8; ++ch) many.note(ch, bar / 16 + ch * 7, 90, (bar * 16 + bar % 16) * 24, 24);
  importbuilt(many);
  EXPECT_EQ(control::numboxes, control::maxpatterns);
  EXPECT_EQ(songnotes().size(), static_cast<std::size_t>(control::maxpatterns));
  EXPECT_EQ(control::arrange.lastbar, 512);  // 8 patterns a bar, made bar by bar
  EXPECT_EQ(control::arrange.loopend, 512);
}

TEST_F(songimport, afilewithoutnotes) {
  smfbuilder b = midifilebuilder(96, 100, 4);
  b.program(0, 3, 12);
  importbuilt(b);
  EXPECT_EQ(control::numinstrument, 16);
  EXPECT_EQ(control::numboxes, 0);
  EXPECT_EQ(control::currentbox, -1);
  EXPECT_EQ(control::arrange.lastbar, 1);
  EXPECT_TRUE(control::arrange.bar[0].isempty());
  EXPECT_EQ(control::arrange.loopend, 1);
  EXPECT_EQ(control::bpm, 100);
  EXPECT_EQ(control::message, "MIDI IMPORTED");
}

// What the import sets beyond the notes, as a new song would, and the hooks it calls.
TEST_F(songimport, thenewsongsselectionsandhooks) {
  control::swing = 3;
  control::effecttype = 4;
  control::effectvalue = 90;
  control::barcount = 7;
  control::arrange.currentbar = 5;
  control::arrange.viewstart = 9;
  control::musicplaying = true;
  control::showfiletab = [] { hooklog.push_back("filetab"); };
  const streamingsynth playing;
  smfbuilder b = midifilebuilder(96, 140, 4);
  b.note(3, 60, 90, 0, 24);
  b.note(2, 62, 90, 24, 24);
  importbuilt(b);
  EXPECT_EQ(hooklog, std::vector<std::string>{"filetab"});
  EXPECT_TRUE(playing.restarted());
  EXPECT_EQ(control::bpm, 140);
  EXPECT_EQ(control::swing, 3);
  EXPECT_EQ(control::effecttype, 0);
  EXPECT_EQ(control::effectvalue, 0);
  EXPECT_EQ(control::barcount, 4);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::arrange.viewstart, 0);
  EXPECT_EQ(control::currentbox, 0);
  EXPECT_EQ(control::currentinstrument, 2);  // the slot of the last pattern made
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(pattern(0).palette, slot(3).palette);
}

// Format 0 and running status: one track holding every channel.
TEST_F(songimport, formatzeroandsmptetiming) {
  const bytevec f0 = smfwithtracks(0, 96,
                                   {hexbytes("00 C1 05  00 91 40 50  18 40 00  00 99 24 60  18 24 00"
                                             "  00 FF 2F 00")});
  ASSERT_TRUE(midicontrol::importmidi(f0).ok);
  EXPECT_EQ(songnotes(), (std::vector<playednote>{{0, 1, 64, 1}, {1, 9, 1, 1}}));
  EXPECT_EQ(slot(1).index, 5);

  // 25 frames of 40 ticks: 1000 ticks a second, 120 bpm, so 500 ticks a quarter.
  const bytevec smpte = smfwithtracks(1, 0xE728, {hexbytes("00 90 40 50  81 7A 40 00  00 FF 2F 00")});
  ASSERT_TRUE(midicontrol::importmidi(smpte).ok);
  EXPECT_EQ(songnotes(), (std::vector<playednote>{{0, 0, 64, 2}}));
}

// Damaged files: every result is refused with the reader's text and the song
// kept, or makes a song whose cells, slots and notes are all in range.
TEST_F(songimport, damagedfilesarerefusedormakeawholesong) {
  smfbuilder b = midifilebuilder(96, 133, 3);
  for (int ch : {0, 4, 9, 13}) {
    b.program(0, ch, ch * 9);
    for (int i = 0; i < 40; ++i) b.note(ch, 30 + (i * 7 + ch) % 70, 60 + i, i * 30 + ch, 20 + i % 5 * 30);
  }
  const bytevec base = b.bytes();
  std::mt19937 rng(20240612);
  int made = 0;
  for (int i = 0; i < 1500; ++i) {
    const bytevec bytes = mutate(base, rng);
    const int boxesbefore = control::numboxes;
    const files::filestatus s = midicontrol::importmidi(bytes);
    if (!s.ok) {
      EXPECT_TRUE(s.message == smfnotmidi || s.message == smfdamaged || s.message == smftruncated ||
                  s.message == smfunsupported || s.message == smftoolarge)
          << s.message;
      EXPECT_EQ(control::numboxes, boxesbefore);
      continue;
    }
    ++made;
    ASSERT_EQ(control::numinstrument, 16);
    ASSERT_GE(control::arrange.lastbar, 1);
    ASSERT_LE(control::arrange.lastbar, arrangementclass::maxbars);
    ASSERT_GE(control::boxcount, 1);
    ASSERT_LE(control::boxcount, control::maxboxcount);
    for (int bar = 0; bar < control::arrange.lastbar; ++bar)
      for (const int c : control::arrange.bar[static_cast<std::size_t>(bar)].channel)
        ASSERT_LT(c, control::numboxes);
    for (int p = 0; p < control::numboxes; ++p) {
      ASSERT_LE(pattern(p).numnotes, musicphraseclass::maxnotes);
      for (int n = 0; n < pattern(p).numnotes; ++n)
        ASSERT_GE(pattern(p).notes[static_cast<std::size_t>(n)].length, 0);
    }
  }
  EXPECT_GT(made, 100);
  EXPECT_LT(made, 1500);
}

// Files kept from attacks on the import, each with what it did before.
TEST_F(songimport, leniencyfixtures) {
  struct fixture {
    const char* file;
    const char* cause;
    std::string status;
    int bpm;
    std::size_t notes;  // notes the song plays
  };
  const fixture cases[] = {
      {"cut90.mid", "a file cut at 90% was refused, while players play what is there",
       std::string(midicontrol::cutshortmessage), 120, 57},
      {"velocitycc.mid", "velocity 0xCC from a notation program made the whole file damaged", "MIDI IMPORTED",
       120, 8},
      {"tempo1us.mid", "a 1 microsecond tempo gave a 60,000,000 bpm song, exported as MIDI tempo 0", "", 220,
       64},
      {"tempomax.mid", "the slowest tempo a file holds (3.6 bpm) gave the default 120", "", 10, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.cause);
    control::reset();
    const files::filestatus s =
        midicontrol::onloadmidi(ZL_SOURCE_DIR "/tests/midi/fixtures/" + std::string(c.file));
    ASSERT_TRUE(s.ok) << s.message;
    if (!c.status.empty()) {
      EXPECT_EQ(s.message, c.status);
    }
    EXPECT_EQ(control::bpm, c.bpm);
    EXPECT_EQ(songnotes().size(), c.notes);
  }
}

}  // namespace
