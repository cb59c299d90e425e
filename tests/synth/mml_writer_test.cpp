// FM voices written as text and read back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "synth/mml/fmfields.h"
#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"

namespace {

// Only the upper side is clipped: a negative v would go through unchanged.
synth::fmpatch allat(int v) {  // every field v, clipped to its own maximum
  synth::fmpatch p;
  p.algorithm = std::min(v, synth::fmalgorithmmax);
  p.feedback = std::min(v, synth::fmfeedbackmax);
  // Going through the field table by member pointer means a field added to that table is covered
  // here without a change.
  for (auto& op : p.op)
    for (const auto& f : synth::fmoperatorfields) op.*f.member = std::min(v, f.max);
  return p;
}

// Every field a different value, so a swapped column or operator shows.
synth::fmpatch distinct() {
  synth::fmpatch p;
  p.algorithm = 5;
  p.feedback = 3;
  int k = 1;
  // k counts on across the operators instead of restarting, so the same column differs from one
  // operator to the next until the modulo wraps it. The fourth field of the third operator has k =
  // 24 and a maximum of 15, which gives 24 % 16 = 8, as the layout test below expects.
  for (auto& op : p.op)
    for (const auto& f : synth::fmoperatorfields) op.*f.member = (k++) % (f.max + 1);
  return p;
}

// Four fixed patches cover the defaults, both ends of the ranges and the mixed values; 200 random
// ones follow, the same on each run because the seed is fixed. Taking the remainder by maximum + 1
// keeps both 0 and the maximum possible.
std::vector<synth::fmpatch> patchtable() {
  std::vector<synth::fmpatch> t{synth::fmpatch{}, allat(0), allat(1000), distinct()};
  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {
    synth::fmpatch p;
    p.algorithm = static_cast<int>(rng() % (synth::fmalgorithmmax + 1));
    p.feedback = static_cast<int>(rng() % (synth::fmfeedbackmax + 1));
    for (auto& op : p.op)
      for (const auto& f : synth::fmoperatorfields) op.*f.member = static_cast<int>(rng() % (f.max + 1));
    t.push_back(p);
  }
  return t;
}

TEST(mmlwriter, patchesreadbackidentical) {
  // Each voice number is combined with all 204 patches, so number and contents are both checked on
  // the way back.
  for (const int n : {0, 1, 99, 255}) {
    for (const auto& p : patchtable()) {
      const std::string text = synth::fmpatchtext(p, n);
      SCOPED_TRACE(text);
      // Shows that the patch is valid to begin with, so a refusal by the parser below is not the
      // patch's doing.
      ASSERT_TRUE(synth::fmpatchinrange(p));
      const auto r = synth::parsemml(text);
      ASSERT_TRUE(r.ok()) << r.error().text();
      ASSERT_EQ(r.score().voices.size(), 1u);
      EXPECT_EQ(r.score().voices.at(n), p);
      // A text with definitions alone must not yield an empty track.
      EXPECT_TRUE(r.score().tracks.empty());
    }
  }
}

TEST(mmlwriter, severaldefinitionsandatrackonthelastline) {
  const auto a = distinct();
  const auto b = allat(1000);
  // The track follows the second definition on the same line. This works only if the writer's last
  // line ends the definition and has no // comment, which would swallow the notes.
  const auto r = synth::parsemml(synth::fmpatchtext(a, 4) + "\n" + synth::fmpatchtext(b, 5) + " @5 c @4 d");
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(r.score().voices.at(4), a);
  EXPECT_EQ(r.score().voices.at(5), b);
  ASSERT_EQ(r.score().tracks.size(), 1u);
  // The second note follows @4, so the later voice choice must replace @5 within the track.
  EXPECT_EQ(r.score().tracks[0].notes.at(1).voice, 4);
}

TEST(mmlwriter, layoutisfixed) {
  // Compares the whole text, blanks and line breaks included, so a change to the writer's columns
  // must be made here too.
  EXPECT_EQ(synth::fmpatchtext(distinct(), 12),
            "#OPN@12{ // AL FB, then per operator: AR DR SR RR SL TL KS ML DT AMS\n"
            "  5,  3,\n"
            "  1,  2,  3,  4,  5,  6,  3,  8,  1,  2,\n"
            " 11, 12, 13, 14, 15, 16,  1,  2,  3,  0,\n"
            " 21, 22, 23,  8,  9, 26,  3, 12,  5,  2,\n"
            " 31,  0,  1,  2,  3, 36,  1,  6,  7,  0};");
}

TEST(mmlwriter, outofrangepatchesaretoldandrefusedbytheparser) {
  // Each patch breaks exactly one field and leaves the others at their defaults, so a missing
  // check on that field cannot hide behind another.
  const std::vector<synth::fmpatch> bad = [] {
    std::vector<synth::fmpatch> v(5);
    v[0].algorithm = 8;
    v[1].feedback = -1;
    v[2].op[0].tl = 128;
    v[3].op[3].ams = 4;
    v[4].op[2].rr = 16;
    return v;
  }();
  for (const auto& p : bad) {
    EXPECT_FALSE(synth::fmpatchinrange(p));
    // The writer must put the bad value into the text as it is; if it clipped it, the parser would
    // accept the text and this would fail.
    EXPECT_FALSE(synth::parsemml(synth::fmpatchtext(p, 0)).ok());
  }
}

}  // namespace
