// Song exports of the built-in demo song (32 bars, 8 channels, 8 slots of which two drum
// kits): the XM module with every sample rendered by the synthesizer, and the MML text;
// and MML text of a full-length song (1000 bars of the demo's patterns).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "export/mmlsong.h"
#include "export/trackermodulexm.h"
#include "files/songcontrol.h"
#include "model/control.h"
#include "sound/demosong.h"

namespace {

files::songrecord demo(int bars) {
  control::reset();
  demosong::make();
  files::songrecord song = files::capturesong();
  song.bars.resize(static_cast<std::size_t>(bars), song.bars.front());
  return song;
}

void BM_export_xmdemosong(benchmark::State& state) {
  const files::songrecord song = demo(demosong::bars);
  std::size_t bytes = 0;
  for (auto _ : state) {
    TrackerModuleXM m;
    m.loadFromSong(song, "demo.xm");
    std::vector<uint8_t> out;
    if (m.writeToStream(out) != XMWriteError::none) state.SkipWithError("module refused");
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["module_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_export_xmdemosong)->Unit(benchmark::kMillisecond);

void BM_export_mml(benchmark::State& state) {
  const files::songrecord song = demo(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    MMLSong m;
    m.loadFromSong(song);
    std::string text;
    m.writeToStream(text);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["text_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_export_mml)->Arg(demosong::bars)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
