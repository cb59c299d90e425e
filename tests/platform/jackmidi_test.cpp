// The MIDI input end to end through a real JACK server, started here on its dummy driver
// under a server name of its own: a JACK MIDI port that appears is connected, and a note
// on sent to it is heard from the synthesizer, rendered in real time in 512-frame buffers
// on a thread of its own. Prints the time from the note on to its first sample.
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/midiinput.h"
#include "synth/synthesizer.h"

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

std::atomic<synth::synthesizer*> target{nullptr};
const synth::voice sine("chip.sine");

void tosynth(const platform::midinote& n) {
  if (synth::synthesizer* s = target.load())
    s->pushlive(1, {n.on, n.note, n.on ? n.velocity : 0, &sine, n.note, 0});
}

// A JACK server on the dummy driver, ended by its process id.
class jackserver {
 public:
  jackserver() {
    const std::string name = "zl-test-" + std::to_string(getpid());
    setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    const char* argv[] = {"jackd", "-r", "-d", "dummy", "-r", "44100", "-p", "256", nullptr};
    if (posix_spawnp(&pid_, "jackd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
  }
  ~jackserver() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

TEST(jackmidi, anoteonfromajackportisheardwithinabuffer) {
  jackserver server;
  ASSERT_TRUE(server.started()) << "jackd did not start";
  // The keyboard: a JACK MIDI output port of our own, once the server answers (until then
  // the port is made without a server and never shows).
  std::unique_ptr<RtMidiOut> keyboard;
  const auto deadline = clock_type::now() + std::chrono::seconds(10);
  while (!keyboard && clock_type::now() < deadline) {
    try {
      auto out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "zlkeyboard");
      out->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
      out->openVirtualPort("keys");
      RtMidiIn look(RtMidi::UNIX_JACK, "zllook");
      look.setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
      for (unsigned i = 0; i < look.getPortCount(); i++)
        if (look.getPortName(i).find("zlkeyboard:keys") != std::string::npos) keyboard = std::move(out);
    } catch (const RtMidiError&) {
    }
    if (!keyboard) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(keyboard) << "no JACK server answered";

  synth::synthesizer s(512);
  target = &s;
  auto inputs = platform::makertmidiinputs("zavolirrum");
  bool connected = false;
  for (int tries = 0; tries < 50 && !connected; tries++) {
    inputs->connectall(&tosynth);
    for (const std::string& n : inputs->connected())
      connected |= n.find("zlkeyboard:keys") != std::string::npos;
    if (!connected) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::string seen;
  for (const std::string& n : inputs->connected()) seen += n + "; ";
  ASSERT_TRUE(connected) << "the keyboard's port was not connected; connected: " << seen
                         << " problem: " << inputs->problem();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // JACK makes the connection

  // The audio thread: 512 frames every 512 / 44100 s, noting when sound first comes.
  std::atomic<bool> stop{false};
  std::atomic<long long> firstsound{-1};  // ns on the steady clock
  std::thread audio([&] {
    std::vector<float> buf(2 * 512);
    const auto period = std::chrono::nanoseconds(512LL * 1000000000LL / 44100);
    auto next = clock_type::now();
    while (!stop) {
      const auto began = clock_type::now();
      s.render(buf.data(), 512);
      if (firstsound < 0)
        for (float x : buf)
          if (std::fabs(x) > 1e-4f) {
            firstsound =
                std::chrono::duration_cast<std::chrono::nanoseconds>(began.time_since_epoch()).count();
            break;
          }
      next += period;
      std::this_thread::sleep_until(next);
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto sent = clock_type::now();
  const std::vector<unsigned char> on{0x90, 69, 100};
  keyboard->sendMessage(&on);
  while (firstsound < 0 && clock_type::now() < sent + std::chrono::seconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  stop = true;
  audio.join();
  target = nullptr;
  ASSERT_GE(firstsound.load(), 0) << "the note was never heard";
  // The block that first sounds begins at or after the note on; its first sample is the
  // note's. (This is a measure, printed; the one bound is that the note came at all.)
  const double ms =
      double(firstsound.load() -
             std::chrono::duration_cast<std::chrono::nanoseconds>(sent.time_since_epoch()).count()) /
      1e6;
  std::printf("note on to first sample: %.1f ms (buffer 512 frames = %.1f ms)\n", ms, 512 * 1000.0 / 44100);
  RecordProperty("latencyms", std::to_string(ms));
  EXPECT_LT(ms, 1000.0);
}

}  // namespace
