// The mix: effects on the output, the buffer listener, polyphony and stealing, velocity.
#include <gtest/gtest.h>

#include <cmath>

#include "synth/engine/constants.h"
#include "tests/synth/engine_support.h"
#include "tests/synth/songeffect.h"

namespace {

using namespace enginetest;

// A test effect: halves the left channel and inverts the right.
class testeffect final : public synth::effect {
 public:
  void process(float* left, float* right, int frames) override {
    for (int i = 0; i < frames; ++i) {
      left[i] *= 0.5f;
      right[i] = -right[i];
    }
    // Counts the blocks processed, so a test can tell that the effect really ran.
    ++calls;
  }
  void reset() override {}
  int calls = 0;
};

// The two voices are static, so each call plays the same notes in the same blocks of 1500 frames,
// and two results differ only through the synthesizer passed in. The result is interleaved stereo.
std::vector<float> chord(synth::synthesizer& s, int frames) {
  static const synth::voice a("chip.saw"), b("chip.square");
  s.startnote(a, 57, 4);
  s.startnote(b, 64, 6);
  return render(s, frames, 1500);
}

TEST(enginemixing, effectinslotzerochangestheoutputandclearingrestoresitexactly) {
  synth::synthesizer dry(2048);
  const auto plain = chord(dry, rate);

  synth::synthesizer wet(2048);
  auto e = std::make_unique<testeffect>();
  // The raw pointer has to be taken before the move, which leaves `e` empty. It is good for as
  // long as the slot keeps the effect.
  testeffect* seen = e.get();
  wet.seteffect(0, std::move(e));
  EXPECT_EQ(wet.effectat(0), seen);
  const auto processed = chord(wet, rate);
  EXPECT_GT(seen->calls, 0);
  // Even indices are left samples and odd ones right. Exact comparison works because halving and
  // negating a normal float lose no bits.
  for (std::size_t i = 0; i < plain.size(); i += 2) {
    ASSERT_EQ(processed[i], plain[i] * 0.5f);
    ASSERT_EQ(processed[i + 1], -plain[i + 1]);
  }

  synth::synthesizer cleared(2048);
  cleared.seteffect(0, std::make_unique<testeffect>());
  cleared.cleareffect(0);
  EXPECT_EQ(cleared.effectat(0), nullptr);
  EXPECT_EQ(chord(cleared, rate), plain);
}

TEST(enginemixing, effectslotsoutofrangeareignored) {
  synth::synthesizer s(2048);
  // -1 and `effectslots` are the nearest indices outside the valid range 0 to `effectslots` - 1.
  s.seteffect(-1, std::make_unique<testeffect>());
  s.seteffect(synth::synthesizer::effectslots, std::make_unique<testeffect>());
  EXPECT_EQ(s.effectat(-1), nullptr);
  synth::synthesizer dry(2048);
  EXPECT_EQ(chord(s, 5000), chord(dry, 5000));
}

struct capture {
  std::vector<float> samples;
  std::vector<int> blocks;
  // A static function, since the listener is a plain function pointer with `self` as its context.
  // A frame is two floats, hence 2 * frames values are copied.
  static void listen(void* self, const float* interleaved, int frames) {
    auto* c = static_cast<capture*>(self);
    c->samples.insert(c->samples.end(), interleaved, interleaved + 2 * frames);
    c->blocks.push_back(frames);
  }
};

TEST(enginemixing, bufferlistenerseeseveryblockonceinorderaftereffects) {
  synth::synthesizer s(2048);
  s.seteffect(0, std::make_unique<testeffect>());
  capture c;
  s.setbufferlistener(&capture::listen, &c);
  synth::voice v("chip.saw");
  s.startnote(v, 60, 8);
  std::vector<float> out;
  for (int frames : {2048, 100, 5000, 1}) {  // 5000 arrives in pieces of at most 2048
    std::vector<float> buf(2 * std::size_t(frames));
    s.render(buf.data(), frames);
    out.insert(out.end(), buf.begin(), buf.end());
  }
  EXPECT_EQ(c.samples, out);
  // Short requests are passed on as they are, not gathered into full blocks; only 5000 is split,
  // as 2048 + 2048 + 904.
  EXPECT_EQ(c.blocks, (std::vector<int>{2048, 100, 2048, 2048, 904, 1}));
}

TEST(enginemixing, buffersizefallsbackto2048) {
  // The sizes from 512 to 8192 that are powers of two are kept. Zero, a negative, 768 between two
  // sizes, and 256 and 16384 just past the ends all become 2048.
  const std::pair<int, int> cases[] = {{2048, 2048}, {4096, 4096}, {8192, 8192},  {1024, 1024},
                                       {512, 512},   {0, 2048},    {-4096, 2048}, {768, 2048},
                                       {256, 2048},  {16384, 2048}};
  for (auto [asked, got] : cases) {
    synth::synthesizer s(asked);
    EXPECT_EQ(s.buffersize(), got) << asked;
    // 9000 frames is more than the largest size, 8192, so no case can serve the request from one
    // buffer.
    std::vector<float> buf(2 * 9000);
    s.render(buf.data(), 9000);  // renders whatever is asked, whatever the size
  }
}

TEST(enginemixing, stealingpastthecapkeepsthecountandtakesthequietest) {
  synth::synthesizer s(2048, 256);
  EXPECT_EQ(s.maxnotes(), 256);
  synth::voice loud("chip.sine"), quiet("chip.sine");
  quiet.setvelocity(20, false);
  // Pitch 81 is an octave above 69 (440 Hz), while the loud notes at 45 sound at 110 Hz, so the
  // two can be measured apart in one mix.
  s.startnote(quiet, 81, 64);  // 880 Hz, soft
  // 255 loud notes and the soft one fill the cap of 256 exactly, so nothing is stolen yet.
  for (int i = 0; i < 255; ++i) s.startnote(loud, 45, 64);
  EXPECT_EQ(s.notecount(), 256);
  render(s, 2048);
  for (int i = 0; i < 40; ++i) s.startnote(loud, 45, 64);
  EXPECT_EQ(s.notecount(), 256);
  const auto left = channel(render(s, 8192), 0);
  // Only the second half of the 8192 frames is measured, by when the fade of a stolen note is
  // over.
  EXPECT_LT(amplitudeat(left, 4096, 4096, 880.0), 1e-3) << "the soft note (0.02) was the one stolen";
  EXPECT_GT(amplitudeat(left, 4096, 4096, 110.0), 1.0);
  s.allnotesoff();
  EXPECT_EQ(s.notecount(), 0);
}

TEST(enginemixing, notesendafterreleaseandcountreturnstozero) {
  registertestpresets();
  synth::synthesizer s(2048);
  synth::voice a("chip.square"), b("test.fmbright"), c("chip.noisehihat");
  for (int i = 0; i < 10; ++i) {
    s.startnote(a, 40 + i, 1);
    s.startnote(b, 50 + i, 2);
    s.startnote(c, 60, 1);
  }
  EXPECT_EQ(s.notecount(), 30);
  // The longest gate is two steps, a quarter of a second at 120 bpm, which leaves most of the
  // three seconds for the releases.
  render(s, rate * 3);
  EXPECT_EQ(s.notecount(), 0);
}

TEST(enginemixing, velocityfollowsthevoiceonlywithvolumeupdate) {
  for (bool update : {false, true}) {
    SCOPED_TRACE(update);
    synth::synthesizer s(2048);
    synth::voice v("chip.sine");
    s.startnote(v, 57, 64);
    const auto before = channel(render(s, 8000), 0);
    v.setvelocity(64, update);
    const auto after = channel(render(s, 8000), 0);
    // Both windows skip their first 4000 frames, leaving out the attack in one and the change of
    // level in the other. A velocity of 64 against 256 gives 0.25.
    const double ratio = rms(after, 4000, 8000) / rms(before, 4000, 8000);
    EXPECT_NEAR(ratio, update ? 0.25 : 1.0, 0.01);
  }
}

TEST(enginemixing, velocitysetsthelevelofnewnotes) {
  double level[2];
  for (int i = 0; i < 2; ++i) {
    synth::synthesizer s(2048);
    synth::voice v("chip.sine");
    v.setvelocity(i == 0 ? 256 : 128, false);
    s.startnote(v, 57, 64);
    level[i] = rms(channel(render(s, 8000), 0), 4000, 8000);
  }
  EXPECT_NEAR(level[1] / level[0], 0.5, 0.005);
  // A sine of peak A has an rms of A / sqrt(2), so velocity 256 plays at the full `notelevel`.
  EXPECT_NEAR(level[0], synth::engine::notelevel / std::sqrt(2.0), 0.01);
}

TEST(enginemixing, forgottenvoicekeepsitsnotesvelocity) {
  synth::synthesizer s(2048);
  auto v = std::make_unique<synth::voice>("chip.sine");
  v->setvelocity(256, true);
  s.startnote(*v, 57, 64);
  const auto before = channel(render(s, 8000), 0);
  // The note was started with volume update on and so follows its voice. The voice must therefore
  // be forgotten before it is destroyed, not after.
  s.forgetvoice(*v);
  v.reset();  // the voice is gone; its note plays on
  const auto after = channel(render(s, 8000), 0);
  // The second window starts at 0, so a dip at the moment of forgetting would show too.
  EXPECT_NEAR(rms(after, 0, 8000) / rms(before, 4000, 8000), 1.0, 0.01);
}

TEST(enginemixing, stopfadesnotesandstartplaysagain) {
  synth::synthesizer s(2048);
  synth::voice v("chip.saw");
  s.start();
  s.startnote(v, 50, 64);
  render(s, 4000);
  s.stop();
  // The count drops to zero at once, although the fade is still to be rendered.
  EXPECT_EQ(s.notecount(), 0);
  const auto tail = channel(render(s, 4000), 0);
  EXPECT_EQ(tail.back(), 0.0f);
  // The fade lasts `fadeframes` samples, so this index is the first one past it.
  EXPECT_EQ(tail[synth::engine::fadeframes], 0.0f);
}

}  // namespace

