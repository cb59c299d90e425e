// The master volume: kept in the settings store, handed to the master stage of the
// synthesizer that plays the song, and heard there.
#include <cmath>

#include "platform/settings.h"
#include "sound/offlinerender.h"
#include "soundfixture.h"

namespace {

using namespace soundtest;

class mastervolume : public soundtestbase {};

TEST_F(mastervolume, startupreadsthestoredvolumeorzero) {
  struct readcase {
    const char* stored;
    int want;
  } cases[] = {{"", 0},
               {"mastervolume=-12\n", -12},
               {"mastervolume=6\n", 6},
               {"mastervolume=7\n", 0},
               {"mastervolume=-31\n", 0},
               {"mastervolume=loud\n", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    platform::memorysettings store(c.stored);
    control::settings = &store;
    control::mastervolume = 3;
    control::readmastervolume();
    EXPECT_EQ(control::mastervolume, c.want);
  }
}

TEST_F(mastervolume, thearrowsstayinrangeandstorethevolume) {
  platform::memorysettings store;
  control::settings = &store;
  control::setmastervolume(-40);
  EXPECT_EQ(control::mastervolume, control::minmastervolume);
  control::setmastervolume(4);
  EXPECT_EQ(control::mastervolume, 4);
  EXPECT_EQ(store.text(), "mastervolume=4\n");
  control::setmastervolume(99);
  EXPECT_EQ(control::mastervolume, control::maxmastervolume);
}

TEST_F(mastervolume, thesongsynthesizerplaysatthemastervolume) {
  // One quiet note rendered at 0 dB and at -12 dB: a quarter of the amplitude, no other change.
  auto loudest = [](int db) {
    startover();
    control::mastervolume = db;
    setslot(0, 81);
    const int p = newpattern(0);
    place(0, 0, p);
    pattern(p).addnote(0, 60, 8);
    offlinerender r;
    const std::vector<float> out = r.renderbars(1);
    return peak(out);
  };
  const float full = loudest(0), quieter = loudest(-12);
  EXPECT_GT(full, 0.05f);
  EXPECT_NEAR(quieter / full, std::pow(10.0, -12.0 / 20.0), 1e-3);
}

}  // namespace
