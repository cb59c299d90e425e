// The song written as a Standard MIDI File: bytes, timing, channels, drums,
// what is left out, the loop region and the file command.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/midi/externaltools.h"
#include "tests/midi/songmidi_fixture.h"

namespace {

constexpr int simplekit = 363;  // catalogue rows of the three kits
constexpr int tolvarkit = 364;
constexpr int midikit = 365;

class songexport : public midisong {
 protected:
  // A piano (slot 0) and the Simple Drumkit (slot 1); the piano's pattern in
  // bars 0 and 1, the drums in bar 0.
  static void smallsong() {
    emptysong();
    useslot(0, 0);
    useslot(1, simplekit);
    const int piano = addpattern(0, {{60, 2, 0, 0}, {64, 1, 3, 0}});
    const int drums = addpattern(1, {{0, 1, 0, 0}, {6, 1, 2, 0}});
    control::arrange.addpattern(0, 0, piano);
    control::arrange.addpattern(0, 1, drums);
    control::arrange.addpattern(1, 0, piano);
  }
};

TEST_F(songexport, goldenbytesofasmallsong) {
  smallsong();
  const bytevec want = hexbytes(
      "4D 54 68 64 00 00 00 06 00 01 00 03 00 78"
      "4D 54 72 6B 00 00 00 13"
      "  00 FF 58 04 04 02 18 08  00 FF 51 03 07 A1 20  00 FF 2F 00"
      "4D 54 72 6B 00 00 00 37"
      "  00 FF 03 0B 47 72 61 6E 64 20 50 69 61 6E 6F"  // "Grand Piano"
      "  00 C0 00"
      "  00 90 3C 7F  3C 90 3C 00  1E 90 40 7F  1E 90 40 00"
      "  82 68 90 3C 7F  3C 90 3C 00  1E 90 40 7F  1E 90 40 00  00 FF 2F 00"
      "4D 54 72 6B 00 00 00 29"
      "  00 FF 03 0E 53 69 6D 70 6C 65 20 44 72 75 6D 6B 69 74"  // "Simple Drumkit"
      "  00 C9 00  00 99 23 7F  1E 99 23 00  1E 99 2A 7F  1E 99 2A 00  00 FF 2F 00");
  EXPECT_EQ(midicontrol::convertvebotomidi(), want);
}

TEST_F(songexport, tempobytes) {
  struct tempocase {
    int bpm;
    const char* bytes;
  };
  for (const tempocase& c :
       {tempocase{120, "07 A1 20"}, {220, "04 29 57"}, {10, "5B 8D 80"}, {0, "07 A1 20"}}) {
    SCOPED_TRACE(c.bpm);
    control::bpm = c.bpm;
    const bytevec b = midicontrol::convertvebotomidi();
    const bytevec want = hexbytes(std::string("00 FF 51 03 ") + c.bytes);
    EXPECT_NE(std::search(b.begin(), b.end(), want.begin(), want.end()), b.end());
  }
}

TEST_F(songexport, notetimesfollowbarsandpatternlength) {
  struct timecase {
    int boxcount;
    int bar;
    noterecord note;
    std::vector<std::string> want;  // note-on and note-off lines
  };
  const timecase cases[] = {
      {16, 2, {60, 2, 3, 0}, {"2, 1050, Note_on_c, 0, 60, 127", "2, 1110, Note_on_c, 0, 60, 0"}},
      {32, 1, {60, 1, 0, 0}, {"2, 960, Note_on_c, 0, 60, 127", "2, 990, Note_on_c, 0, 60, 0"}},
      // A note running past its bar keeps its full length.
      {4, 1, {50, 9, 3, 0}, {"2, 210, Note_on_c, 0, 50, 127", "2, 480, Note_on_c, 0, 50, 0"}},
  };
  for (const timecase& c : cases) {
    SCOPED_TRACE(c.boxcount);
    emptysong();
    control::setboxcount(c.boxcount);
    control::arrange.addpattern(c.bar, 0, addpattern(0, {c.note}));
    const std::vector<std::string> l = exportlisting();
    std::vector<std::string> notes;
    for (const std::string& s : l)
      if (s.find("Note_on_c") != std::string::npos) notes.push_back(s);
    EXPECT_EQ(notes, c.want);
  }
}

TEST_F(songexport, apatterniswrittenonceperuse) {
  emptysong();
  const int p = addpattern(0, {{70, 1, 1, 0}});
  for (int bar : {0, 3, 4}) control::arrange.addpattern(bar, 2, p);
  control::arrange.addpattern(4, 5, p);
  EXPECT_EQ(noteons(exportlisting()),
            (std::vector<std::string>{"30, Note_on_c, 0, 70, 127", "1470, Note_on_c, 0, 70, 127",
                                      "1950, Note_on_c, 0, 70, 127", "1950, Note_on_c, 0, 70, 127"}));
}

// The file is written bar by bar as the song is walked: a note reaching past later bars and
// one placed before step 0 of its bar (only a song built in code has one) keep their ticks.
TEST_F(songexport, notesstayintheirplaceasthebarsarewritten) {
  emptysong();
  control::arrange.addpattern(0, 0, addpattern(0, {{50, 40, 0, 0}}));  // 40 steps, into bar 2
  control::arrange.addpattern(1, 0, addpattern(0, {{52, 4, 10, 0}}));  // ends at tick 900
  control::arrange.addpattern(2, 0, addpattern(0, {{54, 1, -3, 0}}));  // starts at tick 870
  const smfreadresult r = readsmf(midicontrol::convertvebotomidi());
  ASSERT_TRUE(r.ok());
  std::vector<std::tuple<std::int64_t, std::int64_t, int>> got;  // start, length, pitch
  for (const smfnote& n : pairnotes(r.file).notes) got.emplace_back(n.start, n.length, n.pitch);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::tuple<std::int64_t, std::int64_t, int>>{
                     {0, 1200, 50}, {780, 120, 52}, {870, 30, 54}}));
}

