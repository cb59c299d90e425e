// Live keys queued from another thread while the audio thread renders: every key comes
// up again, and rendering allocates nothing (a ThreadSanitizer run checks the queue).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/synth/allocationcounter.h"
#include "tests/synth/engine_support.h"

namespace {

synth::liveevent down(int key, const synth::voice* v, int pitch) { return {true, key, 127, v, pitch, 0}; }
synth::liveevent up(int key) { return {false, key, 0, nullptr, 0, 0}; }

TEST(enginelive, keysfromanotherthreadallcomeupwithoutallocation) {
  synth::synthesizer s(512, 64);
  const synth::voice sine("chip.sine");
  std::vector<float> warm(2 * 512);
  s.render(warm.data(), 512);
  std::atomic<bool> done{false};
  std::thread player([&] {
    for (int i = 0; i < 2000; i++) {
      while (!s.pushlive(1, down(i % 100, &sine, 40 + i % 40))) std::this_thread::yield();
      while (!s.pushlive(1, up(i % 100))) std::this_thread::yield();
    }
    done = true;
  });
  std::vector<float> buf(2 * 512);
  long allocations = 0;
  {
    const allocationcounter::armed counting;
    while (!done) s.render(buf.data(), 512);
    s.render(buf.data(), 512);
    allocations = counting.count();
  }
  player.join();
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(s.heldkeys(), 0);
}

}  // namespace
