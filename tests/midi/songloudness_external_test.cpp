// Real General MIDI files from a Debian package (openttd-openmsx) and a dense 16-channel song
// made in code, imported and played: the master stage keeps every sample below full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "sound/offlinerender.h"
#include "synth/master.h"
#include "tests/midi/externaltools.h"
#include "tests/midi/songmidi_fixture.h"

namespace {

const char* const realfolder = "/usr/share/games/openttd/baseset/openmsx";

class songloudness : public midisong {
 protected:
  // The first `seconds` of the imported song, played from its start.
  static std::vector<float> play(double seconds) {
    control::arrange.currentbar = 0;
    control::looptime = 0;
    control::musicplaying = true;
    offlinerender r;
    std::vector<float> out;
    r.render(std::int64_t(seconds * 44100), out);
    control::musicplaying = false;
    return out;
  }
  static float loudest(const std::vector<float>& x) {
    float p = 0.0f;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
  }
};

TEST_F(songloudness, realfilesnevercomeneartofullscale) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(realfolder, ec))
    if (e.path().extension() == ".mid") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) GTEST_SKIP() << "no MIDI files in " << realfolder;
  float top = 0.0f;
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const bytevec bytes = readfile(path);
    ASSERT_TRUE(midicontrol::importmidi(bytes).ok);
    const float p = loudest(play(12.0));
    EXPECT_LE(p, synth::masterstage::ceiling);
    top = std::max(top, p);
  }
  std::cout << files.size() << " files, loudest sample " << 20 * std::log10(top) << " dBFS\n";
}

TEST_F(songloudness, sixteenloudchannelsstaybelowtheceiling) {
  // Every channel plays saw-like leads and brass in four-note chords at full velocity and
  // full channel volume, with the drums on channel 10.
  smfbuilder b = midifilebuilder(96, 140, 4);
  for (int c = 0; c < 16; ++c) {
    b.program(0, c, c == 9 ? 0 : 56 + (c * 5) % 32);
    b.controller(0, c, 7, 127);
    for (int bar = 0; bar < 4; ++bar)
      for (int k = 0; k < 4; ++k) {
        const std::int64_t at = bar * 384 + k * 96;
        if (c == 9) {
          b.note(c, k % 2 ? 38 : 36, 127, at, 48);
        } else {
          for (int n : {0, 4, 7, 12}) b.note(c, 36 + 3 * c + n, 127, at, 90);
        }
      }
  }
  importbuilt(b);
  const std::vector<float> out = play(6.0);
  EXPECT_LE(loudest(out), synth::masterstage::ceiling);
  EXPECT_GT(loudest(out), 0.5f) << "the song must be loud to test this";
}

}  // namespace