// Letting the notes before a tick go changes no byte of the file, whatever order the notes
// came in before it; the events at tick 0 come before notes written ahead of them.
TEST(midiexporter, releasingnotesbytickchangesnothing) {
  struct note {
    int pitch;
    std::int64_t time, length;
  };
  struct step {
    std::vector<note> notes;  // written in this order
    std::int64_t release;     // then releasebefore(release); no later note starts before it
  };
  const std::vector<step> steps = {
      {{{60, 30, 30}, {62, 0, 480}, {60, 0, 30}, {64, 0, 2000}}, 0},
      {{{66, 240, 0}}, 240},
      {{{66, 240, 30}, {60, 300, 180}}, 480},  // the first starts where the note of length 0 is
      {{{60, 480, 30}, {67, 480, 0}}, 480},    // one starts at 480, where another ends
      {{{62, 480, 60}}, 960},
      {{{69, 1990, 10}}, 5000},
  };
  const auto file = [&steps](bool release) {
    Midiexporter x;
    x.nexttrack();
    for (const step& s : steps) {
      for (const note& n : s.notes) x.writenote(3, n.pitch, n.time, n.length, 200);
      if (release) x.releasebefore(s.release);
    }
    x.nexttrack();
    x.writenote(9, 36, 0, 30, 256);
    x.writeinstrument(5, 9);
    return x.bytes();
  };
  const bytevec held = file(false);
  EXPECT_EQ(file(true), held);
  const smfreadresult r = readsmf(held);
  ASSERT_TRUE(r.ok());
  const std::vector<std::string> l = csvlisting(r.file);
  const std::vector<std::string> want = {
      "1, 240, Note_on_c, 3, 66, 100", "1, 240, Note_on_c, 3, 66, 100", "1, 240, Note_on_c, 3, 66, 0",
      "1, 270, Note_on_c, 3, 66, 0",   "1, 300, Note_on_c, 3, 60, 100", "1, 480, Note_on_c, 3, 62, 0",
      "1, 480, Note_on_c, 3, 60, 0",   "1, 480, Note_on_c, 3, 60, 100", "1, 480, Note_on_c, 3, 67, 100",
      "1, 480, Note_on_c, 3, 62, 100", "1, 480, Note_on_c, 3, 67, 0"};
  const auto from = std::find(l.begin(), l.end(), want.front());
  ASSERT_NE(from, l.end());
  EXPECT_EQ(std::vector<std::string>(from, from + static_cast<std::ptrdiff_t>(want.size())), want);
  ASSERT_EQ(r.file.tracks.size(), 2u);
  EXPECT_EQ(r.file.tracks[1].events.front().command(), smfprogram);
}

