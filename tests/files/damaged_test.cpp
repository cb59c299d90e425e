// Damaged and hostile song texts: each one either loads a song the rest of the
// program can take (every value in range, stable when saved and loaded again)
// or is refused with the song left exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "files/songtext.h"
#include "sound/offlinerender.h"
#include "tests/files/songfiles_fixture.h"

namespace {

// A small version-3 song whose fields the cases below change one at a time.
std::vector<std::string> basefields() {
  // The field numbers at the line ends are the indexes that mutations() changes, so adding or
  // removing a value shifts every row that names a later field. A note takes four fields, pitch,
  // length, position and reserved: pattern 0 counts 2 notes at field 25, they fill 26..33, and its
  // filter flag is field 34.
  std::vector<std::string> f = {
      "3",   "2", "1",  "50",  "120", "16",  "4",  // 0..6 version, swing, effect, bpm, lengths
      "2",                                         // 7 slots
      "10",  "0", "1",  "100", "2",   "200",       // 8..13 slot 0
      "363", "1", "20", "128", "0",   "256",       // 14..19 slot 1, a drum kit
      "2",                                         // 20 patterns
      "2",   "1", "0",  "1",   "2",   "60",  "1", "0", "0", "64", "2", "4", "0", "0",  // 21..34 pattern 0
      "0",   "0", "1",  "20",  "1",   "3",   "1", "8", "0", "1",  // 35..44 pattern 1, filter recording
  };
  // Graphs follow only a pattern whose filter flag is 1, so these belong to pattern 1 and pattern
  // 0 has none. They are triples of volume, cutoff and resonance: step s starts at field 45 + 3 *
  // s, and step 31 fills 138..140.
  for (int s = 0; s < 32; ++s) f.insert(f.end(), {"256", "128", "0"});  // 45..140
  f.insert(f.end(), {"3", "0", "2"});                                   // 141..143 bars, loop
  // A bar has eight channels, so bar b, channel c is field 144 + 8 * b + c; bar 2, channel 7 is
  // 144 + 16 + 7 = 167, the last field. A cell of -1 is empty, while 0 and 1 name the two
  // patterns.
  const std::vector<std::string> cells = {"0",  "1",  "-1", "-1", "-1", "-1", "-1", "-1",  //
                                          "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1",  //
                                          "1",  "-1", "-1", "-1", "-1", "-1", "-1", "-1"};
  f.insert(f.end(), cells.begin(), cells.end());  // 144..167
  return f;
}

// The last field gets a comma too; cuttextsarerefused counts on it when it takes one character off
// the end.
std::string join(const std::vector<std::string>& fields) {
  std::string s;
  for (const auto& f : fields) s += f + ",";
  return s;
}

musicphraseclass& pat(int i) { return control::musicbox[static_cast<std::size_t>(i)]; }
instrumentclass& ins(int t) { return control::instrument[static_cast<std::size_t>(t)]; }
int cellat(int b, int c) {
  return control::arrange.bar[static_cast<std::size_t>(b)].channel[static_cast<std::size_t>(c)];
}

// What every loaded song must hold, whatever the text said.
void expectinrange() {
  EXPECT_GE(control::numinstrument, 1);
  EXPECT_LE(control::numinstrument, 16);
  EXPECT_GE(control::numboxes, 0);
  EXPECT_LE(control::numboxes, 4096);
  EXPECT_GE(control::currentinstrument, 0);
  EXPECT_LT(control::currentinstrument, control::numinstrument);
  EXPECT_TRUE(control::currentbox == -1 || control::currentbox < control::numboxes);
  EXPECT_GE(control::swing, -10);
  EXPECT_LE(control::swing, 10);
  EXPECT_GE(control::effecttype, 0);
  EXPECT_LE(control::effecttype, 6);
  EXPECT_GE(control::effectvalue, 0);
  EXPECT_LE(control::effectvalue, 130);
  EXPECT_GT(control::bpm, 0);
  EXPECT_GE(control::boxcount, 1);
  EXPECT_LE(control::boxcount, 32);
  EXPECT_GE(control::barcount, 1);
  EXPECT_LE(control::barcount, 32);
  for (int t = 0; t < control::numinstrument; ++t) {
    const instrumentclass& s = ins(t);
    EXPECT_TRUE(control::voicelist.isrow(s.index));
    // The type has to follow from the catalogue row, not from the type in the text: row 363 is a
    // kit, so slot 1 stays type 1 even when its text says 0 or 9.
    EXPECT_EQ(s.type, control::voicelist.kitnumber(s.index));
    EXPECT_TRUE((s.palette >= 0 && s.palette <= 5) || s.palette == 20);
    EXPECT_TRUE(s.cutoff >= 0 && s.cutoff <= 128 && s.resonance >= 0 && s.resonance <= 9);
    EXPECT_TRUE(s.volume >= 0 && s.volume <= 256);
  }
  for (int i = 0; i < control::numboxes; ++i) {
    const musicphraseclass& p = pat(i);
    EXPECT_TRUE(p.key >= 0 && p.key <= 11 && p.scale >= 0 && p.scale <= 22);
    // The limit is the loaded slot count, not 16: in a song of two slots, a pattern naming slot 2
    // would pass a fixed limit and still point past the slots in use.
    EXPECT_TRUE(p.instr >= 0 && p.instr < control::numinstrument);
    EXPECT_TRUE((p.palette >= 0 && p.palette <= 5) || p.palette == 20);
    EXPECT_TRUE(p.numnotes >= 0 && p.numnotes <= 128);
    EXPECT_TRUE(p.recordfilter == 0 || p.recordfilter == 1);
    // The graphs are checked even when recordfilter is 0, so a pattern whose text carries no
    // graphs must still hold values in range.
    for (int s = 0; s < 32; ++s)
      EXPECT_TRUE(p.cutoffgraph[s] >= 0 && p.cutoffgraph[s] <= 128 && p.resonancegraph[s] >= 0 &&
                  p.resonancegraph[s] <= 9 && p.volumegraph[s] >= 0 && p.volumegraph[s] <= 256);
  }
  const arrangementclass& a = control::arrange;
  EXPECT_TRUE(a.lastbar >= 0 && a.lastbar <= 1000);
  // The strict comparison keeps the loop at least one bar long, and with an end of at most 1000
  // the start can reach 999. A start of 5 with an end of 2 therefore has to become 5 to 6.
  EXPECT_TRUE(0 <= a.loopstart && a.loopstart < a.loopend && a.loopend <= 1000);
  for (int b = 0; b < 1000; ++b)
    for (int c = 0; c < 8; ++c) {
      // Bars from lastbar on are read as well and must be empty, so cells left by an earlier,
      // longer song are caught.
      const int v = cellat(b, c);
      if (b < a.lastbar) {
        EXPECT_TRUE(v >= -1 && v < control::numboxes);
      } else {
        EXPECT_EQ(v, -1);
      }
    }
  // If loading altered a value that had already been held to its range, the second text would
  // differ from the first. A failed ASSERT here leaves only this helper, and the calling test goes
  // on.
  const std::string again = files::makefilestring();
  ASSERT_TRUE(files::loadfilestring(again).ok);
  EXPECT_EQ(files::makefilestring(), again);
}

// Two bars of the loaded song played through the sequencer and synthesizer: the render
// ends and every sample is a number within range.
void expectplays() {
  offlinerender r;
  control::startmusic();
  const std::vector<float> out = r.renderbars(2);
  control::stopmusic();
  // all_of is true for an empty range, so without this line a render that produced nothing would
  // pass the sample check.
  EXPECT_FALSE(out.empty());
  EXPECT_TRUE(
      std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v) && std::fabs(v) < 8.0f; }));
}

