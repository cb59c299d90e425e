#include "platform/audiodevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "testfolder.h"

namespace {

using namespace std::chrono_literals;
using platformtest::envsetting;
using platformtest::testfolder;

// What the callback saw. The test thread reads it while the device runs, hence atomics.
struct recorder {
  std::atomic<int> calls{0};
  std::atomic<int> lastframes{0};
  std::atomic<bool> wrongthread{false};
  std::thread::id owner = std::this_thread::get_id();
  float next = 1.0f;  // the ramp the callback writes: 1, 2, 3, ... (audio thread only)
};

void ramp(void* context, float* out, int frames) {
  auto* r = static_cast<recorder*>(context);
  for (int i = 0; i < frames * platform::audiochannels; ++i) out[i] = r->next++;
  r->lastframes.store(frames);
  r->calls.fetch_add(1);
}

void counting(void* context, float* out, int frames) {
  auto* r = static_cast<recorder*>(context);
  if (std::this_thread::get_id() == r->owner) r->wrongthread.store(true);
  std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * platform::audiochannels);
  r->lastframes.store(frames);
  r->calls.fetch_add(1);
}

// Waits for a condition the audio thread brings about; generous, it only guards a hang.
template <class F>
bool waitfor(F condition) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

TEST(nullaudiodevice, pullsonlywhilestarted) {
  recorder r;
  platform::nullaudiodevice d(256, &ramp, &r);
  EXPECT_EQ(d.id(), 0u);
  EXPECT_TRUE(d.silent());
  EXPECT_EQ(d.buffersize(), 256);
  const float* out = d.pull();
  EXPECT_EQ(r.calls.load(), 0);
  EXPECT_EQ(out[0], 0.0f);
  d.start();
  out = d.pull();
  EXPECT_EQ(r.calls.load(), 1);
  EXPECT_EQ(r.lastframes.load(), 256);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[511], 512.0f);
  { platform::audiolock hold(d.id()); }  // locking the null device does nothing and breaks nothing
  d.stop();
  out = d.pull();
  EXPECT_EQ(r.calls.load(), 1);
  EXPECT_EQ(out[511], 0.0f);
}

TEST(audiodevice, buffersizeisheldtobounds) {
  struct testcase {
    int asked, want;
  } cases[] = {{2048, 2048}, {4096, 4096}, {8192, 8192}, {0, 64}, {-5, 64}, {1000000, 32768}};
  recorder r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    platform::nullaudiodevice d(c.asked, &ramp, &r);
    EXPECT_EQ(d.buffersize(), c.want);
  }
}

// SDL's dummy driver runs a real audio thread at the real rate, with no sound card.
TEST(audiodevice, callbackrunsontheaudiothreadinbuffersofthegivensize) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  for (int size : {2048, 4096, 8192}) {
    SCOPED_TRACE(size);
    recorder r;
    auto open = platform::openaudiodevice(size, &counting, &r);
    ASSERT_TRUE(open.error.empty()) << open.error;
    ASSERT_NE(open.device, nullptr);
    EXPECT_FALSE(open.device->silent());
    EXPECT_NE(open.device->id(), 0u);
    EXPECT_EQ(open.device->buffersize(), size);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(r.calls.load(), 0) << "a device starts paused";
    open.device->start();
    EXPECT_TRUE(open.device->running());
    ASSERT_TRUE(waitfor([&] { return r.calls.load() >= 2; }));
    EXPECT_EQ(r.lastframes.load(), size);
    EXPECT_FALSE(r.wrongthread.load());
  }
}

TEST(audiodevice, lockholdsthecallbackoff) {
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  recorder r;
  auto open = platform::openaudiodevice(512, &counting, &r);  // 11.6 ms per buffer
  ASSERT_TRUE(open.error.empty()) << open.error;
  open.device->start();
  ASSERT_TRUE(waitfor([&] { return r.calls.load() >= 1; }));
  {
    platform::audiolock hold(open.device->id());
    const int before = r.calls.load();
    std::this_thread::sleep_for(150ms);  // about 13 buffer periods
    EXPECT_EQ(r.calls.load(), before);
  }
  const int after = r.calls.load();
  ASSERT_TRUE(waitfor([&] { return r.calls.load() > after; })) << "the callback comes back after the lock";
  open.device->stop();
  const int stopped = r.calls.load();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(r.calls.load(), stopped) << "no callback after stop";
}

// SDL's disk driver writes every buffer to a file: the file holds exactly what the
// callback produced, after the silence written while the device was still paused.
TEST(audiodevice, diskdriverreceiveswhatthecallbackproduced) {
  testfolder dir;
  const std::string out = dir / "out.raw";
  envsetting driver("SDL_AUDIODRIVER", "disk");
  envsetting file("SDL_DISKAUDIOFILE", out);
  envsetting delay("SDL_DISKAUDIODELAY", "1");
  constexpr int frames = 1024;
  recorder r;
  {
    auto open = platform::openaudiodevice(frames, &ramp, &r);
    ASSERT_TRUE(open.error.empty()) << open.error;
    open.device->start();
    ASSERT_TRUE(waitfor([&] { return r.calls.load() >= 20; }));
  }  // closing joins the audio thread; the file is complete
  const auto bytes = platformtest::readfile(out);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size() % (sizeof(float) * 2 * frames), 0u) << "whole buffers only";
  std::vector<float> samples(bytes->size() / sizeof(float));
  std::memcpy(samples.data(), bytes->data(), bytes->size());
  std::size_t at = 0;
  while (at < samples.size() && samples[at] == 0.0f) ++at;
  EXPECT_EQ(at % (2 * frames), 0u) << "silence comes in whole buffers";
  const std::size_t produced = static_cast<std::size_t>(r.calls.load()) * 2 * frames;
  const std::size_t written = samples.size() - at;
  EXPECT_GE(written + 2 * frames, produced) << "at most the last buffer may be missing";
  EXPECT_LE(written, produced);
  for (std::size_t i = 0; i < written; ++i) {
    if (samples[at + i] != static_cast<float>(i + 1)) {
      ADD_FAILURE() << "sample " << i << " is " << samples[at + i];
      break;
    }
  }
}

TEST(audiodevice, nodevicemeansasilentnulldevice) {
  envsetting driver("SDL_AUDIODRIVER", "nosuchdriver");
  recorder r;
  auto open = platform::openaudiodevice(2048, &ramp, &r);
  EXPECT_TRUE(open.error.starts_with("NO SOUND: ")) << open.error;
  ASSERT_NE(open.device, nullptr);
  EXPECT_TRUE(open.device->silent());
  EXPECT_EQ(open.device->buffersize(), 2048);
  open.device->start();  // the program carries on as if sound were playing
  { platform::audiolock hold(open.device->id()); }
  auto* null = dynamic_cast<platform::nullaudiodevice*>(open.device.get());
  ASSERT_NE(null, nullptr);
  null->pull();
  EXPECT_EQ(r.calls.load(), 1);
}

// A failed open leaves SDL's audio as it was: the next open works.
TEST(audiodevice, openafterafailedopen) {
  recorder r;
  {
    envsetting driver("SDL_AUDIODRIVER", "nosuchdriver");
    EXPECT_FALSE(platform::openaudiodevice(2048, &counting, &r).error.empty());
  }
  envsetting driver("SDL_AUDIODRIVER", "dummy");
  auto open = platform::openaudiodevice(2048, &counting, &r);
  EXPECT_TRUE(open.error.empty()) << open.error;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), static_cast<Uint32>(SDL_INIT_AUDIO));
  open.device.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the last device closes SDL's audio again";
}

}  // namespace
