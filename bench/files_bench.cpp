// Saving and loading the largest song: 16 slots, 4096 patterns of 128 notes,
// 1000 bars (a text of several megabytes).
#include <benchmark/benchmark.h>

#include <string>

#include "files/songreader.h"
#include "files/songtext.h"
#include "model/control.h"
#include "tests/files/maximalsong.h"

namespace {

const std::string& maximaltext() {
  static const std::string text = [] {
    control::reset();
    songfixture::buildmaximalsong();
    return files::makefilestring();
  }();
  return text;
}

// The song in control to its text (SAVE without the disk).
void BM_savemaximalsong(benchmark::State& state) {
  const std::string& text = maximaltext();
  if (!files::loadfilestring(text).ok) state.SkipWithError("the maximal song does not load");
  for (auto _ : state) benchmark::DoNotOptimize(files::makefilestring());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_savemaximalsong)->Unit(benchmark::kMillisecond);

// Text to the song in control: read, check, and put in place (LOAD without the disk).
void BM_loadmaximalsong(benchmark::State& state) {
  const std::string& text = maximaltext();
  for (auto _ : state) benchmark::DoNotOptimize(files::loadfilestring(text).ok);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_loadmaximalsong)->Unit(benchmark::kMillisecond);

// Reading and checking alone: the part of a load that can run outside the audio lock.
void BM_readmaximalsong(benchmark::State& state) {
  const std::string& text = maximaltext();
  for (auto _ : state) {
    files::songrecord song;
    benchmark::DoNotOptimize(files::readsongtext(text, song).ok);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_readmaximalsong)->Unit(benchmark::kMillisecond);

}  // namespace