// A row is judged either by refused or by holds. When refused is null the test calls holds, and
// calling an empty std::function throws, so a row that loads must supply one.
struct mutation {
  std::size_t field;
  std::string value;
  const char* refused;            // the failure text, or nullptr when the song loads
  std::function<bool()> holds{};  // for a loaded song: what the field became
};

// The rows are built once, on the first call, but the lambdas capture nothing and read the control
// globals when they run, so each sees the song loaded for its own row.
const std::vector<mutation>& mutations() {
  // Most numbers go to the nearest limit, but a value that picks something goes to a neutral
  // choice: cell 2, with only patterns 0 and 1, becomes -1 rather than playing pattern 1. Tempo
  // does both: 0, -30 and abc give 120, while 1 gives 10 and 5000 gives 220. Numbers too big for
  // an int must keep their side: -2147483649 has to give swing -10, where wrapping to 32 bits
  // would make it 2147483647 and give 10.
  static const std::vector<mutation> rows = {
      // Counts out of range, and catalogue rows past the catalogue, refuse the file.
      {7, "0", "CANNOT LOAD: BAD INSTRUMENT COUNT"},
      {7, "17", "CANNOT LOAD: BAD INSTRUMENT COUNT"},
      {7, "-1", "CANNOT LOAD: BAD INSTRUMENT COUNT"},
      {7, "99999999999999999999", "CANNOT LOAD: BAD INSTRUMENT COUNT"},
      {20, "4097", "CANNOT LOAD: BAD PATTERN COUNT"},
      {20, "-5", "CANNOT LOAD: BAD PATTERN COUNT"},
      {20, "2147483648", "CANNOT LOAD: BAD PATTERN COUNT"},
      {25, "129", "CANNOT LOAD: BAD NOTE COUNT"},
      {25, "-1", "CANNOT LOAD: BAD NOTE COUNT"},
      {39, "1000000", "CANNOT LOAD: BAD NOTE COUNT"},
      {141, "1001", "CANNOT LOAD: BAD BAR COUNT"},
      {141, "-1", "CANNOT LOAD: BAD BAR COUNT"},
      {8, "366", "CANNOT LOAD: UNKNOWN INSTRUMENT"},
      {8, "-1", "CANNOT LOAD: UNKNOWN INSTRUMENT"},
      {14, "2147483647", "CANNOT LOAD: UNKNOWN INSTRUMENT"},
      {0, "7", "CANNOT LOAD: SONG FROM A NEWER VERSION"},
      {0, "x", "CANNOT LOAD: NOT A SONG FILE"},
      // Song-wide values are held to their ranges.
      {1, "11", nullptr, [] { return control::swing == 10; }},
      {1, "-2147483649", nullptr, [] { return control::swing == -10; }},
      {2, "7", nullptr, [] { return control::effecttype == 0; }},
      {2, "-1", nullptr, [] { return control::effecttype == 0; }},
      {3, "131", nullptr, [] { return control::effectvalue == 130; }},
      {3, "-5", nullptr, [] { return control::effectvalue == 0; }},
      {4, "0", nullptr, [] { return control::bpm == 120; }},
      {4, "-30", nullptr, [] { return control::bpm == 120; }},
      {4, "abc", nullptr, [] { return control::bpm == 120; }},
      {4, "97.9", nullptr, [] { return control::bpm == 97; }},
      {4, "1", nullptr, [] { return control::bpm == 10; }},
      {4, "5000", nullptr, [] { return control::bpm == 220; }},
      {4, "60000000", nullptr, [] { return control::bpm == 220; }},
      {5, "0", nullptr, [] { return control::boxcount == 1 && !control::doublesize; }},
      {5, "33", nullptr, [] { return control::boxcount == 32 && control::doublesize; }},
      {6, "0", nullptr, [] { return control::barcount == 1; }},
      {6, "1000", nullptr, [] { return control::barcount == 32; }},
      // Slots: the type follows the row, unknown colours the row's, filter and volume their ranges.
      {9, "2", nullptr, [] { return ins(0).type == 0; }},
      {15, "0", nullptr, [] { return ins(1).type == 1; }},
      {15, "9", nullptr, [] { return ins(1).type == 1; }},
      {10, "99", nullptr, [] { return ins(0).palette == control::voicelist.palette[10]; }},
      {10, "-1", nullptr, [] { return ins(0).palette == control::voicelist.palette[10]; }},
      {16, "3", nullptr, [] { return ins(1).palette == 3; }},
      {11, "200", nullptr, [] { return ins(0).cutoff == 128 && ins(0).voice.filter().cutoff == 128; }},
      {12, "10", nullptr, [] { return ins(0).resonance == 9; }},
      {13, "300", nullptr, [] { return ins(0).volume == 256 && ins(0).voice.velocity() == 256; }},
      {13, "-1", nullptr, [] { return ins(0).volume == 0; }},
      {17, "-40", nullptr, [] { return control::drumkit[0].voicelist[0].filter().cutoff == 0; }},
      {19, "5000", nullptr, [] { return control::drumkit[0].voicelist[0].velocity() == 256; }},
      // Patterns: key, scale, slot and colour held; graphs held; notes kept as they are.
      {21, "12", nullptr, [] { return pat(0).key == 11 && control::key == 11; }},
      {21, "-1", nullptr, [] { return pat(0).key == 0; }},
      {22, "23", nullptr, [] { return pat(0).scale == 22 && control::currentscale == 22; }},
      {23, "2", nullptr, [] { return pat(0).instr == 0; }},
      {37, "-1", nullptr, [] { return pat(1).instr == 0 && pat(1).palette == 20; }},
      {24, "7", nullptr, [] { return pat(0).palette == ins(0).palette; }},
      {34, "2", nullptr, [] { return pat(0).recordfilter == 0; }},
      {45, "999", nullptr, [] { return pat(1).volumegraph[0] == 256; }},
      {46, "-1", nullptr, [] { return pat(1).cutoffgraph[0] == 0; }},
      {47, "10", nullptr, [] { return pat(1).resonancegraph[0] == 9; }},
      {26, "2147483647", nullptr, [] { return pat(0).notes[0].pitch == 127 && pat(0).topnote == 127; }},
      {27, "-5", nullptr, [] { return pat(0).notes[0].length == 0; }},
      {27, "2147483647", nullptr, [] { return pat(0).notes[0].length == 32000; }},
      {28, "99999999999999", nullptr, [] { return pat(0).notes[0].position == 31; }},
      {28, "-2147483648", nullptr, [] { return pat(0).notes[0].position == 0; }},
      {40, "-2147483648", nullptr, [] { return pat(1).notes[0].pitch == -1 && pat(1).bottomnote == -1; }},
      {29, "-2147483648", nullptr, [] { return pat(0).notes[0].reserved == INT_MIN; }},
      // The loop region and the cells.
      {142, "5", nullptr, [] { return control::arrange.loopstart == 5 && control::arrange.loopend == 6; }},
      {142, "-3", nullptr, [] { return control::arrange.loopstart == 0; }},
      {142, "1000", nullptr,
       [] { return control::arrange.loopstart == 999 && control::arrange.loopend == 1000; }},
      {143, "1001", nullptr, [] { return control::arrange.loopend == 1000; }},
      {143, "0", nullptr, [] { return control::arrange.loopend == 1; }},
      {144, "2", nullptr, [] { return cellat(0, 0) == -1; }},
      {144, "-7", nullptr, [] { return cellat(0, 0) == -1; }},
      {167, "2147483647", nullptr, [] { return cellat(2, 7) == -1; }},
  };
  return rows;
}

