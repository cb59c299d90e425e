// The texts the song's MML export and the XM sample renderer hand to the parser.
#include <gtest/gtest.h>

#include <string>

#include "mml_testutil.h"
#include "synth/mml/mmlwriter.h"

namespace {

using mmltest::notestext;
using mmltest::parseok;

std::string drumplaceholder(int i) {
  return "#OPN@" + std::to_string(i) +
         " { //drum kit placeholder\n"
         "4,6,\n"
         "31,15, 0, 9, 1, 0, 0,15, 0, 0\n"
         "31,20, 5,14, 5, 3, 0, 4, 0, 0\n"
         "31,10, 9, 9, 1, 0, 0,10, 0, 0\n"
         "31,22, 5,14, 5, 0, 1, 7, 0, 0};\n";
}

synth::fmpatch drumpatch() {
  synth::fmpatch p;
  p.algorithm = 4;
  p.feedback = 6;
  const int rows[4][10] = {{31, 15, 0, 9, 1, 0, 0, 15, 0, 0},
                           {31, 20, 5, 14, 5, 3, 0, 4, 0, 0},
                           {31, 10, 9, 9, 1, 0, 0, 10, 0, 0},
                           {31, 22, 5, 14, 5, 0, 1, 7, 0, 0}};
  for (int o = 0; o < 4; ++o) {
    auto& op = p.op[o];
    const int* r = rows[o];
    op = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
  }
  return p;
}

TEST(mmlexporttext, drumplaceholderdefinesitsvoice) {
  const auto s = parseok(drumplaceholder(3));
  ASSERT_TRUE(s.voices.contains(3));
  EXPECT_EQ(s.voices.at(3), drumpatch());
  EXPECT_TRUE(s.tracks.empty());  // its ';' closes the definition, not a track
}

const std::string restelement = "  r   ";

TEST(mmlexporttext, tiedsixteenthsofonenote) {
  const auto s = parseok(drumplaceholder(0) + "t120 l16 %6@0 v16 @f128,0\no5c &   c     r     r   ");
  EXPECT_EQ(notestext(s), "60:0:240");
  ASSERT_EQ(s.tracks.size(), 1u);
  EXPECT_EQ(s.tracks[0].end, 4 * 120);
  const auto& n = s.tracks[0].notes[0];
  EXPECT_EQ(n.voice, 0);
  EXPECT_EQ(n.volume, 16);
  EXPECT_EQ(n.cutoff, 128);
  EXPECT_EQ(n.resonance, 0);
}

// The whole shape of an export: header comment, a synthesizer voice with its name
// comment, a drum placeholder, and one channel with two layers over two bars, the second
// bar empty in layer 2 and a note tied over the bar line in layer 1.
TEST(mmlexporttext, wholeexportshape) {
  synth::fmpatch lead;
  lead.algorithm = 7;
  lead.op[3].tl = 127;
  std::string t = "/** Music Macro Language (MML) exported from Zavo Lirrum */\n";
  t += "// instrument \"Lead \\\"1\\\"\"\n" + synth::fmpatchtext(lead, 0) + "\n\n";
  t += drumplaceholder(1) + "\n";
  t += "\n\n// === Zavo Lirrum track with up to 2 notes played at a time\n";
  const std::string timing = "t140 l16 // timing (tempo and note length)\n";
  const std::string emptybar =
      "\n// empty bar\n" + restelement + restelement + restelement + restelement + "\n";
  // layer 1: bar 0 pattern 0, bar 1 pattern 0 again
  t += "\n// ---- track\n\n" + timing + "\n";
  t += "\n// pattern 0\n%6@0 v16 @f128,0\no5c & " + std::string("  c   ") + "o6e & " + "  e & ";
  t += "\n// pattern 0\n%6@0 v16 @f128,0\no5c & " + std::string("  c   ") + "o6e & " + "  e & ";
  t += ";\n";
  // layer 2: the second note of step 2 in bar 0, nothing in bar 1
  t += "\n// ---- track\n\n" + timing + "\n";
  t += "\n// pattern 0\n%6@0 v16 @f128,0\n" + restelement + restelement + "o5g   " + restelement;
  t += emptybar;
  t += ";\n";
  // one more channel: a drum layer that needs octave 0 and the top octave
  t += "\n\n// === Zavo Lirrum track with up to 1 notes played at a time\n";
  t += "\n// ---- track\n\n" + timing + "\n";
  t += "\n// pattern 3\n%6@1 v4 @f12,9\no0c+ o10g  " + restelement + "o10c & ";
  t += ";\n";

  const auto s = parseok(t);
  ASSERT_EQ(s.tracks.size(), 3u);
  EXPECT_EQ(notestext(s),
            "60:0:240 76:240:240 ~60:480:240 76:720:240 |"
            " 67:240:120 |"
            " 1:0:120 127:120:120 120:360:120");
  EXPECT_EQ(s.tracks[0].end, 960);
  EXPECT_EQ(s.tracks[1].end, 960);
  EXPECT_EQ(s.tempos, (std::vector<synth::mmltempo>{{0, 140}}));
  EXPECT_EQ(s.voices.at(0), lead);
  EXPECT_EQ(s.voices.at(1), drumpatch());
  EXPECT_EQ(s.tracks[2].notes[0].volume, 4);
  EXPECT_EQ(s.tracks[2].notes[0].cutoff, 12);
  EXPECT_EQ(s.tracks[2].notes[0].resonance, 9);
}

// A single sample's text: definition, " %6,", channel, "@", tone, a blank, the note.
TEST(mmlexporttext, samplerendertext) {
  synth::fmpatch p;
  p.feedback = 5;
  for (const char* note : {"o5c", "o1e", "o10g", "o0c"}) {
    SCOPED_TRACE(note);
    const auto s = parseok(synth::fmpatchtext(p, 3) + " %6,3@3 " + note);
    ASSERT_EQ(s.tracks.size(), 1u);
    ASSERT_EQ(s.tracks[0].notes.size(), 1u);
    EXPECT_EQ(s.tracks[0].notes[0].voice, 3);
    EXPECT_EQ(s.tracks[0].notes[0].length, 480);  // the default length l4
    EXPECT_EQ(s.voices.at(3), p);
  }
  EXPECT_EQ(parseok(synth::fmpatchtext(p, 3) + " %6,3@3 o1e").tracks[0].notes[0].pitch, 16);
}

}  // namespace
