// Sequencers over song views: a copy plays what the live song plays, and the view's
// channel mute and solo leave channels out as an arrangement without them would.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/control.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "sound/songcopy.h"
#include "tests/model/controlhooks.h"

namespace {

class songview_ : public ::testing::Test {
 protected:
  void SetUp() override {
    control::reset();
    demosong::make();
    control::arrange.lastbar = 2;
  }
  void TearDown() override {
    clearcontrolhooks();
    control::reset();
    control::musicplaying = true;
  }
};

// The live song with the cells of the channels outside `keep` emptied, rendered once.
std::vector<float> renderwithchannels(const std::vector<int>& keep) {
  songcopy copy;
  for (int b = 0; b < copy.arrange.lastbar; ++b)
    for (int k = 0; k < barclass::channels; ++k)
      if (std::find(keep.begin(), keep.end(), k) == keep.end())
        copy.arrange.bar[static_cast<std::size_t>(b)].channel[static_cast<std::size_t>(k)] = -1;
  return rendersongonce(copy.view());
}

TEST_F(songview_, acopyrenderswhatthelivesongrenders) {
  songcopy copy;
  const std::vector<float> fromcopy = rendersongonce(copy.view());
  const std::vector<float> live = rendersongonce();
  ASSERT_FALSE(live.empty());
  EXPECT_TRUE(fromcopy == live);
}

TEST_F(songview_, acopyisuntouchedbylateredits) {
  songcopy copy;
  const std::vector<float> before = rendersongonce(copy.view());
  control::musicbox[0].addnote(3, 90, 4);
  control::bpm = 90;
  songcopy edited;  // a second copy sees the edits; the first does not
  EXPECT_FALSE(rendersongonce(edited.view()) == before);
  EXPECT_TRUE(rendersongonce(copy.view()) == before);
}

struct mixcase {
  const char* name;
  std::vector<int> muted;
  std::vector<int> soloed;
  std::vector<int> sounding;  // the channels the mix leaves
};

TEST_F(songview_, muteandsololeavechannelsout) {
  const std::vector<mixcase> cases = {
      {"mute one", {2}, {}, {0, 1, 3, 4, 5, 6, 7}},
      {"solo one", {}, {5}, {5}},
      {"solo two", {}, {0, 7}, {0, 7}},
      {"a muted solo stays quiet", {7}, {0, 7}, {0}},
      {"mute all", {0, 1, 2, 3, 4, 5, 6, 7}, {}, {}},
  };
  for (const mixcase& c : cases) {
    SCOPED_TRACE(c.name);
    songcopy copy;
    for (int k : c.muted) copy.mutedchannels |= 1 << k;
    for (int k : c.soloed) copy.soloedchannels |= 1 << k;
    const std::vector<float> mixed = rendersongonce(copy.view());
    EXPECT_TRUE(mixed == renderwithchannels(c.sounding));
  }
}

TEST(channelaudible, channelsoutsidethebarneversound) {
  EXPECT_TRUE(channelaudible(0, 0, 0));
  EXPECT_FALSE(channelaudible(0, 0, -1));
  EXPECT_FALSE(channelaudible(0, 0, barclass::channels));
}

}  // namespace
