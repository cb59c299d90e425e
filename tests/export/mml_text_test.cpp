// The MML text of small songs, character for character: layers, elements, octave marks,
// ties, drum kits, definitions and the whole text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "export/mmlsong.h"
#include "synth/mmlvoice.h"
#include "synth/preset.h"
#include "tests/export/exportfixture.h"

namespace {

using namespace exporttest;

// One step is six characters: two for the octave mark, two for the note name and two for a tie ("&
// ") or blanks. A rest fills the same width, so expected strings can be counted step by step.
const std::string r = "  r   ";
// What slot 0 selects with the builder's defaults: volume 256 gives v16, cutoff 128 and resonance
// 0 give @f128,0.
const std::string use0 = "%6@0 v16 @f128,0";

std::string rests(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += r;
  return s;
}

// An empty `want` means the channel yields no layers at all, not one layer of rests.
struct layercase {
  const char* name;
  std::function<void(songbuilder&)> build;  // slot 0 plays "Sine Wave" unless the case adds a kit
  int steps;
  std::vector<std::string> want;  // channel 0's layers
};

// In these texts the first note of a layer in each bar has an absolute octave mark, even when the
// octave is that of the bar before.
const layercase layercases[] = {
    {"a note of two steps",
     [](songbuilder& b) {
       // Pitch 60 is octave 5 (60 / 12), name c (60 % 12). The tie stands on the first step
       // because the note goes on into the second.
       b.place(0, 0, b.pattern(0, {{0, 60, 2}}));
     },
     4,
     {"\n\n// pattern 0\n" + use0 + "\no5c &   c   " + r + r}},
    {"two notes at a step: two layers, the second empty in a bar of one note",
     [](songbuilder& b) {
       // The busiest bar sets the number of layers, so bar 1 still needs text in the second one:
       // its rests keep the layers in step.
       b.place(0, 0, b.pattern(0, {{0, 60, 1}, {0, 67, 1}}));
       b.place(1, 0, b.pattern(0, {{1, 62, 1}}));
     },
     4,
     {"\n\n// pattern 0\n" + use0 + "\no5c   " + rests(3) + "\n// pattern 1\n" + use0 + "\n" + r + "o5d   " +
          rests(2),
      "\n\n// pattern 0\n" + use0 + "\no5g   " + rests(3) + "\n// empty bar\n" + rests(4) + "\n"}},
    {"octave marks: the first absolute (octave 0 too), one up, one down, jumps, octave 10",
     [](songbuilder& b) {
       // Octaves run 0, 1, 0, 3, 10, 10, 9, 5. Steps of one use < or >, larger jumps are absolute,
       // and "o10" is three characters, which makes that step seven wide.
       b.place(0, 0,
               b.pattern(0, {{0, 0, 1},
                             {1, 12, 1},
                             {2, 0, 1},
                             {3, 36, 1},
                             {4, 127, 1},
                             {5, 120, 1},
                             {6, 119, 1},
                             {7, 61, 1}}));
     },
     8,
     {"\n\n// pattern 0\n" + use0 + "\no0c   < c   > c   o3c   o10g     c   > b   o5c+  "}},
    {"a held note keeps its layer while a note listed before it comes and goes",
     [](songbuilder& b) {
       // Only the second listed note sounds at step 0, so it takes the first layer. Handing out
       // layers by list order at step 1 would break its ties.
       b.place(0, 0, b.pattern(0, {{1, 64, 1}, {0, 60, 4}}));
     },
     4,
     {"\n\n// pattern 0\n" + use0 + "\no5c &   c &   c &   c   ",
      "\n\n// pattern 0\n" + use0 + "\n" + r + "o5e   " + rests(2)}},
    {"each layer's octave marks follow its own notes",
     [](songbuilder& b) {
       b.place(0, 0, b.pattern(0, {{0, 60, 1}, {0, 72, 1}, {1, 61, 1}, {1, 73, 1}}));
     },
     2,
     {"\n\n// pattern 0\n" + use0 + "\no5c     c+  ", "\n\n// pattern 0\n" + use0 + "\no6c     c+  "}},
    {"a note rings on past the bar line, and stops at the song's end",
     [](songbuilder& b) {
       // With 4 steps to a bar the note covers steps 3, 4 and 5, so two of them fall in bar 1.
       // That bar has no pattern, hence its own comment and no voice selection. In bar 2, the
       // last, one step remains and no tie is written.
       const int p = b.pattern(0, {{3, 60, 3}});
       b.place(0, 0, p);
       b.place(2, 0, p);
     },
     4,
     {"\n\n// pattern 0\n" + use0 + "\n" + rests(3) + "o5c & " +
      "\n// notes held over from the bar before\no5c &   c   " + rests(2) + "\n// pattern 0\n" + use0 + "\n" +
      rests(3) + "o5c   "}},
    {"a rung-on note and the next bar's notes share the channel",
     [](songbuilder& b) {
       // The held note fills steps 0 and 1 of bar 1, pushing d and e to the second layer. It is
       // over by step 2, so f goes back to the first.
       b.place(0, 0, b.pattern(0, {{2, 60, 4}}));
       b.place(1, 0, b.pattern(0, {{0, 62, 1}, {1, 64, 1}, {2, 65, 1}}));
     },
     4,
     {"\n\n// pattern 0\n" + use0 + "\n" + rests(2) + "o5c &   c & " + "\n// pattern 1\n" + use0 +
          "\no5c &   c     f   " + r,
      "\n\n// empty bar\n" + rests(4) + "\n\n// pattern 1\n" + use0 + "\no5d     e   " + rests(2)}},
    {"a drum kit: drum numbers as pitches, drums past the kit left out",
     [](songbuilder& b) {
       // The test has already added the sine as slot 0; clearing it makes the kit slot 0, the slot
       // that the pattern names.
       b.song.instruments.clear();
       b.slot(simplekit, 128, 64, 3);
       // The kit has 8 drums, 0 to 7, so drum 9 becomes a rest. Drum 5 reads as f in octave 0.
       b.place(0, 0, b.pattern(0, {{0, 0, 1}, {1, 5, 2}, {3, 9, 1}}));
     },
     4,
     {"\n\n// pattern 0\n%6@0 v8 @f64,3\no0c     f &   f   " + r}},
    {"no length, no pitch, no step in the bar: nothing",
     [](songbuilder& b) {
       // In order: length 0, pitch below 0, a step just past the 4-step bar, a step before it, and
       // a pitch above 127.
       b.place(0, 0, b.pattern(0, {{0, 60, 0}, {1, -1, 1}, {4, 60, 1}, {-1, 60, 2}, {2, 128, 1}}));
     },
     4,
     {}},
};

TEST(mmltext, layers) {
  for (const auto& c : layercases) {
    SCOPED_TRACE(c.name);
    // These tests have no fixture, so each case resets the song state itself before the catalogue
    // is looked up.
    control::reset();
    songbuilder b(c.steps);
    b.slot(sinerow());
    // Runs after the sine slot is added, so that a case may use slot 0 or replace it.
    c.build(b);
    EXPECT_EQ(MMLSong::_mmlTracksForZavoChannel(b.song, 0), c.want);
  }
}

// Volume 0 to 256 maps to v0 to v16 by dividing by 16 and dropping the fraction: 100 gives 6, and
// 15 gives 0. The slot number follows the @, while cutoff and resonance pass unchanged.
TEST(mmltext, selectioncommand) {
  files::instrumentrecord s;
  EXPECT_EQ(MMLSong::_zavoInstrumentToMMLUse(s, 0), "%6@0 v16 @f128,0");
  s.volume = 100;
  s.cutoff = 37;
  s.resonance = 9;
  EXPECT_EQ(MMLSong::_zavoInstrumentToMMLUse(s, 11), "%6@11 v6 @f37,9");
  s.volume = 15;
  EXPECT_EQ(MMLSong::_zavoInstrumentToMMLUse(s, 3), "%6@3 v0 @f37,9");
}

TEST(mmltext, notenamesandoctaves) {
  // Natural notes are padded to two characters to keep steps aligned.
  const char* names[] = {"c ", "c+", "d ", "d+", "e ", "f ", "f+", "g ", "g+", "a ", "a+", "b "};
  for (int n = 0; n < 128; ++n) {
    EXPECT_EQ(MMLSong::_mmlNoteNameFromTolvarNoteNumber(n), names[n % 12]) << n;
    EXPECT_EQ(MMLSong::_octaveFromTolvarNoteNumber(n), n / 12) << n;
  }
  // A `from` of -1 stands for no note before, so the mark is absolute even for octave 0. The same
  // octave gives two blanks, not an empty string, to hold the width.
  const struct {
    int from, to;
    const char* want;
  } marks[] = {{-1, 0, "o0"}, {-1, 5, "o5"}, {5, 5, "  "},  {5, 6, "< "},   {5, 4, "> "},
               {5, 7, "o7"},  {5, 3, "o3"},  {9, 10, "< "}, {3, 10, "o10"}, {0, 0, "  "}};
  for (const auto& m : marks) EXPECT_EQ(MMLSong::_mmlTransitionFromOctaveToOctave(m.from, m.to), m.want);
}

const std::string header = "/** Music Macro Language (MML) exported from Zavo Lirrum */\n";
// The number after @ is the kit's slot, so this text fits only songs whose kit is slot 1, as in
// the tests that use it.
const std::string kitplaceholder1 =
    "#OPN@1 { //drum kit placeholder\n"
    "4,6,\n"
    "31,15, 0, 9, 1, 0, 0,15, 0, 0\n"
    "31,20, 5,14, 5, 3, 0, 4, 0, 0\n"
    "31,10, 9, 9, 1, 0, 0,10, 0, 0\n"
    "31,22, 5,14, 5, 0, 1, 7, 0, 0};\n";

// The song has to be loaded before the text is written.
std::string wholetext(const files::songrecord& song) {
  MMLSong m;
  m.loadFromSong(song);
  std::string out;
  m.writeToStream(out);
  return out;
}

TEST(mmltext, wholetext) {
  control::reset();
  songbuilder b(2, 140);
  b.slot(sinerow(), 256, 90, 1);
  b.slot(simplekit);
  // Two notes at once in channel 3 make two tracks under one heading, each with its own timing
  // line and closing semicolon. The second note lasts both steps: "o6c &   c   ".
  b.place(0, 3, b.pattern(0, {{0, 69, 1}, {0, 72, 2}}));
  // Channels without notes get no heading, so channel 6 follows channel 3 directly in the text.
  b.place(0, 6, b.pattern(1, {{1, 0, 1}}));
  const std::string voice = synth::mmlvoicetext(synth::voice("chip.sine"), 0);
  const std::string timing = "t140 l16 // timing (tempo and note length)\n";
  const std::string want =
      header + "// instrument \"Sine Wave\"\n" + voice + "\n\n" + kitplaceholder1 + "\n" +
      "\n\n// === Zavo Lirrum track with up to 2 notes played at a time\n" + "\n// ---- track\n\n" + timing +
      "\n\n// pattern 0\n%6@0 v16 @f90,1\no5a   " + r + ";\n" + "\n// ---- track\n\n" + timing +
      "\n\n// pattern 0\n%6@0 v16 @f90,1\no6c &   c   ;\n" +
      "\n\n// === Zavo Lirrum track with up to 1 notes played at a time\n" + "\n// ---- track\n\n" + timing +
      "\n\n// pattern 1\n%6@1 v16 @f128,0\n" + r + "o0c   ;\n";
  EXPECT_EQ(wholetext(b.song), want);
}

TEST(mmltext, songwithoutnotesinbars) {
  // Patterns that no bar plays write nothing: the header and the definitions alone.
  control::reset();
  songbuilder b(16, 120);
  b.slot(sinerow());
  b.slot(simplekit);
  b.pattern(0, {{0, 60, 4}});
  // Placing -1 grows the song to four bars of empty cells, so there are bars to walk through but
  // no pattern in them.
  b.place(3, 0, -1);
  const std::string voice = synth::mmlvoicetext(synth::voice("chip.sine"), 0);
  EXPECT_EQ(wholetext(b.song),
            header + "// instrument \"Sine Wave\"\n" + voice + "\n\n" + kitplaceholder1 + "\n");
}

}  // namespace

