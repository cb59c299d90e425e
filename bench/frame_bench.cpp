// One frame of the running program at the default window of 768 x 560: the whole
// background drawn anew (with an empty and with a full pattern), and the cached frame of
// every idle tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main.h"
#include "model/control.h"
#include "platform/appwindow.h"
#include "platform/settings.h"
#include "render/gfx.h"

namespace {

struct headlessprogram {
  platform::headlesswindow window{768, 560};
  platform::memorysettings settings;
  double now = 0;
  std::unique_ptr<Main> app;

  headlessprogram() {
    Main::platformparts parts;
    parts.window = &window;
    parts.settings = &settings;
    parts.clock = [this] { return now; };
    parts.sound = false;
    app = std::make_unique<Main>(parts);
    for (int i = 0; i < 10; i++) {  // start-up's forced resize, and every text in the cache
      now += 40;
      app->tick();
    }
  }
};

void BM_frame_fullbackground(benchmark::State& state) {
  headlessprogram p;
  control::showmessage("SONG SAVED");
  for (auto _ : state) {
    gfx::updatebackground = 5;
    p.app->render();
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
}
BENCHMARK(BM_frame_fullbackground);

void BM_frame_cached(benchmark::State& state) {
  headlessprogram p;
  gfx::updatebackground = 0;
  for (auto _ : state) {
    p.app->render();
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
}
BENCHMARK(BM_frame_cached);

// The whole background with a full pattern of 128 notes on the visible rows of the
// piano roll, and the cursor outline over the grid.
void BM_frame_fullpattern(benchmark::State& state) {
  headlessprogram p;
  musicphraseclass& m = control::musicbox[0];
  for (int i = 0; i < musicphraseclass::maxnotes; i++) m.addnote(i % 16, m.start + i % 17, 1 + i % 4);
  control::mx = 300;
  control::my = 400;
  p.app->input();
  for (auto _ : state) {
    gfx::updatebackground = 5;
    p.app->render();
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
}
BENCHMARK(BM_frame_fullpattern);

}  // namespace
