#pragma once
// Shared set-up of the sound tests: the song state and the transport back at start-up
// before and after each test, step timing worked out independently of the engine, and a
// reference render that starts notes directly on a synthesizer at given samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/control.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "synth/voice.h"
#include "tests/model/controlhooks.h"

namespace soundtest {

constexpr int firstkitrow = 363;  // "Simple Drumkit"; 364 and 365 are kits 2 and 3

// The sample a step call falls on, `microsteps` millionths of a step after the first call
// (a step is 661500 / bpm samples; a call falls on the first sample at or after its time).
inline std::int64_t callsample(std::int64_t microsteps, int bpm) {
  const std::int64_t num = microsteps * 661500, den = std::int64_t(bpm) * 1000000;
  return (num + den - 1) / den;
}
inline std::int64_t stepsample(double steps, int bpm = 120) {
  return callsample(std::llround(steps * 1000000.0), bpm);
}

// One step call of the sequencer while playing: what it played and where.
struct played {
  int bar;
  int step;
  std::int64_t sample;
};

// Records every step call that played a step (looptime has moved on past it).
inline void watch(offlinerender& r, std::vector<played>& log) {
  r.watchsteps([&log](std::int64_t sample) {
    if (control::musicplaying) log.push_back({control::arrange.currentbar, control::looptime - 1, sample});
  });
}

struct noteevent {
  std::int64_t sample;
  synth::voice voice;  // a copy, as the sequencer's voice stood when the note started
  int pitch;
  int length;
};

// The notes started directly at their samples on a fresh synthesizer, no effect, through the
// master stage as every synthesizer that plays the song has it: `frames` frames of
// interleaved stereo.
inline std::vector<float> reference(std::vector<noteevent> events, std::int64_t frames, int bpm = 120) {
  std::stable_sort(events.begin(), events.end(),
                   [](const noteevent& a, const noteevent& b) { return a.sample < b.sample; });
  synth::synthesizer s(2048);
  s.setmaster(true);
  s.settempo(bpm);
  std::vector<float> out(2 * std::size_t(frames));
  std::int64_t at = 0;
  auto upto = [&](std::int64_t to) {
    if (to > at) s.render(out.data() + 2 * at, int(to - at));
    at = std::max(at, to);
  };
  for (const noteevent& e : events) {
    upto(e.sample);
    s.startnote(e.voice, e.pitch, e.length);
  }
  upto(frames);
  return out;
}

inline float maxdifference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return INFINITY;
  float m = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::fabs(a[i] - b[i]));
  return m;
}

inline float peak(const std::vector<float>& a, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float m = 0.0f;
  for (std::size_t i = from; i < std::min(to, a.size()); ++i) m = std::max(m, std::fabs(a[i]));
  return m;
}

class soundtestbase : public ::testing::Test {
 protected:
  void SetUp() override { startover(); }
  void TearDown() override { startover(); }

  // The song state as after start-up and the transport at its start: playing, bar 0, step 0.
  static void startover() {
    control::setrandomsource(&seeded());
    control::reset();
    // reset() leaves the kits' drums as they are, with the filter and volume a test gave them.
    for (auto& k : control::drumkit) {
      k.updatefilter(instrumentclass::defaultcutoff, instrumentclass::defaultresonance);
      k.updatevolume(instrumentclass::defaultvolume);
    }
    control::musicplaying = true;
    control::swingoff = 0;
    control::nowexporting = false;
    control::mutedchannels = 0;
    control::soloedchannels = 0;
    control::musicsynth = nullptr;
    control::settings = nullptr;
    control::buffersize = control::currentbuffersize = control::defaultbuffersize;
    control::mastervolume = 0;
    control::onstreamhook = nullptr;
    control::savewavhook = nullptr;
    clearcontrolhooks();
  }
  static seededrandom& seeded() {
    static seededrandom r(7);
    return r;
  }

  static musicphraseclass& pattern(int i) { return control::musicbox[std::size_t(i)]; }
  static instrumentclass& slot(int t) { return control::instrument[std::size_t(t)]; }
  static drumkitclass& kit(int k) { return control::drumkit[std::size_t(k)]; }

  // Slot t plays catalogue row `row` (a kit row makes it a kit slot).
  static void setslot(int t, int row) {
    control::currentinstrument = t;
    control::changeinstrumentvoice(row);
    control::currentinstrument = 0;
    control::numinstrument = std::max(control::numinstrument, t + 1);
  }
  // A new pattern for slot t, placed nowhere yet; returns its number.
  static int newpattern(int t) {
    control::currentinstrument = t;
    EXPECT_TRUE(control::addmusicbox());
    control::currentinstrument = 0;
    return control::numboxes - 1;
  }
  static void place(int bar, int channel, int p) { control::arrange.addpattern(bar, channel, p); }
};

}  // namespace soundtest
