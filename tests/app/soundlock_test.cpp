// Logic steps and frames run under the audio lock: with the live sound playing the
// default song on SDL's audio thread (the dummy driver), the pattern the steps and
// frames edit is never read by the step callback at the same time (ThreadSanitizer
// watches this test; without the lock it reports the race).
#include "sound/soundlock.h"

#include <cstdlib>
#include <string_view>
#include <thread>

#include "sound/livesound.h"
#include "tests/app/appfixture.h"

namespace {

int lastlooptime = -1, looptimechanges = 0;  // the sequencer's position, as the steps saw it

// Notes added and taken away again in pattern 0, the pattern bar 0 plays.
void editpattern() {
  musicphraseclass& p = control::musicbox[0];
  p.addnote(0, 60, 1);
  p.clear();
}

class soundlocktest : public appfixture {};

TEST_F(soundlocktest, stepsandframesholdtheaudiolock) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Main::platformparts parts = headlessparts(settings);
  parts.sound = true;
  app = std::make_unique<Main>(parts);
  if (!livesound::audible()) GTEST_SKIP() << "no SDL audio driver here: " << livesound::error();
  {
    soundlock hold;
    control::bpm = 220;
    control::updatetempo();  // a step every 68 ms
  }
  // Inside the input step and inside the frame.
  Main::onstage = [](const char* part) {
    const std::string_view p = part;
    if (p == "toolkit") {
      editpattern();
      if (control::looptime != lastlooptime) looptimechanges++;
      lastlooptime = control::looptime;
    } else if (p == "buttons") {
      editpattern();
    }
  };
  for (int i = 0; i < 80; i++) {
    steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(looptimechanges, 3);  // the sequencer ran meanwhile
  app.reset();                    // the device is closed: its thread has ended
}

}  // namespace