// Voice slots take the channels around channel 10, so none of them plays as drums.
TEST_F(songexport, voiceslotsnevertakethepercussionchannel) {
  struct channelcase {
    const char* name;
    std::vector<int> rows;     // the slots' catalogue rows, slot by slot
    std::vector<int> channel;  // the channel each slot's notes go to
  };
  const channelcase cases[] = {
      {"ten voices", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
      {"kit in slot 9, as an import makes",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, simplekit, 10, 11, 12, 13, 14, 15},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"kits take no channel", {simplekit, 5, tolvarkit, 6}, {9, 0, 9, 1}},
      {"sixteen voices: the last shares the channel of its program",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 3}},
      {"sixteen voices of sixteen programs: the last on channel 15",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 15}},
  };
  for (const channelcase& c : cases) {
    SCOPED_TRACE(c.name);
    control::reset();
    emptysong();
    std::vector<std::string> want;
    for (std::size_t s = 0; s < c.rows.size(); ++s) {
      const int t = static_cast<int>(s);
      useslot(t, c.rows[s]);
      const bool kit = slot(t).type != 0;
      const int pitch = kit ? 0 : 40 + t;  // a kit plays drum 0, note 35 in every kit
      control::arrange.addpattern(t / 8, t % 8, addpattern(t, {{pitch, 1, 0, 0}}));
      want.push_back(std::to_string(t / 8 * 480) + ", Note_on_c, " + std::to_string(c.channel[s]) + ", " +
                     std::to_string(kit ? 35 : pitch) + ", 127");
      EXPECT_EQ(midicontrol::slotchannels()[s], kit ? -1 : c.channel[s]) << "slot " << s;
    }
    std::vector<std::string> got = noteons(exportlisting());
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
}

// Program changes: one per voice slot on its channel's track, none for a kit slot
// (its notes go to channel 10, whose program change leads the drum track), and
// one per channel when a sixteenth voice slot shares one.
TEST_F(songexport, programchanges) {
  emptysong();
  useslot(0, 40);         // Violin, program 40
  useslot(1, simplekit);  // kit: no program change of its own
  useslot(2, 128);        // Square Wave: its catalogue program 6
  const std::vector<std::string> l = exportlisting();
  std::vector<std::string> programs;
  for (const std::string& s : l)
    if (s.find("Program_c") != std::string::npos) programs.push_back(s);
  EXPECT_EQ(programs, (std::vector<std::string>{"2, 0, Program_c, 0, 40", "3, 0, Program_c, 9, 0",
                                                "4, 0, Program_c, 1, 6"}));
}

TEST_F(songexport, onevoiceslotandnonotesgivestwotracks) {
  emptysong();
  EXPECT_EQ(exportlisting(), (std::vector<std::string>{
                                 "0, 0, Header, 1, 2, 120",
                                 "1, 0, Start_track",
                                 "1, 0, Time_signature, 4, 2, 24, 8",
                                 "1, 0, Tempo, 500000",
                                 "1, 0, End_track",
                                 "2, 0, Start_track",
                                 "2, 0, Program_c, 0, 0",
                                 "2, 0, End_track",
                             }));
}

