// Offline render speed on several threads: the demo song (one minute, a few dozen notes at
// once) and a dense song (8 channels of 128 bar-long notes each, some 1,500 to 2,000 notes at
// once), played once through the sequencer and synthesizer as the exports do, with the
// synthesizer on 1, 2, 4 or 8 threads. Timed by the wall clock; "realtime" is seconds of
// sound per wall-clock second. The sound is the same bits whatever the thread count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

#include "model/control.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"

namespace {

constexpr int densebars = 8;

// The demo song's channels and voices, every pattern 128 notes a bar long: eight start on
// each step, spread over four octaves.
void makedensesong() {
  demosong::make();
  for (int k = 0; k < demosong::channels; ++k) {
    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(k)];
    p.clear();
    p.instr = k;
    for (int i = 0; i < musicphraseclass::maxnotes; ++i) p.addnote(i % 16, 36 + (i * 7 + k * 5) % 48, 16);
  }
  control::arrange.clear();
  for (int bar = 0; bar < densebars; ++bar)
    for (int k = 0; k < demosong::channels; ++k) control::arrange.addpattern(bar, k, k);
  control::arrange.loopstart = 0;
  control::arrange.loopend = densebars;
}

void renderonthreads(benchmark::State& state) {
  control::reset();
  if (state.range(0) == 0) {
    demosong::make();
  } else {
    makedensesong();
  }
  offlinerender::setthreads(int(state.range(1)));
  double seconds = 0.0;
  for (auto _ : state) {
    // Block by block, as the exports take it, so the figure is the render's and not that of
    // gathering a minute of sound in one vector.
    const std::int64_t frames =
        rendersongonce(2048, [](std::span<const float> block) { benchmark::DoNotOptimize(block.data()); });
    seconds = double(frames) / synth::synthesizer::samplerate;
  }
  offlinerender::setthreads(0);
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(state.range(0) == 0 ? "demo" : "dense");
}
BENCHMARK(renderonthreads)->ArgsProduct({{0, 1}, {1, 2, 4, 8}})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
