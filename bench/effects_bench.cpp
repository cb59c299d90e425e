// Cost of each global effect kind for one second of stereo audio (44100 frames in
// blocks of 2048, the default output buffer), at the song's strengths 6 and 130.
// Read the reported time per iteration as the cost per second of audio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "synth/effect.h"
#include "synth/master.h"
#include "tests/synth/songeffect.h"

namespace {

using synth::effectkind;

constexpr int frames = 44100, block = 2048;

// Times `process` (a block of left and right samples at a time) over one second of the
// given stereo signal, in blocks of 2048, restoring the signal before each run.
template <typename F>
void runsecond(benchmark::State& state, const std::vector<float>& srcl, const std::vector<float>& srcr,
               F process) {
  std::vector<float> l(frames), r(frames);
  for (auto _ : state) {
    state.PauseTiming();
    l = srcl;
    r = srcr;
    state.ResumeTiming();
    for (int i = 0; i < frames; i += block) process(l.data() + i, r.data() + i, std::min(block, frames - i));
    benchmark::DoNotOptimize(l.data());
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * frames);
}

void effectsecond(benchmark::State& state) {
  const auto kind = static_cast<effectkind>(state.range(0));
  const auto fx = synth::makeeffect(kind, songeffect::params(kind, static_cast<double>(state.range(1))));
  std::vector<float> srcl(frames), srcr(frames);
  for (int i = 0; i < frames; ++i) {
    srcl[static_cast<std::size_t>(i)] =
        0.3f * std::sin(0.05f * static_cast<float>(i)) + 0.1f * std::sin(0.71f * static_cast<float>(i));
    srcr[static_cast<std::size_t>(i)] = 0.3f * std::sin(0.031f * static_cast<float>(i));
  }
  runsecond(state, srcl, srcr, [&](float* l, float* r, int n) { fx->process(l, r, n); });
  static const char* const names[] = {"delay",    "chorus",     "reverb",  "distortion",
                                      "lowboost", "compressor", "highpass"};
  state.SetLabel(names[state.range(0)]);
}

BENCHMARK(effectsecond)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {6, 130}})
    ->ArgNames({"kind", "v"})
    ->Unit(benchmark::kMicrosecond);

// The master stage over one second of stereo audio: a mix below the ceiling (the limiter
// watches and passes it) and one 12 dB over it (limiting throughout).
void mastersecond(benchmark::State& state) {
  const float level = state.range(0) ? 4.0f : 0.5f;
  synth::masterstage m;
  std::vector<float> srcl(frames), srcr(frames);
  for (int i = 0; i < frames; ++i) {
    srcl[static_cast<std::size_t>(i)] = level * std::sin(0.05f * static_cast<float>(i));
    srcr[static_cast<std::size_t>(i)] = level * std::sin(0.031f * static_cast<float>(i));
  }
  runsecond(state, srcl, srcr, [&](float* l, float* r, int n) { m.process(l, r, n); });
  state.SetLabel(state.range(0) ? "limiting" : "passing");
}

BENCHMARK(mastersecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
