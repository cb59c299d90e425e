// Offline renders on several threads give the very bits of a one-thread render, for songs
// that use every effect, swing, the drum kits, filter and volume automation and a dense
// stretch of notes; the count of threads never shows in the sound.
#include <gtest/gtest.h>

#include <cstring>
#if defined(__linux__)
#include <sched.h>
#endif
#include <functional>
#include <string>
#include <vector>

#include "sound/demosong.h"
#include "tests/sound/soundfixture.h"

namespace {

using namespace soundtest;

constexpr int songbars = 2;

// The demo song (all eight channels, two of them drum kits) cut to its first bars.
void shortdemo() {
  demosong::make();
  control::arrange.clear();
  for (int bar = 0; bar < songbars; ++bar)
    for (int k = 0; k < demosong::channels; ++k) control::arrange.addpattern(bar, k, k);
  control::arrange.loopstart = 0;
  control::arrange.loopend = songbars;
}

struct songcase {
  std::string name;
  std::function<void()> change;  // what the case does to the short demo
};

std::vector<songcase> songcases() {
  std::vector<songcase> out{
      {"plain", [] {}},
      {"swing", [] { control::swing = 6; }},
      {"automation",
       [] {
         for (int k : {0, 3, 6}) {  // a voice, chords and a drum kit
           musicphraseclass& p = control::musicbox[std::size_t(k)];
           p.recordfilter = 1;
           for (int t = 0; t < musicphraseclass::graphsteps; ++t) {
             p.cutoffgraph[std::size_t(t)] = 20 + 3 * t;
             p.resonancegraph[std::size_t(t)] = t % 10;
             p.volumegraph[std::size_t(t)] = 90 + 5 * t;
           }
         }
       }},
      {"dense",
       [] {
         // 48 notes a bar long in every pattern, three starting on each step.
         for (int k = 0; k < demosong::channels; ++k) {
           musicphraseclass& p = control::musicbox[std::size_t(k)];
           p.clear();
           p.instr = k;
           for (int i = 0; i < 48; ++i) p.addnote(i % 16, 36 + (i * 7 + k * 5) % 48, 16);
         }
       }},
  };
  for (int type = 0; type < 7; ++type)
    out.push_back({"effect " + std::to_string(type), [type] {
                     control::effecttype = type;
                     control::effectvalue = 100;
                   }});
  return out;
}

class threads : public soundtestbase {
 protected:
  void TearDown() override {
    offlinerender::setthreads(0);
    soundtestbase::TearDown();
  }
  // The case's song played once through on `count` threads, as the exports play it.
  static std::vector<float> render(const songcase& c, int count) {
    startover();
    shortdemo();
    c.change();
    offlinerender::setthreads(count);
    return rendersongonce(2048);
  }
};

TEST_F(threads, everythreadcountgivestheonethreadbits) {
  for (const songcase& c : songcases()) {
    SCOPED_TRACE(c.name);
    const std::vector<float> one = render(c, 1);
    ASSERT_GT(peak(one), 0.01f);
    for (int count : {3, synth::synthesizer::mixparts}) {
      SCOPED_TRACE(count);
      const std::vector<float> many = render(c, count);
      ASSERT_EQ(many.size(), one.size());
      EXPECT_EQ(std::memcmp(many.data(), one.data(), one.size() * sizeof(float)), 0);
    }
  }
}

TEST_F(threads, therenderusesthethreadsasked) {
  for (int count : {1, 3, synth::synthesizer::mixparts}) {
    offlinerender::setthreads(count);
    offlinerender r;
    EXPECT_EQ(r.synthesizer().threads(), count);
  }
  offlinerender::setthreads(0);
  EXPECT_GE(offlinerender::threads(), 1);  // one per core
  offlinerender::setthreads(1000);
  offlinerender r;
  EXPECT_EQ(r.synthesizer().threads(), synth::synthesizer::mixparts);  // no more than there are parts
}

#if defined(__linux__)
TEST_F(threads, thedefaultisthecoresthisprocessmayuse) {
  // Held to one core (as taskset does), a render starts no threads to spin against each other.
  cpu_set_t all, one;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &all)) {
      CPU_SET(c, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  offlinerender::setthreads(0);
  const int held = offlinerender::threads();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(held, 1);
  EXPECT_EQ(offlinerender::threads(), CPU_COUNT(&all));
}
#endif

}  // namespace
