// Start-up cost: the processor time of a whole zavolirrum-cli run that plays little (one
// preset's note, one bar), from exec to exit, user plus system time of the child as the
// kernel counts it; and the wave tables on their own, made on demand against all at once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "synth/engine/wavebank.h"

extern char** environ;

namespace {

std::string clipath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zavolirrum-cli").string();
}

// Runs the command line tool with `args` and returns its processor seconds, or -1.
double childseconds(const std::vector<std::string>& args) {
  std::vector<std::string> all{clipath()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) return -1.0;
  int status = 0;
  rusage use{};
  if (::wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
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
