// The song model's hot queries: what the sequencer and the 30-frames-per-second
// pattern editor call on every step and every frame.
#include <benchmark/benchmark.h>

#include "model/control.h"
#include "model/musicphraseclass.h"

namespace {

// 128 notes, every one of a different pitch, so a lookup must scan them all
// before it reaches the note it asks for (the last record).
musicphraseclass fullpattern() {
  musicphraseclass p;
  for (int i = 0; i < musicphraseclass::maxnotes; ++i) p.addnote(i % 16, i % 104, 1 + i % 4);
  return p;
}

void BM_noteat_lastnote(benchmark::State& state) {
  const musicphraseclass p = fullpattern();
  const noterecord& last = p.notes[musicphraseclass::maxnotes - 1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.noteat(last.position + last.length - 1, last.pitch));
  }
}
BENCHMARK(BM_noteat_lastnote);

// The editor's hover test over the whole 16 x 104 grid of a full pattern.
void BM_noteat_grid(benchmark::State& state) {
  const musicphraseclass p = fullpattern();
  for (auto _ : state) {
    int covered = 0;
    for (int step = 0; step < 16; ++step) {
      for (int pitch = 0; pitch < 104; ++pitch) covered += p.noteat(step, pitch);
    }
    benchmark::DoNotOptimize(covered);
  }
  state.SetItemsProcessed(state.iterations() * 16 * 104);
}
BENCHMARK(BM_noteat_grid);

// A click on an empty cell: a full scan that removes nothing, then the range refresh.
void BM_removenote_miss(benchmark::State& state) {
  musicphraseclass p = fullpattern();
  for (auto _ : state) {
    p.removenote(15, 200);
    benchmark::DoNotOptimize(p.numnotes);
  }
}
BENCHMARK(BM_removenote_miss);

// Removing the first note of a full pattern (every later record moves), then putting it back.
void BM_removenote_first(benchmark::State& state) {
  musicphraseclass p = fullpattern();
  for (auto _ : state) {
    const noterecord n = p.notes[0];
    p.removenote(n.position, n.pitch);
    p.addnote(n.position, n.pitch, n.length);
    benchmark::DoNotOptimize(p.numnotes);
  }
}
BENCHMARK(BM_removenote_first);

void BM_updatepianoroll(benchmark::State& state) {
  control::reset();
  const int scale = static_cast<int>(state.range(0));
  control::setscale(scale);
  for (auto _ : state) {
    control::updatepianoroll();
    benchmark::DoNotOptimize(control::pianorollsize);
  }
  state.SetLabel(control::scalename[static_cast<std::size_t>(scale)]);
}
BENCHMARK(BM_updatepianoroll)->Arg(control::SCALE_NORMAL)->Arg(control::SCALE_MAJOR)->Arg(control::CHORD_5TH);

}  // namespace
