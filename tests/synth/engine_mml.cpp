// MML texts played by the engine: every note at its exact sample with its voice, volume and
// filter, tracks together, voices written as text and read back, errors with their place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"
#include "synth/mmlplayer.h"
#include "synth/mmlvoice.h"
#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

// What a note of the text should be on the engine.
struct expectednote {
  std::int64_t start;  // sample
  std::int64_t gate;   // samples
  int pitch;
  // The defaults are full velocity and an open filter, so a case lists only what its text changes.
  int velocity = 256;
  int cutoff = 128;
  int resonance = 0;
};

// The same notes started straight on a synthesizer with the patch of #OPN@1, rendered for
// `frames` frames.
std::vector<float> direct(const synth::preset& p, const std::vector<expectednote>& notes,
                          std::size_t frames) {
  synth::synthesizer s(2048);
  const synth::ownpreset own(p);
  // One voice per note, so setting the velocity or filter for one cannot touch another that is
  // still sounding.
  std::vector<synth::voice> voices(notes.size());
  std::vector<float> out(2 * frames);
  std::size_t at = 0;
  // Runs one round more than there are notes; the last renders the tail up to `frames`. Notes must
  // be sorted by start, or the length to render would turn negative. Equal starts are fine and
  // give a render of zero frames.
  for (std::size_t i = 0; i <= notes.size(); ++i) {
    const std::size_t until = i < notes.size() ? std::size_t(notes[i].start) : frames;
    s.render(out.data() + 2 * at, int(until - at));
    at = until;
    if (i == notes.size()) break;
    // Velocity and filter are set before the start, so the note has them from its first sample.
    voices[i].setvelocity(notes[i].velocity, false);
    voices[i].setfilter(0, notes[i].cutoff, notes[i].resonance);
    s.startnoteframes(voices[i], &own, notes[i].pitch, notes[i].gate);
  }
  return out;
}

synth::mmlrendered renderok(const std::string& text) {
  auto r = synth::rendermml(text);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value. Callers that need samples check for them themselves.
  EXPECT_TRUE(r.ok) << r.error.text() << "\nin: " << text;
  return r;
}

const synth::fmpatch& bright() {
  static const synth::fmpatch p = fmbright().fm;
  return p;
}

// A tick at t bpm falls on sample floor(tick * 44100 / (8 t)).
constexpr std::int64_t at(std::int64_t tick, int bpm) { return tick * 44100 / (8 * bpm); }

TEST(enginemml, everycommandreachesthenotesitplays) {
  // A quarter note is 480 ticks, which is 22050 samples at 120 bpm. Gates are differences of
  // floored positions: at t137 the note starts at 4828 and ends at 9656, so its gate is 4828.
  struct mmlcase {
    const char* text;  // after the voice definition and "%6@1"
    std::vector<expectednote> notes;
  };
  // Notes are listed by start sample, not by track, as direct() needs: the g of the third track
  // comes before the e of the second. Volume counts in sixteenths of full velocity, so v8 is 128
  // and v4 is 64. In these texts > goes down an octave and < goes up. Each tempo change counts on
  // from a whole sample: 6615, then 6615 + 21688 = 28303.
  const mmlcase cases[] = {
      {"c", {{0, 22050, 60}}},  // t120 l4 o5 by default
      {"t137 l16 r c", {{at(120, 137), at(240, 137) - at(120, 137), 60}}},
      {"t90 l8. d+ e-", {{0, at(360, 90), 63}, {at(360, 90), at(720, 90) - at(360, 90), 63}}},
      {"o4 a8 > a8 < < a8", {{0, 11025, 57}, {11025, 11025, 45}, {22050, 11025, 69}}},
      {"l16 c & c & c8", {{0, 22050, 60}}},
      {"v8 c v0 c v16 c", {{0, 22050, 60, 128}, {22050, 22050, 60, 0}, {44100, 22050, 60, 256}}},
      {"@f64,5 c @f0,9 c @f128,0 c",
       {{0, 22050, 60, 256, 64, 5}, {22050, 22050, 60, 256, 0, 9}, {44100, 22050, 60}}},
      {"c8 ; %6@1 r8 e8 ; %6@1 v4 l2 g", {{0, 11025, 60}, {0, 44100, 67, 64}, {11025, 11025, 64}}},
      {"t200 c t50 c", {{0, at(480, 200), 60}, {at(480, 200), 52920, 60}}},
      // Tempo changes in one track move the notes of every track.
      {"t200 l8 c t61 c t97 c16 ; %6@1 l4 r c",
       {{0, 6615, 60}, {6615, 21688, 60}, {28303, 6819, 60}, {28303, 27278, 60}}},
  };
  for (const auto& c : cases) {
    const std::string text = synth::fmpatchtext(bright(), 1) + " %6@1 " + c.text;
    SCOPED_TRACE(text);
    const auto r = renderok(text);
    ASSERT_FALSE(r.stereo.empty());
    // The direct rendering is made as long as the text's own, so the release tails are compared
    // too, not just the notes.
    EXPECT_EQ(firstdifference(r.stereo, direct(synth::fmpreset(bright()), c.notes, r.stereo.size() / 2)), -1);
  }
}

