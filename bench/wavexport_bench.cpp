// WAV export speed: the demo song (one minute of sound) recorded once through the capture
// path and written to a file, as zavolirrum-cli export-wav does, against the bare offline
// render of the same song. "realtime" is seconds of sound written per second of processor
// time; the difference from the render is the cost of the capture ring and the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "export/wavexport.h"
#include "model/control.h"
#include "sound/demosong.h"
#include "synth/synthesizer.h"

namespace {

void exportsong(benchmark::State& state) {
  control::reset();
  demosong::make();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zavolirrum-bench-" + std::to_string(::getpid()) + ".wav"))
          .string();
  double seconds = 0.0;
  for (auto _ : state) {
    const wavexport::songwav w = wavexport::writesongwav(path, int(state.range(0)));
    if (!w.result.ok()) state.SkipWithError(w.result.message.c_str());
    seconds = double(w.frames) / synth::synthesizer::samplerate;
  }
  std::filesystem::remove(path);
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["soundseconds"] = seconds;
}
BENCHMARK(exportsong)->Arg(2048)->Arg(8192)->Unit(benchmark::kMillisecond);

}  // namespace
