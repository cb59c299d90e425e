// An offline render of a copy of the song on a worker thread while the live song plays on
// SDL's audio thread (the dummy driver) and is edited here: the copy renders exactly what
// the same song renders alone, and ThreadSanitizer (this test runs under it) sees no race
// between the three threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "model/control.h"
#include "platform/settings.h"
#include "sound/demosong.h"
#include "sound/livesound.h"
#include "sound/offlinerender.h"
#include "sound/songcopy.h"
#include "sound/soundlock.h"
#include "tests/model/controlhooks.h"
#include "tests/platform/testfolder.h"

namespace {

using platformtest::envsetting;

class songcopylive : public ::testing::Test {
 protected:
  void SetUp() override {
    control::reset();
    control::settings = &store;
    livesound::install();
    demosong::make();
    control::arrange.lastbar = 4;  // four bars keep the render short under the sanitizers
  }
  void TearDown() override {
    livesound::shutdown();
    control::settings = nullptr;
    clearcontrolhooks();
    control::reset();
    control::musicplaying = true;
  }
  platform::memorysettings store;
};

TEST_F(songcopylive, acopyrendersonaworkerwhilethelivesongplaysandisedited) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  const std::vector<float> alone = rendersongonce();  // the song alone, before any sound plays
  ASSERT_FALSE(alone.empty());

  livesound::start();
  if (!livesound::audible()) GTEST_SKIP() << "no SDL audio driver here: " << livesound::error();
  songcopy copy;
  std::atomic<bool> done{false};
  std::vector<float> rendered;
  std::thread worker([&] {
    rendered = rendersongonce(copy.view());
    done = true;
  });
  // The live song is edited all the while: notes, bars, tempo and effect.
  for (int i = 0; !done; ++i) {
    {
      soundlock hold;
      musicphraseclass& p = control::musicbox[static_cast<std::size_t>(i % demosong::channels)];
      p.addnote(i % 16, 40 + i % 30, 1);
      control::arrange.addpattern(i % 4, i % 8, (i + 1) % demosong::channels);
      control::bpm = 100 + i % 100;
    }
    control::updatetempo();
    control::effectvalue = 50 + i % 50;
    control::effecttype = i % control::numeffects;
    control::updateeffects();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  worker.join();
  ASSERT_EQ(rendered.size(), alone.size());
  EXPECT_TRUE(rendered == alone);
}

}  // namespace