TEST(enginemml, tracksplaytogether) {
  // Two pure sines, one per track, sound at once.
  const std::string text = synth::fmpatchtext(fmsine().fm, 0) + " %6@0 l1 o5 a ; %6@0 l1 o6 e";
  const auto left = channel(renderok(text).stereo, 0);
  ASSERT_GT(left.size(), std::size_t(rate));
  // The window ends at sample 24384, well inside the whole notes, which last 88200 samples at 120
  // bpm.
  EXPECT_GT(amplitudeat(left, 8000, 16384, 440.0), 0.2);
  EXPECT_GT(amplitudeat(left, 8000, 16384, 659.26), 0.2);
  // One track alone, held to one cent: 440 * (2^(1/1200) - 1) is about 0.25 Hz.
  EXPECT_NEAR(
      zerocrossinghz(channel(renderok(synth::fmpatchtext(fmsine().fm, 0) + " %6@0 l1 o5 a").stereo, 0), 4000,
                     60000),
      440.0, 440.0 * (std::exp2(1.0 / 1200) - 1));
}

TEST(enginemml, legatotieglideswithoutanewattack) {
  const std::string text = synth::fmpatchtext(fmsine().fm, 0) + " %6@0 l2 o5 a & > a";
  const auto left = channel(renderok(text).stereo, 0);
  ASSERT_GT(left.size(), std::size_t(2 * rate));
  // The half notes meet at sample 44100. The two windows stop short of the join and begin well
  // after it, so each sees a single steady pitch.
  EXPECT_NEAR(zerocrossinghz(left, 4000, 40000), 440.0, 0.5);
  EXPECT_NEAR(zerocrossinghz(left, 50000, 80000), 220.0, 0.5);
  // One note throughout: the level never dips or restarts around the join at 1 s.
  EXPECT_GT(rms(left, 44100, 45100) / rms(left, 43100, 44100), 0.9);
  // A restarted wave would jump at the join. The limit is twice the largest step of the steady 440
  // Hz part before it.
  EXPECT_LT(maxjump(left, 43000, 46000), 2.0f * maxjump(left, 40000, 43000));
}

TEST(enginemml, voicewrittenastextplaysthesameafterparsing) {
  // The patch itself against the one read back from its text: identical samples.
  registertestpresets();
  const synth::fmpatch patches[] = {fmbright().fm, fmsine().fm,
                                    synth::mmlpatch(synth::findpreset("chip.square")),
                                    synth::mmlpatch(synth::findpreset("chip.noisesnare"))};
  for (const auto& patch : patches) {
    const std::string text = synth::fmpatchtext(patch, 7) + "\n%6@7 l8 o4 c e g < c & c r c";
    auto parsed = synth::parsemml(text);
    ASSERT_TRUE(parsed) << parsed.error().text();
    // A second score with the same notes, whose voice 7 is replaced by the patch that never went
    // through text. Any difference in sound must then come from writing or parsing the voice.
    synth::mmlscore original = parsed.score();
    ASSERT_EQ(original.voices.at(7), patch);
    original.voices[7] = patch;
    auto play = [](const synth::mmlscore& s) {
      synth::mmlplayer p(s);
      // Three seconds of stereo. The seven eighths take 7 * 11025 = 77175 samples, 1.75 s, and the
      // rest leaves room for the last release.
      std::vector<float> out(2 * 3 * std::size_t(rate));
      p.render(out.data(), 3 * rate);
      return out;
    };
    const auto fromtext = play(parsed.score());
    EXPECT_EQ(firstdifference(fromtext, play(original)), -1);
    // Guards against two silent renderings passing as equal.
    EXPECT_GT(rms(fromtext, 0, fromtext.size()), 0.01);
  }
  // A registered voice's text is its preset's patch.
  const synth::voice v("test.fmbright");
  auto back = synth::parsemml(synth::mmlvoicetext(v, 12));
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(back.score().voices.at(12), fmbright().fm);
}

TEST(enginemml, everychipvoicehasavalidtextstandin) {
  for (const auto& key : synth::presetkeys()) {
    SCOPED_TRACE(key);
    const std::string text = synth::mmlvoicetext(synth::voice(key), 3) + " %6@3 o4 c";
    const auto r = synth::rendermml(text);
    ASSERT_TRUE(r.ok) << r.error.text();
    // Asks only that the text parses and is heard; the samples are not compared with the preset's
    // own.
    EXPECT_GT(rms(r.stereo, 0, r.stereo.size()), 1e-3);
  }
}

