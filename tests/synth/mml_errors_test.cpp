// Refused texts: where the error is reported and what it says.
#include <gtest/gtest.h>

#include <string>

#include "synth/mml/mmlparser.h"

namespace {

// Feeds synth::parsemml texts it must refuse and checks the reported place and wording. A table of
// short texts covers syntax, ranges, ties and voice definitions through one loop. The later tests
// build huge texts instead: each first shows that a text right at a limit still parses, then adds
// a little more and expects a refusal. Lines and columns count from 1, and a tab counts as one
// column.
struct badcase {
  std::string text;
  int line;
  int column;
  const char* says;  // a part of the message
};

// A complete voice body: 2 numbers for the voice and 10 for each of 4 operators. It is 91
// characters long, so after the 7 of "#OPN@1{" it fills columns 8 to 98, and the cases that run
// past it report 99 or 100. Changing its spacing moves those columns.
const std::string body42 =
    "0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0";

// The column points at the offending part, not at the start of the command: "o11" fails at 2,
// where the number begins. Dots fail at the first one that would need a fraction of a tick. c64 is
// 30 ticks, so one dot adds 15 and the second would add 7.5. l1 is 1920 ticks and takes seven
// dots, down to 15, so the eighth, in column 10, is refused.
const badcase badcases[] = {
    // characters and commands
    {"c x", 1, 3, "unexpected 'x'"},
    {"C", 1, 1, "unexpected 'C'"},
    {"c\n  d\n\t?", 3, 2, "unexpected '?'"},
    {std::string("c\0d", 3), 1, 2, "byte 0x00"},
    {"c \xff", 1, 3, "byte 0xff"},
    {"c 5", 1, 3, "length must be"},  // blanks may stand before a length
    {"c +", 1, 3, "unexpected '+'"},  // accidentals stand right after the letter
    {"/ c", 1, 1, "unexpected '/'"},
    {"c /* open\n\n", 1, 3, "not closed"},
    // numbers and ranges
    {"o", 1, 2, "end of text"},
    {"o11", 1, 2, "octave out of range 0..10"},
    {"o99999999999999999999", 1, 2, "octave out of range"},
    {"v17", 1, 2, "volume out of range 0..16"},
    {"vx", 1, 2, "expected volume"},
    {"t0", 1, 2, "tempo out of range 1..1000"},
    {"t1001", 1, 2, "tempo out of range"},
    {"l5", 1, 2, "length must be"},
    {"l", 1, 2, "expected length"},
    {"l0", 1, 2, "length must be"},
    {"c5", 1, 2, "length must be"},
    {"c128", 1, 2, "length must be"},
    {"r7", 1, 2, "length must be"},
    {"c64..", 1, 5, "too many dots"},
    {"l1........", 1, 10, "too many dots"},
    {"@f129,0", 1, 3, "cutoff out of range 0..128"},
    {"@f128,10", 1, 7, "resonance out of range 0..9"},
    {"@f128", 1, 6, "expected ','"},
    {"@f12 0", 1, 6, "expected ','"},
    {"@256", 1, 2, "voice out of range 0..255"},
    {"@x", 1, 2, "expected voice"},
    {"%5@0", 1, 2, "only %6"},
    {"%", 1, 2, "expected module"},
    {"%6,256", 1, 4, "channel out of range"},
    // notes out of the MIDI range
    {"o10g+", 1, 4, "note out of range"},
    {"o10a", 1, 4, "note out of range"},
    {"o0c-", 1, 3, "note out of range"},
    {"o0 >", 1, 4, "octave out of range"},
    {"o10 <", 1, 5, "octave out of range"},
    // ties
    {"& c", 1, 1, "'&' must follow a note"},
    {"r & c", 1, 3, "'&' must follow a note"},
    {"c & & c", 1, 5, "'&' must follow a note"},
    // voices
    {"@3 c", 1, 2, "voice 3 is not defined"},
    {"c;\n  d %6@7 e", 2, 8, "voice 7 is not defined"},
    {"#OPN@1{" + body42 + "}\n#OPN@1{" + body42 + "}", 2, 1, "defined twice"},
    {"c #OPN@1{" + body42 + "}", 1, 3, "inside a track"},
    {"c #", 1, 3, "unexpected '#'"},
    {"#OPX@1{}", 1, 1, "unknown definition"},
    {"#OPN@256{" + body42 + "}", 1, 6, "voice out of range"},
    {"#OPN@ 1{" + body42 + "}", 1, 6, "expected voice"},
    {"#OPN@1 " + body42 + "}", 1, 8, "expected '{'"},
    {"#OPN@1{ 0,0 }", 1, 13, "found 2"},
    {"#OPN@1{" + body42 + ",5}", 1, 100, "too many numbers"},
    {"#OPN@1{" + body42, 1, 99, "end of text"},
    {"#OPN@1{ 8,0", 1, 9, "AL (algorithm) out of range 0..7"},
    {"#OPN@1{ 0,8", 1, 11, "FB (feedback) out of range 0..7"},
    {"#OPN@1{ 0,0,\n 32", 2, 2, "AR of operator 1 out of range 0..31"},
    {"#OPN@1{ 0,0, 31,0,0,16", 1, 21, "RR of operator 1 out of range 0..15"},
    {"#OPN@1{ 0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,128", 1, 47, "TL of operator 2 out of range 0..127"},
    {"#OPN@1{ 0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,4", 1, 71,
     "KS of operator 3 out of range 0..3"},
    {"#OPN@1{ 0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,0, 31,0,0,7,0,0,0,1,0,4}",
     1, 99, "AMS of operator 4 out of range 0..3"},
    {"#OPN@1{ 0,,0", 1, 11, "expected a number"},
    {"#OPN@1{ ,0", 1, 9, "expected a number"},
    {"#OPN@1{ 0,-1", 1, 11, "unexpected '-'"},
};

TEST(mmlerrors, refusedtextsgivelineandcolumn) {
  for (const auto& c : badcases) {
    SCOPED_TRACE(c.text);
    const auto r = synth::parsemml(c.text);
    // Must be an ASSERT, since the lines below read the error, which is there only after a
    // refusal.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().line, c.line);
    EXPECT_EQ(r.error().column, c.column);
    // Looks for a part of the message, so the rest of the wording can change without touching the
    // table.
    EXPECT_NE(r.error().message.find(c.says), std::string::npos) << r.error().message;
  }
}

TEST(mmlerrors, errortextnamestheplace) {
  const auto r = synth::parsemml("c\n  o12");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().text(), "line 2, column 4: octave out of range 0..10");
}

