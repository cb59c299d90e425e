// Peak memory of whole zavolirrum-cli runs against the size of what they work on: the
// largest resident set of the child's own program (see benchchild::peakcli), for `render`,
// `export-wav` and `export-mid` of songs of 10, 100 and 1000 bars (the demo song's 32 bars
// repeated) and of the largest song the song state holds, and for `import-mid` of MIDI files
// of 1, 4 and 8 MB. `version` gives what the program holds before it works on anything.
// The inputs are made once per run (see workfolder).
//   zavolirrum-bench --benchmark_filter=peakmemory
// Counters: peak_MB, the child's largest resident size; added_MB, that less what `version`
// holds (the program's libraries and fixed tables, about 9 MB); input_MB, the size of
// its input file; for import-mid peak_per_input and added_per_input, their ratios to
// it. The time is the child's wall time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/childprocess.h"
#include "bench/midisongfile.h"
#include "files/songtext.h"
#include "model/control.h"
#include "sound/demosong.h"
#include "tests/files/maximalsong.h"

namespace {

namespace fs = std::filesystem;

// The folder of the inputs and outputs: ZL_BENCH_INPUTS when set (kept, for running the
// commands by hand), else one of its own removed when the program ends.
struct workfolder {
  const char* named = std::getenv("ZL_BENCH_INPUTS");
  bool keep = named != nullptr && *named != '\0';
  fs::path path = keep ? fs::path(named)
                       : fs::temp_directory_path() / ("zavolirrum-peakmemory-" + std::to_string(::getpid()));
  workfolder() { fs::create_directories(path); }
  ~workfolder() {
    std::error_code ignored;
    if (!keep) fs::remove_all(path, ignored);
  }
};

const fs::path& folder() {
  static const workfolder w;
  return w.path;
}

void writefile(const fs::path& to, const void* data, std::size_t size) {
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The demo song's 32 bars repeated to `bars` bars, saved once.
fs::path songfile(int bars) {
  const fs::path to = folder() / ("demo" + std::to_string(bars) + ".vebo");
  if (fs::exists(to)) return to;
  control::reset();
  demosong::make();
  arrangementclass& a = control::arrange;
  for (int b = demosong::bars; b < bars; ++b)
    for (int c = 0; c < barclass::channels; ++c) {
      const int p = a.bar[static_cast<std::size_t>(b % demosong::bars)].channel[static_cast<std::size_t>(c)];
      if (p != barclass::empty) a.addpattern(b, c, p);
    }
  a.loopstart = 0;
  a.loopend = bars;
  const std::string text = files::makefilestring();
  writefile(to, text.data(), text.size());
  control::reset();
  return to;
}

fs::path maximalsongfile() {
  const fs::path to = folder() / "maximal.vebo";
  if (fs::exists(to)) return to;
  control::reset();
  songfixture::buildmaximalsong();
  const std::string text = files::makefilestring();
  writefile(to, text.data(), text.size());
  control::reset();
  return to;
}

// About `megabytes` MB, its bars repeating in a cycle of four.
fs::path midifile(int megabytes) {
  const fs::path to = folder() / ("song" + std::to_string(megabytes) + "mb.mid");
  if (fs::exists(to)) return to;
  const std::vector<std::uint8_t> bytes = benchmidi::songfile(8 * megabytes, false);
  writefile(to, bytes.data(), bytes.size());
  return to;
}

double megabytes(std::uintmax_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The largest resident set of one run, in MB, with the run's wall time; nothing when it failed.
struct run {
  double peakmb;
  double seconds;
};
std::optional<run> measure(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  const auto peakkb = benchchild::peakcli(args);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!peakkb) return std::nullopt;
  return run{static_cast<double>(*peakkb) / 1024.0, took.count()};
}

// What the program holds before it works on anything (its tables and libraries).
double fixedmb() {
  static const double mb = [] {
    const auto r = measure({"version"});
    return r ? r->peakmb : 0.0;
  }();
  return mb;
}

// One run of `command input -o output`; `perinput` adds the ratios to the input's size.
void peak(benchmark::State& state, const std::string& command, const fs::path& input, const char* extension,
          bool perinput) {
  const fs::path out = folder() / (std::string("out.") + extension);
  const std::vector<std::string> args{command, input.string(), "-o", out.string()};
  double peakmb = 0;
  for (auto _ : state) {
    const auto r = measure(args);
    if (!r) {
      state.SkipWithError("zavolirrum-cli failed");
      return;
    }
    peakmb = r->peakmb;
    state.SetIterationTime(r->seconds);
  }
  const double added = peakmb - fixedmb();
  state.counters["peak_MB"] = peakmb;
  state.counters["added_MB"] = added;
  state.counters["input_MB"] = megabytes(fs::file_size(input));
  if (perinput) {
    state.counters["peak_per_input"] = peakmb / state.counters["input_MB"];
    state.counters["added_per_input"] = added / state.counters["input_MB"];
  }
  std::error_code ignored;
  fs::remove(out, ignored);
}

void registerall() {
  const auto add = [](const std::string& name, auto run) {
    benchmark::RegisterBenchmark(("peakmemory/" + name).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("version", [](benchmark::State& s) {
    for (auto _ : s) s.SetIterationTime(0.0);
    s.counters["peak_MB"] = fixedmb();
  });
  for (const int bars : {10, 100, 1000}) {
    const std::string b = std::to_string(bars) + "bars";
    for (const char* c : {"render", "export-wav", "export-mid"}) {
      const std::string command = c;
      const char* extension = command == "export-mid" ? "mid" : "wav";
      add(command + "/" + b,
          [=](benchmark::State& s) { peak(s, command, songfile(bars), extension, false); });
    }
  }
  add("export-mid/maximal",
      [](benchmark::State& s) { peak(s, "export-mid", maximalsongfile(), "mid", false); });
  for (const int mb : {1, 4, 8}) {
    add("import-mid/" + std::to_string(mb) + "MB",
        [mb](benchmark::State& s) { peak(s, "import-mid", midifile(mb), "vebo", true); });
  }
}

const bool registered = (registerall(), true);

}  // namespace