// The bar in quarters, eighths or sixteenths; a beat division of an eighth, a
// quarter or a half note that fills the bar gives the beat.
TEST_F(songexport, timesignaturefromthepatternlengthandbeatdivision) {
  struct metercase {
    int boxcount, barcount;
    const char* line;  // the listing's time signature: numerator, power, clocks a click, 32nds
  };
  const metercase cases[] = {
      {16, 4, "4, 2, 24, 8"}, {12, 3, "3, 2, 24, 8"}, {12, 4, "3, 2, 24, 8"}, {12, 2, "6, 3, 12, 8"},
      {6, 3, "3, 3, 12, 8"},  {7, 4, "7, 4, 6, 8"},   {16, 8, "2, 1, 48, 8"}, {32, 4, "8, 2, 24, 8"},
      {20, 5, "5, 2, 24, 8"}, {1, 1, "1, 4, 6, 8"},
  };
  for (const metercase& c : cases) {
    SCOPED_TRACE(std::to_string(c.boxcount) + " steps, division " + std::to_string(c.barcount));
    control::setboxcount(c.boxcount);
    control::barcount = c.barcount;
    const std::vector<std::string> l = exportlisting();
    EXPECT_EQ(l[2], std::string("1, 0, Time_signature, ") + c.line);
  }
}

// Notes take half the slot's volume as their velocity, at least 1 so that a
// silent slot's note is still a note.
TEST_F(songexport, velocityfollowstheslotsvolume) {
  for (const auto& [volume, velocity] : {std::pair{256, 127}, {200, 100}, {101, 50}, {1, 1}, {0, 1}}) {
    SCOPED_TRACE(volume);
    control::reset();
    emptysong();
    songfixture::setslot(0, 0, 128, 0, volume);
    control::arrange.addpattern(0, 0, addpattern(0, {{60, 1, 0, 0}}));
    EXPECT_EQ(noteons(exportlisting()),
              (std::vector<std::string>{"0, Note_on_c, 0, 60, " + std::to_string(velocity)}));
  }
}

// Each channel's track is named after the first slot that plays on it.
TEST_F(songexport, onenamedtrackperchannel) {
  emptysong();
  useslot(0, 40);
  useslot(1, simplekit);
  useslot(2, 128);
  useslot(3, tolvarkit);
  const smfreadresult r = readsmf(midicontrol::convertvebotomidi());
  ASSERT_TRUE(r.ok());
  std::vector<std::string> names;
  for (const smftrack& t : r.file.tracks)
    for (const smfevent& e : t.events)
      if (e.ismeta() && e.metatype == smfmetatrackname)
        names.emplace_back(e.payload.begin(), e.payload.end());
  EXPECT_EQ(names, (std::vector<std::string>{slot(0).name, slot(1).name, slot(2).name}));
  EXPECT_EQ(r.file.tracks.size(), 4u);
}

TEST_F(songexport, drumsbecometheirkitsgeneralmidinotes) {
  struct drumcase {
    int kitrow;
    int drum;
    int note;
  };
  const drumcase cases[] = {
      {simplekit, 2, 66},   // "Bass Drum 3"
      {simplekit, 7, 49},   // "Crash Cymbal"
      {tolvarkit, 26, 59},  // "Rim Shot #1 o3c"
      {tolvarkit, 37, 81},  // "Triangle 1 o5c"
      {midikit, 15, 39},    // "Hand Clap": its own note
      {midikit, 0, 42},     // "Seq Click H": note 24, outside General MIDI's drums
      {midikit, 60, 74},    // "Bell Tree"
  };
  for (const drumcase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kitrow) + " drum " + std::to_string(c.drum));
    EXPECT_EQ(midicontrol::convertdrumtonote(c.drum, c.kitrow), c.note);
    control::reset();
    emptysong();
    useslot(0, c.kitrow);
    control::arrange.addpattern(0, 0, addpattern(0, {{c.drum, 1, 0, 0}}));
    EXPECT_EQ(noteons(exportlisting()),
              (std::vector<std::string>{"0, Note_on_c, 9, " + std::to_string(c.note) + ", 127"}));
  }
  EXPECT_EQ(midicontrol::convertdrumtonote(3, 0), 35);         // a row that is no kit
  EXPECT_EQ(midicontrol::convertdrumtonote(99, midikit), 35);  // a drum the kit does not have
}

