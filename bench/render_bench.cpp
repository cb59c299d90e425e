// The drawing surface at the default window of 768 x 560.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "render/gfx.h"

namespace {

// Every benchmark here calls this before its timed loop, so setup stays out of the measured time.
// The window size is given first, ahead of the layout and buffer steps.
void setupframe() {
  gfx::reset();
  gfx::init(nullptr);
  gfx::changewindowsize(768, 560);
  gfx::updatelayout();
  gfx::remakebuffers();
  gfx::loadpictures();
}

void BM_render_fillfullframe(benchmark::State& state) {
  setupframe();
  for (auto _ : state) {
    gfx::fillrect(0, 0, gfx::screenwidth, gfx::screenheight, 1);
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
  // 430,080 pixels an iteration, written as literals while the fill uses screenwidth and
  // screenheight: a new window size in setupframe needs the same change here.
  state.SetItemsProcessed(state.iterations() * 768 * 560);  // pixels
}
BENCHMARK(BM_render_fillfullframe);

void BM_render_copycachedbackground(benchmark::State& state) {
  setupframe();
  // Done once, outside the loop, so that only the restore is timed.
  gfx::cachebackground();
  for (auto _ : state) {
    gfx::restorebackground();
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
}
BENCHMARK(BM_render_copycachedbackground);

// 200 texts per iteration, all already in the cache: what a frame full of
// labels costs after its first draw.
void BM_render_print200cachedtexts(benchmark::State& state) {
  setupframe();
  std::vector<std::string> texts;
  for (int i = 0; i < 200; i++) texts.push_back("Pattern " + std::to_string(i + 1) + " Tolvar Drumkit");
  for (const auto& t : texts) gfx::print(0, 0, t, 0, true);
  for (auto _ : state) {
    // Four columns 180 apart and fifty rows 10 apart: text 199 lands at x 550, y 510, still inside
    // the window.
    for (int i = 0; i < 200; i++)
      gfx::print(10 + (i % 4) * 180, 20 + (i / 4) * 10, texts[size_t(i)], 0, true);
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_render_print200cachedtexts);

void BM_render_draw100icons(benchmark::State& state) {
  setupframe();
  for (auto _ : state) {
    // Five rows of twenty, from (10, 20) to (694, 180), cycling through icon numbers 0 to 14.
    for (int i = 0; i < 100; i++) gfx::drawicon(10 + (i % 20) * 36, 20 + (i / 20) * 40, i % 15);
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_render_draw100icons);

}  // namespace
