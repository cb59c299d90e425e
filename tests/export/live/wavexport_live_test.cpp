// WAV export of the live sound: SDL's dummy audio driver pulls the synthesizer on its own
// thread while this thread runs logic steps under the audio lock, as the program does. The
// recording is the offline render of the song once the notes sounding at the start have
// faded out.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "export/wavexport.h"
#include "model/control.h"
#include "platform/audiodevice.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "sound/demosong.h"
#include "sound/livesound.h"
#include "sound/offlinerender.h"
#include "synth/master.h"
#include "synth/wavfile.h"
#include "tests/model/controlhooks.h"
#include "tests/platform/testfolder.h"

namespace {

using namespace std::chrono_literals;
using platformtest::envsetting;
using platformtest::readfile;
using platformtest::testfolder;

class wavexportlive : public ::testing::Test {
 protected:
  void SetUp() override {
    control::reset();
    control::settings = &store;
    livesound::install();
    wavexport::reset();
    wavexport::install();
    wavexport::spoolfolder = dir.path();
  }
  void TearDown() override {
    livesound::shutdown();
    wavexport::reset();
    wavexport::spoolfolder.clear();
    control::settings = nullptr;
    control::onstreamhook = nullptr;
    control::savewavhook = nullptr;
    clearcontrolhooks();
    control::reset();
    control::musicplaying = true;
  }
  static void makesong() {
    demosong::make();
    control::arrange.lastbar = 1;
    control::bpm = 220;  // one bar of 16 steps: 48109.1 samples
  }
  platform::memorysettings store;
  testfolder dir;
};

TEST_F(wavexportlive, recordsthesongfromthelivesound) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  makesong();
  livesound::start();
  ASSERT_TRUE(livesound::error().empty()) << livesound::error();
  std::this_thread::sleep_for(200ms);  // the song plays from launch, notes sounding

  platform::scripteddialogs d;
  d.answerpath(dir / "live");
  {
    platform::audiolock hold(livesound::lockid());
    wavexport::exportwav();
    ASSERT_EQ(wavexport::state(), wavexport::phase::capturing);
  }
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    {
      platform::audiolock hold(livesound::lockid());
      wavexport::logicstep(d);
      if (wavexport::state() == wavexport::phase::idle) break;
      // Space pressed during the capture: nothing happens.
      control::stopmusic();
    }
    std::this_thread::sleep_for(5ms);
  }
  {
    platform::audiolock hold(livesound::lockid());
    ASSERT_EQ(wavexport::state(), wavexport::phase::idle);
    EXPECT_EQ(control::message, "SONG EXPORTED AS WAV");
    EXPECT_FALSE(control::musicplaying);
  }
  livesound::shutdown();

  const std::string live = readfile(dir / "live.wav").value_or("");
  ASSERT_EQ(live.size(), 44 + 4 * std::size_t(48110));
  const std::vector<std::uint8_t> image = synth::encodewav(rendersongonce());
  const std::string offline(image.begin(), image.end());
  ASSERT_EQ(live.size(), offline.size());
  const std::size_t fade = 44 + 4 * (128 + synth::masterstage::lookahead);
  EXPECT_TRUE(live.substr(fade) == offline.substr(fade)) << "the live recording is the offline render";
  EXPECT_EQ(dir.names(), std::vector<std::string>{"live.wav"});
}

}  // namespace