TEST(mmlerrors, tracktoolongisrefused) {
  // 1,000,000 whole notes end exactly at the limit; one more sixteenth is too long.
  std::string t;
  // Ten whole rests a round, 100,000 rounds: 1,000,000 * 1920 = 1,920,000,000 ticks. Rests count
  // toward a track's length just as notes do.
  for (int i = 0; i < 100'000; ++i) t += "r1r1r1r1r1r1r1r1r1r1";
  EXPECT_TRUE(synth::parsemml(t).ok());
  const auto r = synth::parsemml(t + " c16");
  ASSERT_FALSE(r.ok());
  // The blank sits at size + 1, so the refused note's letter is at size + 2.
  EXPECT_EQ(r.error().column, static_cast<int>(t.size()) + 2);
  EXPECT_NE(r.error().message.find("track longer"), std::string::npos);
}

// Ties of one pitch grow a single note, so this text ends up as one note of 1,920,000,000 ticks,
// the whole limit. A further tied c64 would add just 30 ticks and is still refused.
TEST(mmlerrors, tiedsumsarecappedtoo) {
  std::string t = "c1";
  for (int i = 1; i < 1'000'000; ++i) t += "&c1";
  const auto ok = synth::parsemml(t);
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.score().tracks.at(0).notes.at(0).length, synth::mmlmaxticks);
  EXPECT_FALSE(synth::parsemml(t + "&c64").ok());
}

TEST(mmlerrors, eventcountiscapped) {
  // Notes spread over many tracks, so only the count can stop them.
  std::string t;
  t.reserve(2 * synth::mmlmaxevents + 8);
  // A ';' before each 1000th note starts a new track, so no track holds more than 1000 quarter
  // notes, or 480,000 ticks, far below the length limit.
  for (std::int64_t i = 0; i < synth::mmlmaxevents; ++i) t += (i % 1000 == 999) ? ";c" : "c";
  ASSERT_TRUE(synth::parsemml(t).ok());
  // The extra event is a tempo change, which shows that tempos count toward the same cap as notes.
  const auto r = synth::parsemml(t + "t90");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().message.find("more than 2000000"), std::string::npos);
}

TEST(mmlerrors, trackcountiscapped) {
  std::string t;
  // The rest is needed, because a section without commands makes no track. For the same reason the
  // final ';' adds none, and the text stays exactly at the limit until the extra "r" below opens
  // one more track.
  for (std::int64_t i = 0; i < synth::mmlmaxtracks; ++i) t += "r;";
  ASSERT_TRUE(synth::parsemml(t).ok());
  const auto r = synth::parsemml(t + "r");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().message.find("tracks"), std::string::npos);
}

}  // namespace