// A voice with more than the dialect can say (a General MIDI flute with its breath) is written
// as its FM patch with a comment that says what is left out; an FM bank voice is exact.
TEST(mmltext, voicesthedialectcannotsayfullygetacomment) {
  control::reset();
  songbuilder b(1, 120);
  // Slots are given by catalogue row here, and the slot order decides the @ numbers: the flute is
  // 0, the E.Flute 1.
  b.slot(73);   // "Flute"
  b.slot(350);  // "E.Flute", an FM bank voice
  b.place(0, 0, b.pattern(0, {{0, 72, 1}}));
  b.place(0, 1, b.pattern(1, {{0, 72, 1}}));
  const std::string text = wholetext(b.song);
  // The comment on what is left out stands between the instrument's name and its patch.
  const std::string flute = "// instrument \"Flute\"\n" + synth::mmlleftout(synth::findpreset("gm.73")) +
                            "\n" + synth::mmlvoicetext(synth::voice("gm.73"), 0);
  // Without this the search below would not prove that a comment is written, since an empty one
  // could match too.
  ASSERT_FALSE(synth::mmlleftout(synth::findpreset("gm.73")).empty());
  EXPECT_NE(text.find(flute), std::string::npos) << text;
  // The definition follows the name line directly, which shows that no such comment came between
  // them.
  EXPECT_NE(text.find("// instrument \"E.Flute\"\n#OPN@1"), std::string::npos) << text;
  EXPECT_TRUE(synth::mmlleftout(synth::findpreset("fm.wind.3")).empty());
}
