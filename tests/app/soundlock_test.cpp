// Logic steps and frames run under the audio lock: with SDL's audio thread pulling
// sound all along, a value the step writes and the audio callback reads is never
// touched by both at once (ThreadSanitizer watches this test).
#include <cstdlib>
#include <thread>

#include "tests/app/appfixture.h"

namespace {

int editedbystep = 0;  // plain ints on purpose: only the lock keeps them apart
int seenbysound = 0;
int callbacks = 0;
int callbacksinstep = 0;  // callbacks as a step saw them (under the lock)

void render(void*, float* out, int frames) {
  seenbysound = editedbystep;
  ++callbacks;
  for (int i = 0; i < 2 * frames; i++) out[i] = 0.0f;
}

class soundlocktest : public appfixture {};

TEST_F(soundlocktest, stepsandframesholdtheaudiolock) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Main::platformparts parts = headlessparts(settings);
  parts.openaudio = platform::openaudiodevice;  // the real device, on SDL's dummy driver
  app = std::make_unique<Main>(parts);
  if (app->audio()->silent()) GTEST_SKIP() << "no SDL audio driver here";
  app->setsoundsource(&render, nullptr);
  mainhooks::checkinput = [](KeyPoll&) {
    ++editedbystep;
    callbacksinstep = callbacks;
  };
  mainhooks::drawbuttons = [] { editedbystep += 2; };
  for (int i = 0; i < 200 && (callbacksinstep < 5 || i < 60); i++) {
    steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  app->setsoundsource(nullptr, nullptr);
  const int heard = callbacks;
  EXPECT_GE(heard, 2);
  EXPECT_GT(seenbysound, 0);
  app.reset();  // the device is closed: its thread has ended
}

}  // namespace
