// The live sound: start-up through SDL audio devices (the dummy driver runs a real audio
// thread, the disk driver writes what it pulls to a file), and the song edited from this
// thread under the audio lock while the audio thread plays it.
#include "sound/livesound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "model/control.h"
#include "platform/audiodevice.h"
#include "platform/settings.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "tests/model/controlhooks.h"
#include "tests/platform/testfolder.h"

namespace {

using namespace std::chrono_literals;
using platformtest::envsetting;

std::atomic<long> streamedframes{0};

class livesoundtest : public ::testing::Test {
 protected:
  void SetUp() override {
    control::reset();
    control::settings = &store;
    streamedframes = 0;
    control::onstreamhook = [](const float*, int frames) { streamedframes.fetch_add(frames); };
    livesound::install();
  }
  void TearDown() override {
    livesound::shutdown();
    control::settings = nullptr;
    control::onstreamhook = nullptr;
    clearcontrolhooks();
    control::reset();
    control::musicplaying = true;
  }
  // Waits (at most 10 s) until the audio thread has rendered `frames` more frames.
  static bool waitforframes(long frames) {
    const long until = streamedframes.load() + frames;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (streamedframes.load() < until) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  platform::memorysettings store;
};

TEST_F(livesoundtest, startupplaysthroughthedevicewiththestoredbuffersize) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  store.set("buffersize", "4096");
  control::bpm = 150;
  control::init();  // the default song, at 120 bpm
  ASSERT_TRUE(livesound::error().empty()) << livesound::error();
  EXPECT_TRUE(livesound::audible());
  ASSERT_TRUE(waitforframes(3 * 4096));
  {
    platform::audiolock hold(livesound::lockid());
    synth::synthesizer* s = control::musicsynth;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buffersize(), 4096);
    EXPECT_EQ(control::buffersize, 4096);
    EXPECT_EQ(control::currentbuffersize, 4096);
    EXPECT_TRUE(s->streaming());
    EXPECT_EQ(s->tempo(), 120.0);
    EXPECT_EQ(s->stepinterval(), 1.0);
    EXPECT_EQ(s->effectat(0), nullptr);
    EXPECT_EQ(control::effecttype, 0);
    EXPECT_EQ(control::effectvalue, 0);
    EXPECT_TRUE(control::musicplaying);
    EXPECT_GT(control::looptime, 0) << "the sequencer advances from launch";

    // The song state's own operations reach the synthesizer through the hooks.
    control::effecttype = 2;
    control::effectvalue = 90;
    control::updateeffects();
    EXPECT_NE(s->effectat(0), nullptr);
    control::bpm = 200;
    control::updatetempo();
    EXPECT_EQ(s->tempo(), 200.0);
    control::newsong();
    EXPECT_EQ(s->effectat(0), nullptr);
    EXPECT_EQ(s->tempo(), 120.0);

    control::setbuffersize(2);  // used from the next start on
    EXPECT_EQ(control::currentbuffersize, 4096);
    EXPECT_EQ(store.get("buffersize"), "8192");
  }
  livesound::start();  // as the next run of the program would
  platform::audiolock hold(livesound::lockid());
  EXPECT_EQ(control::musicsynth->buffersize(), 8192);
  EXPECT_EQ(control::currentbuffersize, 8192);
}

TEST_F(livesoundtest, astoredbuffersizeoutsidethelistplayswith2048) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  store.set("buffersize", "3000");
  livesound::start();
  ASSERT_TRUE(waitforframes(2048));
  platform::audiolock hold(livesound::lockid());
  EXPECT_EQ(control::currentbuffersize, 2048);
  EXPECT_EQ(store.get("buffersize"), "2048");
}

TEST_F(livesoundtest, withoutadevicethereasonisgivenandnothingplays) {
  envsetting driver("SDL_AUDIODRIVER", "nosuchdriver");
  livesound::start();
  EXPECT_FALSE(livesound::error().empty());
  EXPECT_FALSE(livesound::audible());
  EXPECT_EQ(livesound::lockid(), 0u);
  EXPECT_NE(control::musicsynth, nullptr);
}

