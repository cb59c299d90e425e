// Start-up cost: the processor time of a whole zavolirrum-cli run that plays little (one
// preset's note, one bar), from exec to exit, user plus system time of the child as the
// kernel counts it; and the wave tables on their own, made on demand against all at once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/childprocess.h"
#include "synth/engine/wavebank.h"

namespace {

// Runs the command line tool with `args` and returns its processor seconds, or -1.
double childseconds(const std::vector<std::string>& args) {
  const auto use = benchchild::runcli(args);
  if (!use) return -1.0;
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(use->ru_utime) + seconds(use->ru_stime);
}

// "@out" in `args` stands for a scratch file.
void clirun(benchmark::State& state, std::vector<std::string> args) {
  const std::string out =
      (std::filesystem::temp_directory_path() / ("zavolirrum-bench-" + std::to_string(::getpid()) + ".wav"))
          .string();
  for (auto& a : args)
    if (a == "@out") a = out;  // where a command writes
  for (auto _ : state) {
    const double s = childseconds(args);
    if (s < 0.0) {
      state.SkipWithError("zavolirrum-cli failed");
      break;
    }
    state.SetIterationTime(s);
  }
  std::filesystem::remove(out);
}
// The time reported is the child's processor time.
BENCHMARK_CAPTURE(clirun, version, std::vector<std::string>{"version"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clirun, tonesquare, std::vector<std::string>{"tone", "chip.square", "-o", "@out"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clirun, tonepiano, std::vector<std::string>{"tone", "gm.0", "-o", "@out"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clirun, renderstartupsongbar,
                  std::vector<std::string>{"render", "--bars", "1", "-o", "@out"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clirun, renderdemobar,
                  std::vector<std::string>{"render", "--demo", "--bars", "1", "-o", "@out"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One saw bank and the table one note needs, against every table of the bank.
void wavebankfirsttable(benchmark::State& state) {
  for (auto _ : state) {
    const synth::engine::wavebank b(synth::engine::wavebank::sawcoefficient);
    benchmark::DoNotOptimize(b.tablefor(261.6));
  }
}
BENCHMARK(wavebankfirsttable)->Unit(benchmark::kMillisecond);

void wavebankalltables(benchmark::State& state) {
  for (auto _ : state) {
    const synth::engine::wavebank b(synth::engine::wavebank::sawcoefficient);
    for (int h = 1; h <= synth::engine::wavebank::maxharmonics; ++h) benchmark::DoNotOptimize(b.tablewith(h));
  }
}
BENCHMARK(wavebankalltables)->Unit(benchmark::kMillisecond);

}  // namespace
