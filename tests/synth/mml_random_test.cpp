// Random bytes and random edits of valid texts: every one gives a sound score or an
// error that points into the text; none crashes or hangs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"

namespace {

// What any accepted score must satisfy, whatever the text was.
void checkscore(const synth::mmlscore& s) {
  for (const auto& t : s.tracks) {
    // Holds the tick where the previous note ended. A gap between notes is fine, so a rest only
    // moves the next start later; an overlap of even one tick fails.
    std::int64_t until = 0;  // tracks are monophonic: each note starts after the last ended
    for (const auto& n : t.notes) {
      ASSERT_GE(n.pitch, 0);
      ASSERT_LE(n.pitch, 127);
      ASSERT_GE(n.start, until);
      ASSERT_GE(n.length, 1);
      // -1 is the only voice number that needs no definition; any other must be a key of the
      // score's own voices.
      ASSERT_TRUE(n.voice == -1 || s.voices.contains(n.voice));
      ASSERT_GE(n.volume, 0);
      ASSERT_LE(n.volume, 16);
      ASSERT_GE(n.cutoff, 0);
      ASSERT_LE(n.cutoff, 128);
      ASSERT_GE(n.resonance, 0);
      ASSERT_LE(n.resonance, 9);
      until = n.start + n.length;
    }
    // The end may lie past the last note, as after a closing rest. Since until <= end <=
    // mmlmaxticks, these two checks bound the notes as well.
    ASSERT_GE(t.end, until);
    ASSERT_LE(t.end, synth::mmlmaxticks);
  }
  // This must come before the next line, which reads element 0.
  ASSERT_FALSE(s.tempos.empty());
  ASSERT_EQ(s.tempos[0].tick, 0);
  // Ticks rise strictly, so there is one tempo per tick, and neighbours differ in bpm, so no entry
  // is redundant.
  for (std::size_t i = 1; i < s.tempos.size(); ++i) {
    ASSERT_GT(s.tempos[i].tick, s.tempos[i - 1].tick);
    ASSERT_NE(s.tempos[i].bpm, s.tempos[i - 1].bpm);
  }
  for (const auto& [n, p] : s.voices) ASSERT_TRUE(synth::fmpatchinrange(p)) << n;
}

void checkerror(const std::string& text, const synth::mmlerror& e) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  ASSERT_GE(e.line, 1);
  ASSERT_LE(e.line, lines);
  ASSERT_GE(e.column, 1);
  ASSERT_LE(e.column, static_cast<int>(text.size()) + 1);
  ASSERT_FALSE(e.message.empty());
}

// A failed ASSERT in the helpers leaves only that helper, so the calling loop goes on with the
// next text. The trace prints the text escaped, so raw bytes can be copied from the log.
void check(const std::string& text) {
  SCOPED_TRACE(testing::PrintToString(text));
  const auto r = synth::parsemml(text);
  if (r.ok()) {
    checkscore(r.score());
  } else {
    checkerror(text, r.error());
  }
}

// Joins the writer's own output for voice 0, a hand-written voice 1 and two tracks with both kinds
// of comment, so random edits can land in definitions, comments and note commands alike.
const std::string seed = synth::fmpatchtext(synth::fmpatch{}, 0) + "\n" +
                         "#OPN@1 { //drum kit placeholder\n4,6,\n31,15, 0, 9, 1, 0, 0,15, 0, 0\n"
                         "31,20, 5,14, 5, 3, 0, 4, 0, 0\n31,10, 9, 9, 1, 0, 0,10, 0, 0\n"
                         "31,22, 5,14, 5, 0, 1, 7, 0, 0};\n"
                         "/* tracks */ t120 l16 %6@0 v16 @f128,0\no5c &   c   < d+& e-  r   o3a8. > b ;\n"
                         "%6,1@1 v8 @f64,4 l8 c d e f g16 & g4 r2 t90 a b+ o10 g // end\n;";

TEST(mmlrandom, randombytes) {
  // The fixed seed makes each run produce the same texts, so a failure can be repeated.
  std::mt19937 rng(12345);
  // Mostly the dialect's own characters, so the parser gets past the first byte.
  const std::string alphabet = "cdefgabrlovt@f%6#&<>+-.,;{} \n/*0123456789OPN";
  for (int i = 0; i < 3000; ++i) {
    // Lengths run from 0 to 199, so the empty text can occur too.
    std::string text(rng() % 200, '\0');
    // True for i = 0, 4, 8 and so on: 750 of the 3000 texts use any byte value, the rest only the
    // alphabet.
    const bool anybyte = i % 4 == 0;
    for (auto& ch : text) ch = anybyte ? static_cast<char>(rng() & 0xff) : alphabet[rng() % alphabet.size()];
    check(text);
  }
}

TEST(mmlrandom, editsofvalidtext) {
  // The edits only mean something if the unedited text parses. The part after << is evaluated only
  // on failure, so error() is not asked of a good result.
  ASSERT_TRUE(synth::parsemml(seed).ok()) << synth::parsemml(seed).error().text();
  std::mt19937 rng(777);
  for (int i = 0; i < 3000; ++i) {
    std::string text = seed;
    const int edits = 1 + static_cast<int>(rng() % 4);
    // An edit may erase the whole text; stopping there avoids rng() % 0 on the next line.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = rng() % text.size();
      switch (rng() % 4) {
        case 0:
          // Asks for 1 to 8 characters; erase stops at the end of the text by itself.
          text.erase(at, 1 + rng() % 8);
          break;
        case 1:
          text.insert(at, 1, static_cast<char>(rng() & 0xff));
          break;
        case 2:
          // The literal has 19 characters, so % 19 never picks its closing zero byte.
          text[at] = static_cast<char>("0123456789;&.<>{}#@"[rng() % 19]);
          break;
        default:
          // Copies a slice of up to 29 characters to another place, which can repeat or nest parts
          // of definitions and tracks. substr returns a separate string, so inserting into its
          // source is fine.
          text.insert(at, text.substr(rng() % text.size(), rng() % 30));
          break;
      }
    }
    check(text);
  }
}

}  // namespace
