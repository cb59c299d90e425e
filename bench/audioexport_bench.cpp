// Audio export speed per format: the demo song (32 bars, one minute) and the demo made 1000
// bars long (31 minutes), rendered offline with its tail and encoded through libsndfile into
// a file, as zavolirrum-cli export-audio does. "realtime" is seconds of sound per second of
// processor time; "peakMB" the process's peak resident memory during the run (reset at its
// start), which stays flat with the song's length since a file is written block by block.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "export/audioexport.h"
#include "model/control.h"
#include "sound/demosong.h"
#include "synth/synthesizer.h"

namespace {

using audioexport::audioformat;

constexpr audioformat formats[] = {audioformat::wav16,  audioformat::wav24,  audioformat::wavfloat,
                                   audioformat::flac16, audioformat::flac24, audioformat::vorbis,
                                   audioformat::opus,   audioformat::mp3};

// The peak resident set since the last reset, in MB (Linux; 0 elsewhere).
double peakmb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void resetpeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void demoofbars(int bars) {
  control::reset();
  demosong::make();
  arrangementclass& a = control::arrange;
  for (int b = demosong::bars; b < bars; ++b) a.bar[std::size_t(b)] = a.bar[std::size_t(b % demosong::bars)];
  a.lastbar = bars;
}

void audioexportformat(benchmark::State& state) {
  const audioformat f = formats[state.range(0)];
  const auto& info = audioexport::infoof(f);
  std::string label(info.extension);
  if (info.bits != 0) label.append(" ").append(std::to_string(info.bits));
  state.SetLabel(label);
  demoofbars(int(state.range(1)));
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("zavolirrum-bench-" + std::to_string(::getpid()) + "." + std::string(info.extension)))
          .string();
  audioexport::exportrequest request;
  request.format = f;
  double seconds = 0.0;
  resetpeak();
  for (auto _ : state) {
    const audioexport::controlexport e = audioexport::exportcontrolsong(request, path);
    if (!e.result.ok()) state.SkipWithError(e.result.message.c_str());
    if (!e.files.empty()) seconds = double(e.files.front().second) / synth::synthesizer::samplerate;
  }
  state.counters["peakMB"] = peakmb();
  state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["soundseconds"] = seconds;
  state.counters["fileMB"] = double(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
}
BENCHMARK(audioexportformat)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {32}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(audioexportformat)
    ->ArgsProduct({{0, 3, 5, 6, 7}, {1000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