// What the device pulled is what the offline renderer gives for the same stretch.
TEST_F(livesoundtest, thedisksoutputmatchestheofflinerender) {
  platformtest::testfolder folder;
  const std::string file = folder / "out.raw";
  envsetting driver("SDL_AUDIODRIVER", "disk");
  envsetting path("SDL_DISKAUDIOFILE", file);
  envsetting delay("SDL_DISKAUDIODELAY", "0");
  demosong::make();
  livesound::start();
  ASSERT_TRUE(livesound::error().empty()) << livesound::error();
  constexpr int frames = 2 * 44100;  // nearly 3 bars of the demo
  ASSERT_TRUE(waitforframes(frames + 8192));
  livesound::shutdown();  // the audio thread has ended: the song is ours again

  const auto raw = platformtest::readfile(file);
  ASSERT_TRUE(raw.has_value());
  // A device plays silence while paused, so the file may begin with whole buffers of it
  // written before start() let the synthesizer in.
  std::vector<float> pulled(raw->size() / sizeof(float));
  std::memcpy(pulled.data(), raw->data(), sizeof(float) * pulled.size());
  constexpr std::size_t buffer = 2 * 2048;
  std::size_t from = 0;
  while (from + buffer <= pulled.size() &&
         std::all_of(pulled.begin() + long(from), pulled.begin() + long(from + buffer),
                     [](float x) { return x == 0.0f; }))
    from += buffer;
  ASSERT_GE(pulled.size() - from, 2 * std::size_t(frames));
  const std::vector<float> live(pulled.begin() + long(from), pulled.begin() + long(from) + 2 * frames);

  control::looptime = 0;
  control::arrange.currentbar = 0;
  control::musicplaying = true;
  offlinerender r(2048);
  std::vector<float> offline;
  r.render(frames, offline);
  float peak = 0.0f, diff = 0.0f;
  for (std::size_t i = 0; i < live.size(); ++i) {
    peak = std::max(peak, std::fabs(live[i]));
    diff = std::max(diff, std::fabs(live[i] - offline[i]));
  }
  EXPECT_GT(peak, 0.1f);
  EXPECT_LT(diff, 1e-6f) << "the same samples, to float rounding";
}

// The audio thread runs flat out (the disk driver without its delay, into /dev/null) while
// this thread edits everything the step callback reads, each edit under the audio lock, as
// the logic steps do. ThreadSanitizer checks that the two never touch the song at once.
TEST_F(livesoundtest, editingthesongwhiletheaudiothreadplaysit) {
  envsetting driver("SDL_AUDIODRIVER", "disk");
  envsetting path("SDL_DISKAUDIOFILE", "/dev/null");
  envsetting delay("SDL_DISKAUDIODELAY", "0");
  demosong::make();
  livesound::start();
  ASSERT_TRUE(livesound::error().empty()) << livesound::error();
  const auto until = std::chrono::steady_clock::now() + 400ms;
  int edits = 0;
  while (std::chrono::steady_clock::now() < until || edits < 200) {
    platform::audiolock hold(livesound::lockid());
    const int k = edits % demosong::channels;
    musicphraseclass& p = control::musicbox[std::size_t(k)];
    if (p.numnotes < 100)
      p.addnote(edits % 16, 40 + edits % 40, 1 + edits % 3);
    else
      p.deletenote(0);
    p.recordfilter = edits % 2;
    p.cutoffgraph[std::size_t(edits % 32)] = edits % 129;
    instrumentclass& slot = control::instrument[std::size_t(k)];
    slot.setfilter(edits % 129, edits % 10);
    slot.setvolume(edits % 257);
    slot.updatefilter();
    control::arrange.addpattern(edits % 4, k, (edits / 8) % demosong::channels);
    if (edits % 13 == 0) control::arrange.removepattern(edits % 4, k);
    control::swing = edits % 21 - 10;
    control::bpm = 60 + edits % 160;
    control::updatetempo();
    if (edits % 17 == 0) control::setboxcount(1 + edits % 32);
    if (edits % 29 == 0) {
      control::effecttype = edits % 7;
      control::effectvalue = edits % 131;
      control::updateeffects();
    }
    if (edits % 31 == 0) control::stopmusic();
    if (edits % 31 == 3) control::startmusic();
    if (edits % 37 == 0) {
      control::currentinstrument = k;
      control::nextinstrument();
    }
    ++edits;
    std::this_thread::yield();
  }
  EXPECT_GT(streamedframes.load(), 10 * 2048) << "the audio thread kept playing";
}

}  // namespace
