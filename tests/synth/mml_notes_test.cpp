// What each command of the dialect does to the notes of a track.
#include <gtest/gtest.h>

#include "mml_testutil.h"

namespace {

using mmltest::notestext;
using mmltest::parseok;

struct notecase {
  const char* text;
  const char* want;  // notestext form: pitch:start:length, 480 = a quarter note
};

constexpr notecase notecases[] = {
    // default o5 l4: c is middle C, a quarter note long
    {"c", "60:0:480"},
    {"c d e f g a b", "60:0:480 62:480:480 64:960:480 65:1440:480 67:1920:480 69:2400:480 71:2880:480"},
    {"c+ c# d- e+ b+ c-", "61:0:480 61:480:480 61:960:480 65:1440:480 72:1920:480 59:2400:480"},
    {"c++ d--", "62:0:480 60:480:480"},
    // lengths, with and without blanks before them
    {"c1 c2 c8 c16 c32 c64", "60:0:1920 60:1920:960 60:2880:240 60:3120:120 60:3240:60 60:3300:30"},
    {"c3 c6 c12 c24 c48", "60:0:640 60:640:320 60:960:160 60:1120:80 60:1200:40"},
    {"c 8 d\t16", "60:0:240 62:240:120"},
    // dots: each adds half of the one before
    {"c4. c4.. c2... c64.", "60:0:720 60:720:840 60:1560:1800 60:3360:45"},
    {"c . d", "60:0:720 62:720:480"},
    {"l8. c c4 c.", "60:0:360 60:360:480 60:840:540"},
    // default length
    {"l16 c d l2 e", "60:0:120 62:120:120 64:240:960"},
    {"l1 c", "60:0:1920"},
    // octaves: absolute, and < up, > down
    {"o4c o0c o10c o10g", "48:0:480 0:480:480 120:960:480 127:1440:480"},
    {"c < c < c > > > c", "60:0:480 72:480:480 84:960:480 48:1440:480"},
    {"o0 c-+ c", "0:0:480 0:480:480"},
    // rests move time on without a note
    {"r c r8 d r2. e", "60:480:480 62:1200:480 64:3120:480"},
    {"l8 r c", "60:240:240"},
    // ties: same pitch joins into one note; another pitch is a legato join
    {"c & c", "60:0:960"},
    {"c4 & c8 & c16", "60:0:840"},
    {"c & d", "60:0:480 ~62:480:480"},
    {"c & o5 v3 @f9,1 c", "60:0:960"},
    {"c & r c", "60:0:480 60:960:480"},
    {"c & ; c", "60:0:480 | 60:0:480"},
    {"c&", "60:0:480"},
    {"c & // bar line\n /* x */ c", "60:0:960"},
    // several tracks start at tick 0 each with fresh settings
    {"o3 l8 c ; c", "36:0:240 | 60:0:480"},
    {"c;d;e", "60:0:480 | 62:0:480 | 64:0:480"},
    {"c ;;  ; d", "60:0:480 | 62:0:480"},
    // comments and blanks anywhere between parts
    {"/* a */c/**/d// e\nf", "60:0:480 62:480:480 65:960:480"},
    {"c /* d\n e */ 8", "60:0:240"},
    {"o\n5 c", "60:0:480"},
    {"", ""},
    {"// only a comment", ""},
};

TEST(mmlnotes, commandsgivetheseevents) {
  for (const auto& c : notecases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(notestext(parseok(c.text)), c.want);
  }
}

TEST(mmlnotes, tracksendafterthelastnoteorrest) {
  const auto s = parseok("c d ; c r1 ; l8 c &");
  ASSERT_EQ(s.tracks.size(), 3u);
  EXPECT_EQ(s.tracks[0].end, 960);
  EXPECT_EQ(s.tracks[1].end, 480 + 1920);
  EXPECT_EQ(s.tracks[2].end, 240);
  EXPECT_EQ(s.end(), 2400);
}

TEST(mmlnotes, sectionswithoutcommandsarenotracks) {
  const auto s = parseok("c;\n// nothing here\n;  /* nor here */ ;\n t90 ;\n");
  ASSERT_EQ(s.tracks.size(), 2u);  // "c" and "t90" (a track without notes)
  EXPECT_TRUE(s.tracks[1].notes.empty());
  EXPECT_EQ(s.tracks[1].line, 4);
}

const char* const twovoices =
    "#OPN@1{ 0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0}\n"
    "#OPN@200{ 0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, "
    "31,0,0,7,0,0,0,1,0,0}\n";

TEST(mmlnotes, notescarrytheirtrackssettings) {
  const auto s = parseok(std::string(twovoices) + "c %6@1 v9 @f64,3 d @200 v0 @f 0 , 9 e ; f");
  ASSERT_EQ(s.tracks.size(), 2u);
  const auto& n = s.tracks[0].notes;
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0], (synth::mmlnote{60, 0, 480, -1, 16, 128, 0, false}));
  EXPECT_EQ(n[1], (synth::mmlnote{62, 480, 480, 1, 9, 64, 3, false}));
  EXPECT_EQ(n[2], (synth::mmlnote{64, 960, 480, 200, 0, 0, 9, false}));
  // the next track starts again from the defaults
  EXPECT_EQ(s.tracks[1].notes.at(0), (synth::mmlnote{65, 0, 480, -1, 16, 128, 0, false}));
}

TEST(mmlnotes, atiedsamepitchnotekeepsthefirstnotessettings) {
  const auto s = parseok(std::string(twovoices) + "@1 v5 c & @200 v12 c d");
  const auto& n = s.tracks.at(0).notes;
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0], (synth::mmlnote{60, 0, 960, 1, 5, 128, 0, false}));
  EXPECT_EQ(n[1], (synth::mmlnote{62, 960, 480, 200, 12, 128, 0, false}));
}

TEST(mmlnotes, alegatojoinedgetsthenewsettings) {
  const auto s = parseok(std::string(twovoices) + "@1 c & @200 v4 e");
  const auto& n = s.tracks.at(0).notes;
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[1], (synth::mmlnote{64, 480, 480, 200, 4, 128, 0, true}));
}

TEST(mmlnotes, voicesmaybedefinedafterthetracksthatusethem) {
  const auto s = parseok(std::string("@1 c;") + twovoices);
  EXPECT_EQ(s.tracks.at(0).notes.at(0).voice, 1);
  EXPECT_EQ(s.voices.size(), 2u);
}

}  // namespace
