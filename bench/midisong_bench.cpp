// Songs and MIDI files: importing a 1 MB MIDI file into the song (reading,
// pairing, building patterns, merging repeated bars, swapping the song in),
// and exporting the largest song the song state holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/midisongfile.h"
#include "midi/midicontrol.h"
#include "midi/smf.h"
#include "model/control.h"
#include "tests/files/maximalsong.h"

namespace {

void midiimport1mb(benchmark::State& state) {
  // About 1 MB; `distinct` makes every bar differ, so that nothing merges.
  const std::vector<std::uint8_t> bytes = benchmidi::songfile(8, state.range(0) != 0);
  control::reset();
  for (auto _ : state) {
    const files::filestatus s = midicontrol::importmidi(bytes);
    benchmark::DoNotOptimize(s.ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["notes"] = static_cast<double>(midicontrol::midinotecount);
  state.counters["patterns"] = control::numboxes;
  state.counters["bars"] = control::arrange.lastbar;
}
BENCHMARK(midiimport1mb)->Arg(0)->Arg(1)->ArgName("distinct")->Unit(benchmark::kMillisecond);

// 16 slots, 4096 patterns of 128 notes, 1000 bars of 8 cells (819,200 notes placed).
void midiexportmaximalsong(benchmark::State& state) {
  control::reset();
  songfixture::buildmaximalsong();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> out = midicontrol::convertvebotomidi();
    size = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  control::reset();
}
BENCHMARK(midiexportmaximalsong)->Unit(benchmark::kMillisecond);

}  // namespace
