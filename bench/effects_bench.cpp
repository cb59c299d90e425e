// Cost of each global effect kind for one second of stereo audio (44100 frames in
// blocks of 2048, the default output buffer), at the song's strengths 6 and 130.
// Read the reported time per iteration as the cost per second of audio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "synth/effect.h"

namespace {

using synth::effectkind;

std::vector<double> songparams(effectkind kind, double v) {
  const double x = v / 100.0;
  switch (kind) {
    case effectkind::delay:
      return {300 * x, 0.1, 0};
    case effectkind::chorus:
      return {20, 0.2, 4, 10 + 50 * x};
    case effectkind::reverb:
      return {0.7, 0.4 + 0.5 * x, 0.8, 0.3};
    case effectkind::distortion:
      return {-20 - 80 * x, 18, 2400, 1};
    case effectkind::lowboost:
      return {3000, 1, 4 + 6 * x};
    case effectkind::compressor:
      return {0.7, 50, 20, 20, -6, 0.2 + 0.6 * x};
    case effectkind::highpass:
      return {x, 0.9};
  }
  return {};
}

void effectsecond(benchmark::State& state) {
  const auto kind = static_cast<effectkind>(state.range(0));
  const auto fx = synth::makeeffect(kind, songparams(kind, static_cast<double>(state.range(1))));
  constexpr int frames = 44100, block = 2048;
  std::vector<float> srcl(frames), srcr(frames), l(frames), r(frames);
  for (int i = 0; i < frames; ++i) {
    srcl[static_cast<std::size_t>(i)] =
        0.3f * std::sin(0.05f * static_cast<float>(i)) + 0.1f * std::sin(0.71f * static_cast<float>(i));
    srcr[static_cast<std::size_t>(i)] = 0.3f * std::sin(0.031f * static_cast<float>(i));
  }
  for (auto _ : state) {
    state.PauseTiming();
    l = srcl;
    r = srcr;
    state.ResumeTiming();
    for (int i = 0; i < frames; i += block)
      fx->process(l.data() + i, r.data() + i, std::min(block, frames - i));
    benchmark::DoNotOptimize(l.data());
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * frames);
  static const char* const names[] = {"delay",    "chorus",     "reverb",  "distortion",
                                      "lowboost", "compressor", "highpass"};
  state.SetLabel(names[state.range(0)]);
}

BENCHMARK(effectsecond)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {6, 130}})
    ->ArgNames({"kind", "v"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
