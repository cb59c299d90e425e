// The song's global effect: the parameter table and what updateeffects does to the sound.
#include "sound/globaleffect.h"

#include <cmath>
#include <memory>

#include "soundfixture.h"

namespace {

using namespace soundtest;

class globaleffecttest : public soundtestbase {
 protected:
  // One bar of a few notes through a fresh synthesizer with the effect in force.
  static std::vector<float> play(int type, int value) {
    control::effecttype = type;
    control::effectvalue = value;
    // Rewinding to the first step of bar 0 makes each call render the same bar, so results can be
    // compared sample by sample.
    control::looptime = 0;
    control::arrange.currentbar = 0;
    control::musicplaying = true;
    // A new renderer per call keeps echoes and ringing notes of one setting out of the next.
    offlinerender r;
    return r.renderbars(1);
  }
  void SetUp() override {
    // The base set-up has to come first, since the slot and notes below are put into the song it
    // prepares.
    soundtestbase::SetUp();
    setslot(0, 128);  // a square wave: every effect has something to work on
    // Pitches climb with the step, from 45 at step 0 to 69 at step 12, and the last note starts
    // late enough to sound in the second half of the bar.
    for (int step : {0, 3, 6, 8, 12}) pattern(0).addnote(step, 45 + 2 * step, 2);
    // Strength 0 switches the effect off, which makes this the untouched reference.
    dry = play(0, 0);
  }
  std::vector<float> dry;
};

// The parameters as the effects list and the strength slider pass them; at the slider's
// right end (130) the growing ones reach 390, 75, 1.05, -124, 11.8, 0.98 and 1.3.
TEST_F(globaleffecttest, parametersfollowthestrength) {
  struct paramcase {
    int type, value;
    synth::effectkind kind;
    std::vector<double> params;
  } cases[] = {
      {0, 130, synth::effectkind::delay, {390, 0.1, 0}},
      {1, 130, synth::effectkind::chorus, {20, 0.2, 4, 75}},
      {2, 130, synth::effectkind::reverb, {0.7, 1.05, 0.8, 0.3}},
      {3, 130, synth::effectkind::distortion, {-124, 18, 2400, 1}},
      {4, 130, synth::effectkind::lowboost, {3000, 1, 11.8}},
      {5, 130, synth::effectkind::compressor, {0.7, 50, 20, 20, -6, 0.98}},
      {6, 130, synth::effectkind::highpass, {1.3, 0.9}},
      {0, 6, synth::effectkind::delay, {18, 0.1, 0}},
      {6, 6, synth::effectkind::highpass, {0.06, 0.9}},
      {1, 50, synth::effectkind::chorus, {20, 0.2, 4, 35}},
  };
  // The low strengths check the slope as well as the end point: delay gives 3 * 6 = 18 and 3 * 130
  // = 390, chorus 10 + 50 / 2 = 35 and 10 + 130 / 2 = 75.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.value);
    const auto e = globaleffect::settingfor(c.type, c.value);
    EXPECT_TRUE(e.on);
    EXPECT_EQ(e.kind, c.kind);
    // The sizes must agree before the loop indexes both lists, hence the assertion that stops the
    // test.
    ASSERT_EQ(e.passed().size(), c.params.size());
    for (std::size_t i = 0; i < c.params.size(); ++i) EXPECT_NEAR(e.passed()[i], c.params[i], 1e-12) << i;
  }
  // Strength 5 is the highest that still means off, for known and unknown types alike; the table
  // above has 6 as on.
  for (int type : {-1, 0, 3, 6, 7, 1000})
    for (int value : {-4, 0, 5})
      EXPECT_FALSE(globaleffect::settingfor(type, value).on) << type << " " << value;
  // Here the strength would be enough, so only the type, one past either end of 0 to 6, can turn
  // the effect off.
  EXPECT_FALSE(globaleffect::settingfor(7, 100).on);
  EXPECT_FALSE(globaleffect::settingfor(-1, 100).on);
}

TEST_F(globaleffecttest, everykindchangesthesoundandnoneissilence) {
  ASSERT_GT(peak(dry), 0.05f);
  for (int type = 0; type < control::numeffects; ++type) {
    SCOPED_TRACE(control::effectname[std::size_t(type)]);
    for (int value : {6, 60, 130}) {
      SCOPED_TRACE(value);
      const auto wet = play(type, value);
      ASSERT_EQ(wet.size(), dry.size());
      EXPECT_GT(maxdifference(wet, dry), 1e-3f);
      EXPECT_GT(peak(wet, wet.size() / 2), 0.01f) << "the second half of the bar still sounds";
      // A loose ceiling that catches feedback building up without limit.
      EXPECT_LT(peak(wet), 4.0f);
    }
  }
}

TEST_F(globaleffecttest, uptofiveandunknownkindsleavetheoutputdry) {
  struct drycase {
    int type, value;
  } cases[] = {{0, 5}, {2, 0}, {6, 5}, {7, 100}, {-1, 130}, {99, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.value);
    // Compared exactly, without a tolerance: an effect that is off may not alter a single sample.
    EXPECT_EQ(play(c.type, c.value), dry);
  }
}

// What an effect makes of a click followed by a falling tone, 4096 frames.
std::vector<float> response(synth::effect& e) {
  std::vector<float> left(4096), right(4096);
  for (std::size_t i = 0; i < left.size(); ++i) {
    left[i] = (i == 0 ? 1.0f : 0.0f) + 0.3f * static_cast<float>(std::sin(0.05 * i + 1e-5 * i * i));
    // The right channel is at half level, so swapped or merged channels would change the result.
    right[i] = 0.5f * left[i];
  }
  e.process(left.data(), right.data(), static_cast<int>(left.size()));
  // Processing is done in place; the result is the whole left channel followed by the whole right
  // one, 8192 values.
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

TEST_F(globaleffecttest, updateeffectsreplacesorclearsslotzero) {
  offlinerender r;
  synth::synthesizer& s = r.synthesizer();
  struct slotcase {
    int type, value;
    bool present;  // slot 0 holds the effect settingfor(type, value) gives
  } cases[] = {{2, 80, true}, {4, 80, true}, {4, 3, false}, {3, 130, true}, {12, 100, false}, {0, 6, true}};
  // One synthesizer serves all cases, so their order matters: strength 3 must clear the effect
  // that strength 80 left, and type 12 the one from type 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.value);
    control::effecttype = c.type;
    control::effectvalue = c.value;
    control::updateeffects();
    synth::effect* stored = s.effectat(0);
    if (!c.present) {
      EXPECT_EQ(stored, nullptr);
      continue;
    }
    ASSERT_NE(stored, nullptr);
    const globaleffect::setting want = globaleffect::settingfor(c.type, c.value);
    const std::unique_ptr<synth::effect> fresh = synth::makeeffect(want.kind, want.passed());
    // Clearing the stored effect's internal state lets it start level with the fresh one, so the
    // two responses can be required to match exactly.
    stored->reset();
    EXPECT_EQ(response(*stored), response(*fresh));
  }
}

TEST_F(globaleffecttest, thenameshownstayswithinthesevennames) {
  for (int t = 0; t < control::numeffects; ++t) {
    control::effecttype = t;
    EXPECT_EQ(control::currenteffectname(), control::effectname[std::size_t(t)]);
  }
  // Types outside the table show the first kind's name, although such a type leaves the sound dry.
  for (int t : {-1, 7, 250}) {
    control::effecttype = t;
    EXPECT_EQ(control::currenteffectname(), "DELAY");
  }
}

}  // namespace