using damaged = songfiles;

TEST_F(damaged, onemutatedfieldperrow) {
  const std::vector<std::string> base = basefields();
  // Guards the field numbers used by the rows: 7 + 1 + 12 + 1 + 14 + 10 + 96 + 3 + 24 = 168.
  ASSERT_EQ(base.size(), 168u);
  // The unchanged text must load, or a refusal below could come from the base song instead of the
  // changed field.
  ASSERT_TRUE(files::loadfilestring(join(base)).ok);
  for (const auto& m : mutations()) {
    SCOPED_TRACE("field " + std::to_string(m.field) + " = " + m.value);
    control::reset();
    control::bpm = 66;  // so a refused text is seen to leave the tempo
    const std::string before = untouched();
    std::vector<std::string> fields = base;
    fields[m.field] = m.value;
    const files::filestatus s = files::loadfilestring(join(fields));
    if (m.refused != nullptr) {
      EXPECT_FALSE(s.ok);
      EXPECT_EQ(s.message, m.refused);
      EXPECT_EQ(untouched(), before);
    } else {
      ASSERT_TRUE(s.ok) << s.message;
      // This runs before expectinrange, so it sees the result of the first load and not of the
      // reload made there.
      EXPECT_TRUE(m.holds());
      expectinrange();
      expectplays();
    }
  }
}

