// Rendering allocates nothing once running (tests/synth/allocationcounter.h).
#include <gtest/gtest.h>

#include "synth/mml/mmlparser.h"
#include "synth/mml/mmlwriter.h"
#include "synth/mmlplayer.h"
#include "tests/synth/allocationcounter.h"
#include "tests/synth/engine_support.h"
#include "tests/synth/songeffect.h"

namespace {

using namespace enginetest;

// Starts notes of every kind on each step, more than the cap holds, so stealing runs too.
struct busysong {
  synth::synthesizer* s;
  const synth::voice* voices[5];
  int step = 0;
  static void call(void* self) {
    auto* b = static_cast<busysong*>(self);
    // The pitch formula wraps at 60, so notes stay within 36 to 95. Step 1 gives pitches 43 to 54,
    // with lengths cycling through 1, 2, 3 and 4.
    for (int i = 0; i < 12; ++i)
      b->s->startnote(*b->voices[(b->step + i) % 5], 36 + (b->step * 7 + i) % 60, 1 + i % 4);
    // The interval alternates between 1.4 and 0.6 and the tempo runs from 100 to 149, so timing
    // changes made inside the callback are counted too.
    b->s->setstepinterval(b->step % 2 ? 0.6 : 1.4);
    b->s->settempo(100 + b->step % 50);
    ++b->step;
  }
};

struct sink {
  double sum = 0.0;
  static void listen(void* self, const float* x, int frames) {
    for (int i = 0; i < 2 * frames; ++i) static_cast<sink*>(self)->sum += x[i];
  }
};

TEST(enginealloc, renderallocatesnothingafterwarmup) {
  registertestpresets();
  synth::synthesizer s(2048, 64);
  const synth::voice a("test.fmbright"), b("chip.dualsaw"), c("chip.noisesnare"), d("chip.wavetable1"),
      e("nosuch.key");
  // The song holds plain pointers to the synthesizer and the five voices, so these locals must
  // outlive the last render.
  busysong song{&s, {&a, &b, &c, &d, &e}};
  sink out;
  s.setstepcallback(&busysong::call, &song);
  s.setbufferlistener(&sink::listen, &out);
  s.seteffect(
      0, synth::makeeffect(synth::effectkind::reverb, songeffect::params(synth::effectkind::reverb, 130)));
  s.start();
  std::vector<float> buf(2 * 2048);
  s.render(buf.data(), 2048);  // warm-up

  {
    // Armed only after the buffer, effect and warm-up have made their allocations; the count is
    // read before the scope ends.
    const allocationcounter::armed counter;
    for (int i = 0; i < 150; ++i) s.render(buf.data(), 2048);
    s.allnotesoff();
    s.render(buf.data(), 1000);
    EXPECT_EQ(counter.count(), 0);
  }
  // Shows that the callback really ran, since an idle engine would also give a count of zero.
  EXPECT_GT(song.step, 50);
  EXPECT_LE(s.notecount(), 64);
}

}  // namespace

namespace {

TEST(enginealloc, mmlplayerrendersallocationfree) {
  const auto parsed =
      synth::parsemml(synth::fmpatchtext(fmbright().fm, 1) +
                      " t180 l16 %6@1 o4 c e g & a > c r c8 ; %6@1 v9 @f70,6 l32 o6 c d e f g a b < c");
  ASSERT_TRUE(parsed) << parsed.error().text();
  synth::mmlplayer player(parsed.score());
  std::vector<float> buf(2 * 4096);
  player.render(buf.data(), 1);  // the first notes start
  // Parsing, building the player and the first frame may allocate; from here to the end of the
  // score nothing may.
  const allocationcounter::armed counter;
  while (!player.finished()) player.render(buf.data(), 333);
  EXPECT_EQ(counter.count(), 0);
}

}  // namespace
