// Songs and MIDI files: importing a 1 MB MIDI file into the song (reading,
// pairing, building patterns, merging repeated bars, swapping the song in),
// and exporting the largest song the song state holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "midi/midicontrol.h"
#include "midi/smf.h"
#include "model/control.h"
#include "tests/files/maximalsong.h"

namespace {

// About 1 MB: 1000 bars of 4/4 at 96 ticks a quarter, 15 melodic channels with
// programs and the drums, eight notes per bar and channel. `distinct` false
// repeats every channel's bars in a cycle of four, as songs do; true makes
// every bar differ, so nothing merges.
std::vector<std::uint8_t> onemegabytesong(bool distinct) {
  smfbuilder b(1, 96);
  b.nexttrack();
  b.tempo(0, 500000);
  b.timesignature(0, 4, 2);
  for (int ch = 0; ch < 16; ++ch) {
    b.nexttrack();
    if (ch != 9) b.program(0, ch, ch * 8);
    for (int bar = 0; bar < 1000; ++bar) {
      const int shape = distinct ? bar : bar % 4;
      for (int n = 0; n < 8; ++n) {
        const int pitch = ch == 9 ? 35 + (n + shape) % 12 : 36 + (ch * 5 + n * 3 + shape) % 60;
        const int length = distinct ? 24 * (1 + bar / 60 % 17) : 24 + (n + shape) % 3 * 24;
        b.note(ch, pitch, 100, (bar * 16 + n * 2) * 24, length);
      }
    }
  }
  return b.bytes();
}

void midiimport1mb(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = onemegabytesong(state.range(0) != 0);
  control::reset();
  for (auto _ : state) {
    const files::filestatus s = midicontrol::importmidi(bytes);
    benchmark::DoNotOptimize(s.ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["notes"] = static_cast<double>(midicontrol::midinotes.size());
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