TEST(enginemml, drumplaceholderplays) {
  const std::string text =
      "#OPN@0 { //drum kit placeholder\n"
      "4,6,\n"
      "31,15, 0, 9, 1, 0, 0,15, 0, 0\n"
      "31,20, 5,14, 5, 3, 0, 4, 0, 0\n"
      "31,10, 9, 9, 1, 0, 0,10, 0, 0\n"
      "31,22, 5,14, 5, 0, 1, 7, 0, 0};\n"
      "%6@0 v16 @f128,0\nt120 l16 o2c";
  const auto r = renderok(text);
  ASSERT_FALSE(r.stereo.empty());
  float peak = 0.0f;
  for (float x : r.stereo) {
    // Checked before the maximum is taken, because std::max(peak, NaN) returns peak and would hide
    // a bad sample.
    ASSERT_TRUE(std::isfinite(x));
    peak = std::max(peak, std::fabs(x));
  }
  EXPECT_GT(peak, 0.05f);
  EXPECT_LT(peak, 1.0f);
}

TEST(enginemml, bindingplaysaregisteredpresetforavoicenumber) {
  // The text defines voice 2 and the binding names 2 as well. The expected samples come from the
  // registered preset, so the binding must win over the definition in the text.
  const std::string text = synth::mmlvoicetext(synth::voice("chip.square"), 2) + " %6@2 o4 a";
  synth::mmlrenderoptions o;
  o.bindings = {{2, "chip.square"}};
  const auto r = synth::rendermml(text, o);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(firstdifference(r.stereo,
                            direct(synth::findpreset("chip.square"), {{0, 22050, 57}}, r.stereo.size() / 2)),
            -1);
}

TEST(enginemml, renderingendsafterthereleasesandmonoaveragesthechannels) {
  const auto r = renderok(synth::fmpatchtext(bright(), 1) + " %6@1 c r");
  // The score lasts a half note (44100 samples); the release rings on, then stops.
  EXPECT_GT(r.stereo.size() / 2, std::size_t(44100));
  EXPECT_LT(r.stereo.size() / 2, std::size_t(4 * 44100));
  EXPECT_FALSE(r.cut);
  const auto m = r.mono();
  ASSERT_EQ(m.size(), r.stereo.size() / 2);
  // A spot check of one frame in 997; the size check above already covers the length.
  for (std::size_t i = 0; i < m.size(); i += 997)
    EXPECT_EQ(m[i], 0.5f * (r.stereo[2 * i] + r.stereo[2 * i + 1]));

  synth::mmlrenderoptions shortcut;
  // The limit falls inside the first whole note, so the result must be flagged as cut and hold
  // exactly 11025 frames, or 22050 floats.
  shortcut.maxseconds = 0.25;
  const auto cut = synth::rendermml("c1 c1 c1", shortcut);
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.stereo.size(), 2 * std::size_t(rate / 4));
}

TEST(enginemml, badtextgivesitsplaceandnosound) {
  struct badcase {
    const char* text;
    int line, column;
  };
  // Lines and columns count from 1. The place is that of the offending value, not of its command:
  // the 11 after o, the undefined voice number 4, and the closing brace where more values were
  // needed.
  const badcase cases[] = {{"c d\n  o11 c", 2, 4}, {"%6@4 c", 1, 4}, {"#OPN@1{ 1,2 }", 1, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = synth::rendermml(c.text);
    EXPECT_FALSE(r.ok);
    // A failed parse must leave no partial sound, not even from the valid notes before the error.
    EXPECT_TRUE(r.stereo.empty());
    EXPECT_EQ(r.error.line, c.line);
    EXPECT_EQ(r.error.column, c.column);
    EXPECT_FALSE(r.error.message.empty());
  }
}

}  // namespace

namespace {

TEST(enginemml, voicewithfieldsoutofrangegivestextthatplaysthesame) {
  // Fields are pushed past both ends of their ranges. The text must still parse, so the writer has
  // to bring them into range, and the engine must treat the raw values the same way for the
  // samples to match.
  synth::preset wild = fmbright();
  wild.fm.algorithm = 9;
  wild.fm.feedback = -3;
  wild.fm.op[0].tl = 300;
  wild.fm.op[1].ml = 40;
  wild.fm.op[2].ar = 99;
  wild.fm.op[3].rr = -1;
  // Registered first because the voice below refers to the preset by its key.
  synth::registerpreset("test.fmwild", wild);
  const std::string text = synth::mmlvoicetext(synth::voice("test.fmwild"), 5) + " %6@5 o4 c";
  const auto r = synth::rendermml(text);
  ASSERT_TRUE(r.ok) << r.error.text() << "\n" << text;
  // The direct side plays the unaltered preset; o4 c is pitch 48, and a default quarter note lasts
  // 22050 samples.
  EXPECT_EQ(firstdifference(r.stereo, direct(wild, {{0, 22050, 48}}, r.stereo.size() / 2)), -1);
}

}  // namespace
