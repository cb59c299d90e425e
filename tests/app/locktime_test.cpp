// The file commands never stall the live sound. With the largest song loaded (16 slots,
// 4096 patterns of 128 notes, 1000 bars) and the live sound playing through SDL's dummy
// driver, which runs a real audio thread, SAVE, LOAD and the MIDI, XM and MML exports are
// answered from their dialogs by the real main loop; the longest gap between two rendered
// buffers stays below 80 ms (a buffer of 2048 frames lasts 46 ms).
//
// Under the sanitizers everything runs several times slower, so the gaps are not held to
// a time and the demo song stands in; the commands still run beside the audio thread, so
// ThreadSanitizer checks that their unlocked work races with nothing the callback touches.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "export/exportcommands.h"
#include "files/filecommands.h"
#include "midi/midicontrol.h"
#include "platform/dialogservice.h"
#include "sound/demosong.h"
#include "sound/livesound.h"
#include "sound/soundlock.h"
#include "tests/app/appfixture.h"
#include "tests/files/maximalsong.h"
#include "tests/platform/testfolder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool timed = false;
#else
constexpr bool timed = true;
#endif

namespace {

using namespace std::chrono_literals;

std::int64_t nowns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Written by the audio thread's buffer event, read here.
std::atomic<std::int64_t> lastbuffer{0};
std::atomic<std::int64_t> longestgap{0};
std::atomic<long> buffers{0};

void onbuffer(const float*, int) {
  const std::int64_t now = nowns();
  const std::int64_t gap = now - lastbuffer.exchange(now);
  if (gap > longestgap.load()) longestgap.store(gap);
  buffers.fetch_add(1);
}

void startgaps() {
  lastbuffer.store(nowns());
  longestgap.store(0);
}

// Waits (at most 10 s) for `n` more buffers: a stall at the end of a command is counted too.
bool waitforbuffers(long n) {
  const long until = buffers.load() + n;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (buffers.load() < until) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

struct command {
  const char* name;
  void (*ask)();        // the button's action: opens the dialog
  const char* file;     // the answer, in the test folder
  const char* message;  // the status text that ends the command (its start)
};

const command commands[] = {
    {"SAVE", &control::savevebo, "song.vebo", "SONG SAVED"},
    {"LOAD", &control::loadvebo, "song.vebo", "SONG LOADED"},
    {"EXPORT .mid", &midicontrol::savemidi, "song.mid", "SONG EXPORTED AS MIDI"},
    {"EXPORT .xm", &exports::exportxm, "song.xm", "SONG EXPORTED AS XM"},
    {"EXPORT .mml", &exports::exportmml, "song.mml", "SONG EXPORTED AS MML"},
};

class locktimetest : public appfixture {
 protected:
  void TearDown() override {
    app.reset();  // the device is closed: its thread has ended
    control::onstreamhook = nullptr;
    platform::usedialogs(nullptr);
    appfixture::TearDown();
  }
  platform::scripteddialogs dialogs;
  platformtest::testfolder folder;
};

TEST_F(locktimetest, filecommandsneverstallthelivesound) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Main::platformparts parts = headlessparts(settings);
  parts.sound = true;
  parts.dialogs = &dialogs;
  app = std::make_unique<Main>(parts);
  if (!livesound::audible()) GTEST_SKIP() << "no SDL audio driver here: " << livesound::error();
  platform::usedialogs(&dialogs);
  {
    soundlock hold;
    if (timed) {
      songfixture::buildmaximalsong();
    } else {
      demosong::make();
    }
    control::updatetempo();
    control::onstreamhook = &onbuffer;
  }
  ASSERT_TRUE(waitforbuffers(3));

  for (const command& c : commands) {
    SCOPED_TRACE(c.name);
    control::startmusic();  // the exports stop it; the buffers come all the same
    dialogs.answerpath(folder.path() + "/" + c.file);
    control::message.clear();
    startgaps();
    soundlock::resetholds();
    c.ask();
    for (int i = 0; i < 50 && control::message.rfind(c.message, 0) != 0; ++i) steps(1);
    EXPECT_EQ(control::message.rfind(c.message, 0), 0u) << control::message;
    ASSERT_TRUE(waitforbuffers(3));
    const double gapms = static_cast<double>(longestgap.load()) / 1e6;
    if (timed) {
      EXPECT_LT(gapms, 80.0);
    }
    std::printf("%-12s longest gap between buffers %.1f ms, longest hold of the lock %.3f ms\n", c.name,
                gapms, static_cast<double>(soundlock::longesthold()) / 1e6);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/song.xm"));
}

}  // namespace
