// Exported modules in independent players from Debian (openmpt123, xmp): both accept
// them, report the song's channels, song positions, patterns and instruments, and play
// them for the song's length at the song's pitches. Skipped when a player is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/exportcommands.h"
#include "files/songcontrol.h"
#include "sound/demosong.h"
#include "tests/export/exportfixture.h"
#include "tests/synth/engine_support.h"
#include "tests/trackermodule/xmplayers.h"

namespace {

namespace fs = std::filesystem;
using namespace exporttest;
using namespace xmplayers;

// Frequency and level of a player's rendering over [from, to) seconds.
double frequency(const std::vector<float>& x, double from, double to) {
  return enginetest::zerocrossinghz(x, static_cast<std::size_t>(from * 44100),
                                    std::min(x.size(), static_cast<std::size_t>(to * 44100)));
}
double rms(const std::vector<float>& x, double from, double to) {
  return enginetest::rms(x, static_cast<std::size_t>(from * 44100),
                         std::min(x.size(), static_cast<std::size_t>(to * 44100)));
}

class exportedmodules : public exportbase {
 protected:
  void SetUp() override {
    exportbase::SetUp();
    std::string t = (fs::temp_directory_path() / "zl-xmexport-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir = t;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
    exportbase::TearDown();
  }
  fs::path write(const files::songrecord& song, const std::string& name) {
    const fs::path path = dir / name;
    const files::filestatus s = exports::writexmfile(song, path.string());
    EXPECT_TRUE(s.ok) << s.message;
    return path;
  }
  // The demo song: 32 identical bars of 16 steps at 128 bpm, 8 slots (two drum kits),
  // 128 notes a bar.
  fs::path demo() {
    demosong::make();
    return write(files::capturesong(), "demo.xm");
  }
  // A sine at 440 Hz for one second, then at 880 Hz, at 120 bpm; a drum in bar 2.
  fs::path tones() {
    songbuilder b(16, 120);
    const int s = b.slot(sinerow());
    const int k = b.slot(simplekit);
    b.place(0, 2, b.pattern(s, {{0, 69, 8}, {8, 81, 8}}));
    b.place(1, 6, b.pattern(k, {{0, 0, 1}}));
    return write(b.song, "tones.xm");
  }
  static void expecttones(const wavinfo& w) {
    ASSERT_TRUE(w.ok);
    EXPECT_NEAR(w.seconds, 4.0, 0.6);  // two bars of 2 s
    EXPECT_NEAR(1200 * std::log2(frequency(w.mono, 0.2, 0.9) / 440.0), 0.0, 5.0);
    EXPECT_NEAR(1200 * std::log2(frequency(w.mono, 1.2, 1.9) / 880.0), 0.0, 5.0);
    EXPECT_GT(rms(w.mono, 2.0, 2.1), 0.01);  // the drum on bar 2's first step
  }
  static void expectdemo(const wavinfo& w) {
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_NEAR(w.seconds, 60.0, 1.5);  // 32 bars of 16 steps at 128 bpm
    EXPECT_GT(w.peak, 0.05);
    EXPECT_GT(w.rms, 0.01);
    EXPECT_GT(w.quietesthalf, 0.005);  // sound all through
    for (double at = 0.5; at < 59; at += 7) EXPECT_GT(rms(w.mono, at, at + 0.5), 0.005) << at;
  }
  fs::path dir;
};

TEST_F(exportedmodules, openmpt123readsthedemo) {
  if (!installed("openmpt123")) GTEST_SKIP() << "openmpt123 is not installed";
  int status = 0;
  const auto info = openmptinfo(demo(), status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("Type.......: xm"), std::string::npos) << info;
  EXPECT_EQ(numberafter(info, "Channels"), 16) << info;  // up to 15 notes at once, made even
  EXPECT_EQ(numberafter(info, "Orders"), 32) << info;
  EXPECT_EQ(numberafter(info, "Patterns"), 1) << info;  // every bar is the same
  EXPECT_EQ(numberafter(info, "Instruments"), 8) << info;
  EXPECT_EQ(numberafter(info, "Samples"), 20) << info;  // 6 voices, 6 + 8 drums
  EXPECT_NE(info.find("Title......: demo.xm"), std::string::npos) << info;
  // openmpt123 counts each tick in whole samples of its own rate: 32 ms short here.
  EXPECT_NEAR(durationseconds(info), 60.0, 0.05) << info;
}

TEST_F(exportedmodules, openmpt123playsthem) {
  if (!installed("openmpt123")) GTEST_SKIP() << "openmpt123 is not installed";
  std::string out;
  expectdemo(openmptrender(demo(), out));
  expecttones(openmptrender(tones(), out));
}

TEST_F(exportedmodules, xmpreadsthedemo) {
  if (!installed("xmp")) GTEST_SKIP() << "xmp is not installed";
  int status = 0;
  const auto info = xmpinfo(demo(), status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("XM 1.04"), std::string::npos) << info;
  EXPECT_EQ(numberafter(info, "Channels"), 16) << info;
  EXPECT_EQ(numberafter(info, "Module length"), 32) << info;
  EXPECT_EQ(numberafter(info, "\nPatterns"), 2) << info;  // xmp adds a blank one of its own
  EXPECT_EQ(numberafter(info, "Instruments"), 8) << info;
  EXPECT_EQ(numberafter(info, "Samples"), 20) << info;
  EXPECT_NE(info.find("Module name  : demo.xm"), std::string::npos) << info;
}

TEST_F(exportedmodules, xmpplaysthem) {
  if (!installed("xmp")) GTEST_SKIP() << "xmp is not installed";
  std::string out;
  expectdemo(xmprender(demo(), dir / "demo.wav", out));
  expecttones(xmprender(tones(), dir / "tones.wav", out));
}

// A song of all 1000 bars, a sine note on each: the players play it for its whole
// length, up to its last bar.
TEST_F(exportedmodules, athousandbarsplaywhole) {
  const auto song = [](int steps) {
    songbuilder b(steps, 220);
    const int s = b.slot(sinerow());
    const int p = b.pattern(s, {{0, 69, steps}});
    for (int bar = 0; bar < 1000; ++bar) b.place(bar, bar % 8, p);
    return b.song;
  };
  if (installed("openmpt123")) {
    int status = 0;
    const auto info = openmptinfo(write(song(16), "long.xm"), status);
    ASSERT_EQ(status, 0) << info;
    EXPECT_EQ(numberafter(info, "Orders"), 250) << info;
    // 18 minutes; openmpt123 counts each tick in whole samples of its own rate.
    EXPECT_NEAR(durationseconds(info), 1000 * 16 * 15 / 220.0, 2.0) << info;
  }
  if (installed("xmp")) {
    std::string out;
    const wavinfo w = xmprender(write(song(1), "short.xm"), dir / "short.wav", out);
    ASSERT_TRUE(w.ok) << out;
    const double seconds = 1000 * 15 / 220.0;
    EXPECT_NEAR(w.seconds, seconds, 0.6);
    EXPECT_GT(rms(w.mono, seconds - 0.5, seconds - 0.1), 0.01);  // the last bars sound
  }
}

}  // namespace
