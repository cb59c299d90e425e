// The step callback runs inside the audio render: playing a busy song allocates nothing
// once it is under way.
#include "sound/demosong.h"
#include "soundfixture.h"
#include "tests/synth/allocationcounter.h"

namespace {

using namespace soundtest;

class allocation : public soundtestbase {};

TEST_F(allocation, playingthedemosongallocatesnothing) {
  demosong::make();
  control::swing = 3;  // swung intervals too
  offlinerender r;
  std::vector<float> out;
  out.reserve(2 * 44100 * 40);
  r.render(44100, out);  // warm-up: the first bar
  const std::size_t before = out.size();
  {
    const allocationcounter::armed counter;
    r.render(44100 * 30, out);  // 16 bars at 128 bpm, every channel busy
    EXPECT_EQ(counter.count(), 0);
  }
  EXPECT_GT(peak(out, before), 0.05f);
  EXPECT_GT(control::arrange.currentbar, 10);
}

}  // namespace