// Notes a MIDI file cannot carry are left out, never wrapped onto other notes.
TEST_F(songexport, pitchesoutsidemidiandmissingdrumsareleftout) {
  emptysong();
  useslot(1, simplekit);
  control::arrange.addpattern(
      0, 0, addpattern(0, {{-1, 1, 0, 0}, {128, 1, 1, 0}, {200, 1, 2, 0}, {127, 1, 3, 0}, {0, 1, 4, 0}}));
  control::arrange.addpattern(0, 1,
                              addpattern(1, {{-1, 1, 0, 0}, {-8, 1, 1, 0}, {8, 1, 2, 0}, {5, 1, 3, 0}}));
  EXPECT_EQ(noteons(exportlisting()),
            (std::vector<std::string>{"90, Note_on_c, 0, 127, 127", "120, Note_on_c, 0, 0, 127",
                                      "90, Note_on_c, 9, 46, 127"}));
}

// A note that ends where the next of its pitch begins is closed before that one
// starts, whatever order the pattern lists them in.
TEST_F(songexport, anoteendsbeforethenextofitspitchbegins) {
  emptysong();
  control::arrange.addpattern(0, 0, addpattern(0, {{60, 2, 2, 0}, {60, 2, 0, 0}, {62, 0, 2, 0}}));
  std::vector<std::string> notes;
  for (const std::string& s : exportlisting())
    if (s.find("Note_on_c") != std::string::npos) notes.push_back(s);
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "2, 0, Note_on_c, 0, 60, 127",
                       "2, 60, Note_on_c, 0, 60, 0",    // the first note's end
                       "2, 60, Note_on_c, 0, 60, 127",  // then the second's start
                       "2, 60, Note_on_c, 0, 62, 127",  // a note of length 0 starts
                       "2, 60, Note_on_c, 0, 62, 0",    // and ends after it
                       "2, 120, Note_on_c, 0, 60, 0",
                   }));
}

TEST_F(songexport, theloopregioncoversthewholesong) {
  struct loopcase {
    int lastbar;
    int loopstart;
    int loopend;
  };
  for (const loopcase& c : {loopcase{5, 2, 3}, {1, 0, 1}, {0, 0, 1}, {1000, 10, 20}}) {
    SCOPED_TRACE(c.lastbar);
    control::arrange.lastbar = c.lastbar;
    control::arrange.loopstart = c.loopstart;
    control::arrange.loopend = c.loopend;
    midicontrol::convertvebotomidi();
    EXPECT_EQ(control::arrange.loopstart, 0);
    EXPECT_EQ(control::arrange.loopend, std::max(c.lastbar, 1));
  }
}

TEST_F(songexport, midifilepathaddstheextensionunlessthere) {
  for (const auto& [in, out] : {std::pair{"song", "song.mid"},
                                {"a/Tune.MID", "a/Tune.MID"},
                                {"tune.midi", "tune.midi.mid"},
                                {"tune.", "tune..mid"},
                                {".mid", ".mid.mid"}}) {
    EXPECT_EQ(midicontrol::midifilepath(in), out) << in;
  }
}

TEST_F(songexport, onsavemidiwritesthefileorsayswhynot) {
  smallsong();
  control::musicplaying = true;
  const auto dir = scratchdir("songexport");
  const files::filestatus ok = midicontrol::onsavemidi((dir / "tune").string());
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(control::message, "SONG EXPORTED AS MIDI");
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(readfile(dir / "tune.mid"), midicontrol::convertvebotomidi());

  // Into a folder that does not exist: the status says so, nothing is written.
  const files::filestatus bad = midicontrol::onsavemidi((dir / "none" / "tune.mid").string());
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(control::message, bad.message);
  EXPECT_NE(bad.message, "SONG EXPORTED AS MIDI");
  EXPECT_FALSE(bad.message.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
