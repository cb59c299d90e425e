// The undo history and the recovery copy on the largest song (16 slots, 4096
// patterns of 128 notes, 1000 bars): an undo and redo of a paint, of a bar delete and
// of a whole-song replacement; the copy autosave takes under the audio lock; and the
// text and disk work its worker does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "files/recovery.h"
#include "files/songcontrol.h"
#include "files/songwriter.h"
#include "model/control.h"
#include "model/history/history.h"
#include "model/songedit.h"
#include "tests/files/maximalsong.h"

namespace {

void maximalsong() {
  control::reset();
  songfixture::buildmaximalsong();
  control::changemusicbox(0);
  history::clear();
}

// One edit, then undo and redo in turn: each iteration is one undo and one redo.
template <typename edit>
void undoredo(benchmark::State& state, edit e) {
  maximalsong();
  e();
  history::endgesture();
  history::stepinfo shown;
  for (auto _ : state) {
    history::undo(shown);
    history::redo(shown);
  }
  state.counters["historybytes"] = static_cast<double>(history::bytes());
}

void BM_undoredopaint(benchmark::State& state) {
  undoredo(state, [] {
    songedit::erasenote(7, 0, 27);
    songedit::paintnote(7, 3, 60, 2);
  });
}
BENCHMARK(BM_undoredopaint)->Unit(benchmark::kMicrosecond);

void BM_undoredodeletebar(benchmark::State& state) {
  undoredo(state, [] { songedit::deletebar(0); });  // every bar after it moves
}
BENCHMARK(BM_undoredodeletebar)->Unit(benchmark::kMicrosecond);

// A whole-song step (NEW SONG over the largest song) is the largest one there is.
void BM_undoredonewsong(benchmark::State& state) {
  undoredo(state, [] { songedit::newsong(); });
}
BENCHMARK(BM_undoredonewsong)->Unit(benchmark::kMillisecond);

// What autosave does under the audio lock: the song copied into a record.
void BM_recoverycapture(benchmark::State& state) {
  maximalsong();
  for (auto _ : state) benchmark::DoNotOptimize(files::capturesong());
}
BENCHMARK(BM_recoverycapture)->Unit(benchmark::kMillisecond);

// What the recovery worker does with it, off the lock and off the interface thread.
void BM_recoverywrite(benchmark::State& state) {
  maximalsong();
  const files::songrecord song = files::capturesong();
  const auto folder =
      std::filesystem::temp_directory_path() / ("zlbench-recovery-" + std::to_string(::getpid()));
  std::time_t when = 1798243200;
  for (auto _ : state) {
    const std::string text = files::writesongtext(song);
    if (!files::writerecovery(folder, "/songs/big.vebo", text, when++).empty())
      state.SkipWithError("the copy was not written");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_recoverywrite)->Unit(benchmark::kMillisecond);

}  // namespace
