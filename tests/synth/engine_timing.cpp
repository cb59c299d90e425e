// Timing: step calls fall on exact samples at every tempo and swing, notes start at the call's
// sample and last exactly their length.
#include <gtest/gtest.h>

#include <vector>

#include "synth/engine/stepclock.h"
#include "tests/synth/engine_support.h"

namespace {

using namespace enginetest;

// Interval patterns in tenths of a step, as the sequencer's swing sets them.
const std::vector<std::vector<int>> patterns = {{10}, {14, 6}, {6, 14}, {2, 18}, {18, 2}, {11, 9}};
const int tempos[] = {10, 11, 37, 60, 99, 100, 120, 133, 173, 219, 220};

// Exact sample of a call at `tenths` tenths of a step: ceil(tenths * 66150 / bpm).
std::int64_t exactsample(std::int64_t tenths, int bpm) {
  const std::int64_t num = tenths * 66150;
  return num / bpm + (num % bpm ? 1 : 0);
}

TEST(enginetiming, stepclockisexactover10000steps) {
  for (int bpm : tempos)
    for (const auto& pattern : patterns) {
      SCOPED_TRACE("bpm " + std::to_string(bpm) + " pattern " + std::to_string(pattern[0]));
      synth::engine::stepclock c;
      c.settempo(bpm);
      c.restart();
      std::int64_t tenths = 0;
      for (int k = 0; k < 10000; ++k) {
        ASSERT_EQ(c.next(), exactsample(tenths, bpm)) << "step " << k;
        const int gap = pattern[std::size_t(k) % pattern.size()];
        c.setinterval(gap / 10.0);
        c.advance();
        tenths += gap;
      }
    }
}

// Records the sample of every call and swings like the sequencer: 1.4 then 0.6 steps.
struct recorder {
  explicit recorder(synth::synthesizer* synth) : s(synth) {}
  synth::synthesizer* s;
  std::vector<std::int64_t> at;
  bool swing = true;
  const synth::voice* play = nullptr;  // when set, starts a note on call number `playat`
  std::size_t playat = 0;
  static void call(void* self) {
    auto* r = static_cast<recorder*>(self);
    r->at.push_back(r->s->position());
    if (r->swing) r->s->setstepinterval(r->at.size() % 2 ? 1.4 : 0.6);
    if (r->play && r->at.size() == r->playat + 1) r->s->startnote(*r->play, 69, 1);
  }
};

std::int64_t firstnonzero(const std::vector<float>& x) {
  for (std::size_t i = 0; i < x.size(); ++i)
    if (x[i] != 0.0f) return std::int64_t(i);
  return -1;
}

TEST(enginetiming, callsfallonexactsamplesthroughrender) {
  // Odd block sizes put block boundaries everywhere relative to the steps.
  for (int bpm : {10, 120, 173, 220}) {
    SCOPED_TRACE(bpm);
    synth::synthesizer s(2048);
    recorder r(&s);
    s.setstepcallback(&recorder::call, &r);
    s.settempo(bpm);
    s.start();
    const int frames = int(exactsample(200 * 10, bpm));
    std::vector<float> buf(2 * 7919);
    for (int done = 0; done < frames;) {
      const int n = std::min(7919 - done % 13, frames - done);
      s.render(buf.data(), n);
      done += n;
    }
    ASSERT_GE(r.at.size(), 200u);
    std::int64_t tenths = 0;
    for (std::size_t k = 0; k < 200; ++k) {
      EXPECT_EQ(r.at[k], exactsample(tenths, bpm)) << "step " << k;
      tenths += k % 2 == 0 ? 14 : 6;
    }
  }
}

TEST(enginetiming, startresetstheclocktothefirstsample) {
  synth::synthesizer s(2048);
  recorder r(&s);
  r.swing = false;
  s.setstepcallback(&recorder::call, &r);
  render(s, 5000);
  EXPECT_TRUE(r.at.empty()) << "no calls before start";
  s.start();
  render(s, 12000);
  ASSERT_EQ(r.at.size(), 3u);  // 0, 5512.5 -> 5513, 11025
  EXPECT_EQ(r.at[0], 0);
  EXPECT_EQ(r.at[1], 5513);
  EXPECT_EQ(r.at[2], 11025);
  s.stop();
  render(s, 12000);
  EXPECT_EQ(r.at.size(), 3u) << "no calls while stopped";
  s.start();
  r.at.clear();
  render(s, 100);
  ASSERT_EQ(r.at.size(), 1u);
  EXPECT_EQ(r.at[0], 0);
}

TEST(enginetiming, notestartsatthecallsample) {
  // The pulse is the one wave not at zero at phase 0, so its first sample shows the start.
  for (std::size_t call : {0u, 1u, 2u, 7u}) {
    SCOPED_TRACE(call);
    synth::synthesizer s(2048);
    synth::voice v("chip.pulse");
    recorder r(&s);
    r.swing = false;
    r.play = &v;
    r.playat = call;
    s.setstepcallback(&recorder::call, &r);
    s.settempo(100);  // 6615 samples per step
    s.start();
    const auto left = channel(render(s, 6615 * 8 + 10, 4096), 0);
    EXPECT_EQ(firstnonzero(left), std::int64_t(call) * 6615);
  }
}

TEST(enginetiming, previewnotestartsatthenextrender) {
  synth::synthesizer s(2048);
  synth::voice v("chip.pulse");
  render(s, 333);
  s.startnote(v, 69, 4);
  EXPECT_EQ(firstnonzero(channel(render(s, 1000), 0)), 0);
}

// First sample where a note of `steps` steps differs from the same note held far longer: the
// first sample of its release.
std::int64_t releasestart(int bpm, int steps, int pitch) {
  std::vector<float> held, cut;
  for (int len : {steps, 1000}) {
    synth::synthesizer s(2048);
    synth::voice v("chip.square");
    s.settempo(bpm);
    s.startnote(v, pitch, len);
    (len == steps ? cut : held) = channel(render(s, rate * 4, 777), 0);
  }
  for (std::size_t i = 0; i < cut.size(); ++i)
    if (cut[i] != held[i]) return std::int64_t(i);
  return -1;
}

TEST(enginetiming, notelastsitslengthtothesample) {
  struct lengthcase {
    int bpm, steps;
    std::int64_t frames;  // steps * 15 / bpm * 44100, rounded
  };
  const lengthcase cases[] = {
      {120, 4, 22050}, {100, 3, 19845}, {120, 1, 5513}, {37, 2, 35757}, {220, 7, 21048}};
  for (const auto& c : cases) {
    SCOPED_TRACE("bpm " + std::to_string(c.bpm) + " steps " + std::to_string(c.steps));
    EXPECT_EQ(releasestart(c.bpm, c.steps, 57), c.frames);
  }
}

TEST(enginetiming, tempochangeappliestolaterintervals) {
  synth::synthesizer s(2048);
  recorder r(&s);
  r.swing = false;
  s.setstepcallback(&recorder::call, &r);
  s.settempo(120);
  s.start();
  render(s, 1);  // call at 0; the next is already due at 5513 (5512.5)
  s.settempo(60);
  render(s, 30000);
  ASSERT_GE(r.at.size(), 3u);
  EXPECT_EQ(r.at[1], 5513);
  EXPECT_EQ(r.at[2], 5513 + 11025);  // 5512.5 + 11025 = 16537.5 -> 16538
}

}  // namespace
