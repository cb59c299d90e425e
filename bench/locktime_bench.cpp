// Time under the audio lock for each file command on the largest song (16 slots, 4096
// patterns of 128 notes, 1000 bars), with a synthesizer connected as the live sound has:
// the longest single hold of the lock while the command runs (lock_ms), beside the
// command's whole time. The heavy work runs unlocked, so lock_ms stays far below the
// command's time and below one audio buffer (46 ms at 2048 frames).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "export/exportcommands.h"
#include "files/filecommands.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "sound/songsynth.h"
#include "sound/soundlock.h"
#include "synth/synthesizer.h"
#include "tests/files/maximalsong.h"

namespace {

struct maximalsetup {
  synth::synthesizer synth{2048};
  std::string folder;
  maximalsetup() {
    control::reset();
    songfixture::buildmaximalsong();
    songsynth::connect(synth);
    folder = (std::filesystem::temp_directory_path() / "zavolirrum-locktime").string();
    std::filesystem::create_directories(folder);
  }
  ~maximalsetup() {
    songsynth::disconnect(synth);
    std::filesystem::remove_all(folder);
  }
  std::string path(const char* name) const { return folder + "/" + name; }
};

template <class Command>
void measure(benchmark::State& state, Command command) {
  maximalsetup setup;
  files::onsavevebo(setup.path("song.vebo"));  // what LOAD reads
  std::int64_t longest = 0;
  for (auto _ : state) {
    soundlock::resetholds();
    command(setup);
    longest = std::max(longest, soundlock::longesthold());
  }
  state.counters["lock_ms"] = static_cast<double>(longest) / 1e6;
}

void BM_locktime_save(benchmark::State& state) {
  measure(state, [](const maximalsetup& s) { files::onsavevebo(s.path("song.vebo")); });
}
void BM_locktime_load(benchmark::State& state) {
  measure(state, [](const maximalsetup& s) { files::onloadvebo(s.path("song.vebo")); });
}
void BM_locktime_exportmid(benchmark::State& state) {
  measure(state, [](const maximalsetup& s) { midicontrol::onsavemidi(s.path("song.mid")); });
}
void BM_locktime_exportxm(benchmark::State& state) {
  measure(state, [](const maximalsetup& s) { exports::onexportxm(s.path("song.xm")); });
}
void BM_locktime_exportmml(benchmark::State& state) {
  measure(state, [](const maximalsetup& s) { exports::onexportmml(s.path("song.mml")); });
}
BENCHMARK(BM_locktime_save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_locktime_load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_locktime_exportmid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_locktime_exportxm)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_locktime_exportmml)->Unit(benchmark::kMillisecond);

}  // namespace