// A text cut off anywhere before its last cell is refused; one missing only
// the comma after the last cell still loads.
TEST_F(damaged, cuttextsarerefused) {
  const std::string whole = join(basefields());
  control::bpm = 66;
  const std::string before = untouched();
  // The text ends in ",-1,", so the comma before the last cell is at size - 4, and the condition
  // stops there. The cuts keep 1 to 167 whole fields; the final comma is left out because cutting
  // after it would give the complete text.
  for (std::size_t end = 0; end + 3 < whole.size(); ++end) {
    if (whole[end] != ',') continue;
    SCOPED_TRACE(end);
    const files::filestatus s = files::loadfilestring(whole.substr(0, end + 1));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(untouched(), before);
  }
  // This cut falls inside a number. Fields 0..44 take 109 characters and each graph triple 10, so
  // nine triples end at 199 and character 200 is the 2 of the next 256.
  EXPECT_EQ(files::loadfilestring(whole.substr(0, 200)).message, "CANNOT LOAD: FILE IS CUT SHORT");
  EXPECT_TRUE(files::loadfilestring(whole.substr(0, whole.size() - 1)).ok);
}

// Tiny texts that claim huge contents cost no more than their length.
TEST_F(damaged, hostilecountsfailfast) {
  // The counts of 16 slots, 4096 patterns, 128 notes and 1000 bars are the largest allowed, so no
  // count check refuses them and the loader has to notice that the text runs out. The fifth text
  // has a pattern without notes whose filter flag of 1 promises 96 graph values that never come.
  const char* texts[] = {
      "3,0,0,0,120,16,4,16,",
      "3,0,0,0,120,16,4,1,0,0,0,128,0,256,4096,",
      "3,0,0,0,120,16,4,1,0,0,0,128,0,256,4096,0,0,0,0,128,",
      "3,0,0,0,120,16,4,1,0,0,0,128,0,256,0,1000,0,1000,",
      "2,0,120,16,4,1,0,0,0,128,0,256,1,0,0,0,0,0,1,",
      "1,120,16,4,1,0,0,0,128,0,4096,",
  };
  const std::string before = untouched();
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    const files::filestatus s = files::loadfilestring(t);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, "CANNOT LOAD: FILE IS CUT SHORT");
    EXPECT_EQ(untouched(), before);
  }
}

