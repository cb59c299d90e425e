// One frame of the ARRANGEMENT tab at 768 x 560 with every visible cell holding a
// pattern of 16 notes, the background drawn anew (the frames after an input event).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main.h"
#include "model/control.h"
#include "platform/appwindow.h"
#include "platform/settings.h"
#include "render/gfx.h"

namespace {

void BM_frame_arrangementfull(benchmark::State& state) {
  platform::headlesswindow window{768, 560};
  platform::memorysettings settings;
  double now = 0;
  Main::platformparts parts;
  parts.window = &window;
  parts.settings = &settings;
  parts.clock = [&now] { return now; };
  parts.sound = false;
  auto app = std::make_unique<Main>(parts);
  for (int i = 0; i < 10; i++) {
    now += 40;
    app->tick();
  }
  app->changetab(control::MENUTAB_ARRANGEMENT);
  gfx::setzoomlevel(1);  // the most columns: 768 / 60
  for (int p = 0; p < 64; p++) {
    if (p > 0) control::addmusicbox();
    control::musicbox[size_t(p)].palette = p % 6;
    for (int s = 0; s < 16; s++) control::musicbox[size_t(p)].addnote(s, 48 + (s * 5 + p) % 24, 1 + s % 3);
    control::musicbox[size_t(p)].setnotespan();
  }
  const int columns = gfx::screenwidth / gfx::patternwidth + 1;
  for (int b = 0; b < columns; b++)
    for (int c = 0; c < 8; c++) control::arrange.addpattern(b, c, (b * 8 + c) % 64);
  control::mx = 300;
  control::my = 100;
  for (auto _ : state) {
    gfx::updatebackground = 5;
    app->render();
    benchmark::DoNotOptimize(gfx::backbuffer.data());
  }
  app.reset();
  control::reset();
}
BENCHMARK(BM_frame_arrangementfull);

}  // namespace
