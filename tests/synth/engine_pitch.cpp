// Pitch: note numbers become equal-tempered frequencies on every kind of source.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

struct pitchcase {
  const char* key;
  int pitch;
  double hz;
};

const pitchcase pitchcases[] = {
    {"test.fmsine", 69, 440.0},  {"test.fmsine", 60, 261.6255653}, {"chip.sine", 69, 440.0},
    {"chip.square", 69, 440.0},  {"chip.triangle", 69, 440.0},     {"chip.saw", 45, 110.0},
    {"chip.square", 93, 1760.0},
};

TEST(enginepitch, notesareequaltemperedwithinonecent) {
  registertestpresets();
  for (const auto& c : pitchcases) {
    SCOPED_TRACE(std::string(c.key) + " pitch " + std::to_string(c.pitch));
    synth::synthesizer s(2048);
    synth::voice v(c.key);
    s.startnote(v, c.pitch, 64);
    const auto left = channel(render(s, rate * 2), 0);
    // The saw crosses zero once per cycle in the middle of its fall; the others at their start.
    const double hz = zerocrossinghz(left, rate / 10, std::size_t(rate) * 19 / 10);
    EXPECT_NEAR(cents(hz, c.hz), 0.0, 1.0) << hz << " Hz";
  }
}

TEST(enginepitch, fixedpitchpresetignoresthenote) {
  synth::preset p = synth::findpreset("chip.sine");
  p.fixedpitch = 69;
  synth::registerpreset("test.fixedsine", p);
  synth::synthesizer s(2048);
  synth::voice v("test.fixedsine");
  s.startnote(v, 30, 64);
  const auto left = channel(render(s, rate), 0);
  EXPECT_NEAR(cents(zerocrossinghz(left, rate / 10, rate * 9 / 10), 440.0), 0.0, 1.0);
}

TEST(enginepitch, extremenotenumbersstayaudiblesafe) {
  for (int pitch : {-1000, -1, 0, 127, 140, 100000}) {
    SCOPED_TRACE(pitch);
    synth::synthesizer s(2048);
    synth::voice v("chip.saw");
    s.startnote(v, pitch, 4);
    const auto out = render(s, rate / 2);
    for (float x : out) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) <= 1.0f);
  }
}

TEST(enginepitch, sweepfallstothenotespitch) {
  // A drum-style sweep from an octave up settles on the note.
  synth::preset p = synth::findpreset("chip.sine");
  p.pitchenv = {12.0, 0.01};
  synth::registerpreset("test.sweepsine", p);
  synth::synthesizer s(2048);
  synth::voice v("test.sweepsine");
  s.startnote(v, 69, 64);
  const auto left = channel(render(s, rate), 0);
  EXPECT_GT(zerocrossinghz(left, 0, 200), 700.0);  // the first 4.5 ms run near 880 Hz
  EXPECT_NEAR(cents(zerocrossinghz(left, rate / 4, rate * 9 / 10), 440.0), 0.0, 1.0);
}

}  // namespace
