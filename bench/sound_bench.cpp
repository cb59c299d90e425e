// Offline song render speed: the demo song (8 channels, each pattern 16 notes, 32 bars at
// 128 bpm, one minute of sound) played once through the sequencer and synthesizer on one
// thread. "realtime" is seconds of sound rendered per second of processor time: the
// multiple of real time.
#include <benchmark/benchmark.h>

#include "model/control.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"

namespace {

void rendersong(benchmark::State& state) {
  control::reset();
  demosong::make();
  control::swing = static_cast<int>(state.range(0));
  double seconds = 0.0;
  for (auto _ : state) {
    const auto out = rendersongonce(2048);
    seconds = double(out.size() / 2) / synth::synthesizer::samplerate;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["soundseconds"] = seconds;
}
BENCHMARK(rendersong)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
