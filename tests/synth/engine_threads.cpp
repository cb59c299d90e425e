// The synthesizer on several threads: the same bits as on one, with notes stolen past the
// cap, legato, all notes cut, voices changing between calls and blocks of any length.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/synth/engine_support.h"
#include "tests/synth/songeffect.h"

namespace {

using namespace enginetest;

// A busy script of calls, the same for every synthesizer it is played on: FM, chip, noise
// and panned notes started between blocks of odd lengths, a cap low enough to steal, a
// legato run, a velocity that follows its voice, and a cut of everything half-way.
std::vector<float> play(int threads) {
  registertestpresets();
  synth::synthesizer s(2048, 300);
  s.setthreads(threads);
  const std::vector<double> reverb = songeffect::params(synth::effectkind::reverb, 60);
  s.seteffect(0, synth::makeeffect(synth::effectkind::reverb, reverb));
  s.setmaster(true);
  static const char* const keys[] = {"test.fmbright", "chip.saw", "chip.noisesnare", "gm.0",
                                     "chip.pulse",    "gm.33",    "fm.bass.1",       "chip.square"};
  std::vector<synth::voice> voices;
  for (const char* k : keys) voices.emplace_back(k);
  voices[1].setvelocity(200, true);  // follows later changes
  voices[4].setfilter(0, 60, 5);
  std::vector<float> out;
  std::uint32_t glide = 0;
  for (int block = 0; block < 60; ++block) {
    for (int n = 0; n < 12; ++n) {
      const int k = (block * 5 + n * 3) % 8;
      s.startnote(voices[std::size_t(k)], 36 + (block * 7 + n * 11) % 60, 1 + (n + block) % 9);
    }
    if (block % 10 == 2) glide = s.startnoteframes(voices[0], nullptr, 60, 20000);
    if (block % 10 == 5) s.legato(glide, 67, 9000);
    if (block == 30) s.allnotesoff();
    voices[1].setvelocity(64 + (block * 13) % 190, true);
    const int frames = 517 + (block * 389) % 3000;  // across buffers and the chunk grid
    std::vector<float> buf(2 * std::size_t(frames));
    s.render(buf.data(), frames);
    out.insert(out.end(), buf.begin(), buf.end());
  }
  return out;
}

TEST(enginethreads, everythreadcountgivestheonethreadbits) {
  const std::vector<float> one = play(1);
  float peak = 0.0f;
  for (float x : one) peak = std::max(peak, std::fabs(x));
  ASSERT_GT(peak, 0.05f);
  for (int threads : {2, 4, 7, synth::synthesizer::mixparts}) {
    SCOPED_TRACE(threads);
    const std::vector<float> many = play(threads);
    ASSERT_EQ(many.size(), one.size());
    EXPECT_EQ(std::memcmp(many.data(), one.data(), one.size() * sizeof(float)), 0);
  }
}

TEST(enginethreads, threadcountsareheldtotheparts) {
  synth::synthesizer s(2048);
  EXPECT_EQ(s.threads(), 1);
  const std::pair<int, int> cases[] = {{4, 4}, {0, 1}, {-3, 1}, {16, 16}, {99, synth::synthesizer::mixparts},
                                       {1, 1}};
  for (auto [asked, got] : cases) {
    s.setthreads(asked);
    EXPECT_EQ(s.threads(), got) << asked;
  }
}

}  // namespace