// A text longer than the largest song is refused before a field is read.
TEST_F(damaged, oversizedtextisrefusedunread) {
  std::string text = join(basefields());
  // A loadable song padded with spaces to one byte over the limit, so its length is what gets it
  // refused, and the message must say so.
  text.resize(files::maxsongfilebytes + 1, ' ');
  const std::string before = untouched();
  const files::filestatus s = files::loadfilestring(text);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.message, "CANNOT LOAD: FILE TOO LARGE");
  EXPECT_EQ(untouched(), before);
}

// Writers other than ours: spaces, line breaks and fractions between the commas.
TEST_F(damaged, handeditedtextloads) {
  // The tempo has a fraction, line breaks stand between fields, and the last cell ends in a line
  // break instead of a comma. The first cell names pattern 0 although the song has no patterns;
  // the text must still load and keep its one bar.
  ASSERT_TRUE(
      files::loadfilestring(
          "3, 0, 0, 0, 120.0, 16, 4, 1,\n0, 0, 0, 128, 0, 256,\n0,\n1, 0, 1,\n0,-1,-1,-1,-1,-1,-1,-1\n")
          .ok);
  EXPECT_EQ(control::bpm, 120);
  EXPECT_EQ(control::numboxes, 0);
  EXPECT_EQ(control::arrange.lastbar, 1);
}

// Songs kept from attacks on the reader, each with what it broke before it was held.
TEST_F(damaged, extremefixturesloadheldtorange) {
  // cause is only printed when a check fails. status is the message of a load that succeeds but
  // had to change values, so it differs from the plain "SONG LOADED".
  struct fixture {
    const char* file;
    const char* cause;
    const char* status;
    std::function<bool()> holds;
  };
  const fixture cases[] = {
      {"tempo5000.vebo", "a tempo past the arrows gave WAV, XM and MIDI of different lengths",
       "SONG LOADED, TEMPO HELD TO 220", [] { return control::bpm == 220; }},
      {"tempo1.vebo", "tempo 1 made a 32-minute bar that the exports each cut differently",
       "SONG LOADED, TEMPO HELD TO 10", [] { return control::bpm == 10; }},
      {"intlimits.vebo", "notes at the int limits overflowed the arrangement thumbnails (2 * d, s + length)",
       "SONG LOADED, NOTES HELD TO RANGE",
       [] {
         const musicphraseclass& p = pat(0);
         for (int i = 0; i < p.numnotes; ++i) {
           const noterecord& n = p.notes[static_cast<std::size_t>(i)];
           if (n.pitch < -1 || n.pitch > 127 || n.position < 0 || n.position > 31 || n.length < 0 ||
               n.length > 32000)
             return false;
         }
         // Being in range is not enough: all four notes must still be there, and the last must
         // have exactly this pitch and position, so dropping the bad notes would fail.
         return p.numnotes == 4 && p.notes[3].pitch == 127 && p.notes[3].position == 15;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.cause);
    control::reset();
    const files::filestatus s =
        files::invokevebo(ZL_SOURCE_DIR "/tests/files/fixtures/" + std::string(c.file));
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(s.message, c.status);
    EXPECT_EQ(control::message, c.status);
    EXPECT_TRUE(c.holds());
    expectinrange();
    expectplays();
    const std::string text = files::makefilestring();  // held values are stable
    ASSERT_TRUE(files::loadfilestring(text).ok);
    EXPECT_EQ(files::makefilestring(), text);
  }
}

}  // namespace
