// Offline song render speed: the demo song (8 channels, each pattern 16 notes, 32 bars at
// 128 bpm, one minute of sound) played once through the sequencer and synthesizer on one
// thread. "realtime" is seconds of sound rendered per second of processor time: the
// multiple of real time. Arguments: swing, then 0 for the catalogue's own voices (keys
// without a preset yet play the default sine) or 1 for every voice and drum a four-operator
// FM patch, the costliest kind of source.
#include <benchmark/benchmark.h>

#include "model/control.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "tests/synth/engine_support.h"

namespace {

void everyvoicefm() {
  synth::preset p = enginetest::fmbright();
  p.fm.algorithm = 4;  // two modulator-carrier pairs
  synth::registerpreset("bench.songfm", p);
  for (auto& slot : control::instrument) slot.voice.setkey("bench.songfm");
  for (auto& kit : control::drumkit)
    for (auto& drum : kit.voicelist) drum.setkey("bench.songfm");
}

void rendersong(benchmark::State& state) {
  control::reset();
  demosong::make();
  control::swing = static_cast<int>(state.range(0));
  if (state.range(1) == 1) everyvoicefm();
  double seconds = 0.0;
  for (auto _ : state) {
    const auto out = rendersongonce(2048);
    seconds = double(out.size() / 2) / synth::synthesizer::samplerate;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["soundseconds"] = seconds;
}
BENCHMARK(rendersong)->Args({0, 0})->Args({6, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

}  // namespace