// Each of the seven kinds, at the song's lowest and highest strengths, changes the mix; a
// cleared slot gives back the dry mix bit for bit.
TEST(enginemixing, everyeffectkindchangestheoutputandaclearedslotisdry) {
  for (int k = 0; k <= 6; ++k)
    for (double v : {6.0, 130.0}) {
      const auto kind = static_cast<synth::effectkind>(k);
      SCOPED_TRACE(std::to_string(k) + " at " + std::to_string(v));
      // Two synthesizers in step, one with the effect.
      synth::synthesizer s(2048), drysynth(2048);
      s.seteffect(0, synth::makeeffect(kind, songeffect::params(kind, v)));
      const auto wet = chord(s, rate);
      const auto dry = chord(drysynth, rate);
      double diff = 0.0;
      // Averages the absolute difference over both channels, so a change in either one counts.
      for (std::size_t i = 0; i < wet.size(); ++i) diff += std::fabs(double(wet[i]) - dry[i]);
      EXPECT_GT(diff / double(wet.size()), 1e-4) << "the effect left the mix unchanged";
      for (float x : wet) ASSERT_TRUE(std::isfinite(x));

      s.cleareffect(0);
      // Both synthesizers get the same notes off and the same wait, though only one had an effect.
      // They stay at the same sample position, without which the second chords could not be
      // compared bit for bit.
      for (synth::synthesizer* each : {&s, &drysynth}) {
        each->allnotesoff();
        render(*each, rate);  // the cut notes' fades have gone
      }
      EXPECT_EQ(firstdifference(chord(s, rate), chord(drysynth, rate)), -1);
    }
}
