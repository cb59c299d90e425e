// Swing: the time between step calls. The gap after an even step is 2 - s and after an odd
// one s, with s = 0.2 + (swing + 10) x 1.6 / 20, so each pair still takes two steps.
#include "soundfixture.h"

namespace {

using namespace soundtest;

class swing : public soundtestbase {
 protected:
  // Samples of the first `calls` step calls.
  static std::vector<std::int64_t> callsamples(int calls, int bpm = 120) {
    control::bpm = bpm;
    offlinerender r;
    std::vector<std::int64_t> at;
    r.watchsteps([&](std::int64_t sample) { at.push_back(sample); });
    std::vector<float> out;
    while (int(at.size()) < calls) r.render(256, out);
    at.resize(std::size_t(calls));
    return at;
  }
  // Where the calls should fall, from the gap after each step played.
  static std::vector<std::int64_t> fromgaps(const std::vector<double>& gaps, int bpm = 120) {
    std::vector<std::int64_t> at{0};
    std::int64_t micro = 0;
    for (double g : gaps) {
      micro += std::llround(g * 1000000.0);
      at.push_back(callsample(micro, bpm));
    }
    return at;
  }
};

TEST_F(swing, offbeatsmovebytheswungshare) {
  struct swingcase {
    int swing, boxcount, bpm;
    std::vector<double> gaps;  // after steps 0, 1, 2, ...
  } cases[] = {
      {5, 16, 120, {0.6, 1.4, 0.6, 1.4, 0.6, 1.4, 0.6, 1.4}},  // s = 1.4
      {10, 16, 120, {0.2, 1.8, 0.2, 1.8, 0.2, 1.8}},           // the off-beat 0.2 after its beat
      {-10, 16, 97, {1.8, 0.2, 1.8, 0.2, 1.8, 0.2}},           // ... or 1.8 after it
      {0, 16, 120, {1, 1, 1, 1, 1, 1}},
      {5, 3, 120, {0.6, 1.4, 0.6, 0.6, 1.4, 0.6, 0.6, 1.4}},  // an odd bar: pairs start again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "swing " << c.swing << ", " << c.boxcount << " steps, " << c.bpm
                                    << " bpm");
    startover();
    control::swing = c.swing;
    control::setboxcount(c.boxcount);
    EXPECT_EQ(callsamples(int(c.gaps.size()) + 1, c.bpm), fromgaps(c.gaps, c.bpm));
  }
}

TEST_F(swing, straighttimecomesbackexactlyafteraswungpassage) {
  control::swing = 7;
  offlinerender r;
  std::vector<std::int64_t> at;
  r.watchsteps([&](std::int64_t sample) { at.push_back(sample); });
  std::vector<float> out;
  while (at.size() < 4) r.render(128, out);
  control::swing = 0;  // between calls, as a button press does
  while (at.size() < 12) r.render(128, out);
  EXPECT_EQ(control::swingoff, 0);
  EXPECT_EQ(r.synthesizer().stepinterval(), 1.0);
  // The gap after step 3 was set swung before the change; swung pairs take two steps, so
  // step 4 falls at exactly 4 steps, and every call after it one step later.
  EXPECT_EQ(at[3], stepsample(2 - (0.2 + 17 * 1.6 / 20) + 2));
  for (std::size_t i = 4; i < at.size(); ++i) EXPECT_EQ(at[i], stepsample(double(i))) << i;
}

TEST_F(swing, setswingwithoutasynthesizerdoesnothing) {
  control::swing = 4;
  control::SetSwing();
  EXPECT_EQ(control::swingoff, 0);
}

}  // namespace
