// zavolirrum-cli render: a song file, the start-up song or the demo song, rendered offline
// to a WAV file of exactly the bars played.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// The loudest 16-bit sample of a WAV file's data.
int loudest(const std::string& wav) {
  int m = 0;
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
    m = std::max(m, std::abs(int(std::int16_t(le(wav, i, 2)))));
  return m;
}

TEST(render, writesexactlythebarsplayed) {
  struct rendercase {
    bool songfile;  // render a version-2 song file: two bars at 130 bpm, swing -4
    std::string args;
    std::uint32_t frames;  // a bar of 16 steps is 16 x 661500 / bpm frames
    bool silent;
  } cases[] = {
      {false, "", 88200, true},              // the start-up song: bar 0, empty, at 120 bpm
      {false, "--bars 3", 3 * 88200, true},  // round its one-bar loop three times
      {false, "--demo --bars 2", 165375, false},
      {false, "--demo --bars 1 --buffer 8192", 82688,
       false},                            // 82687.5: the next bar starts on the sample after
      {true, "", 162831, false},          // the song once, swung in pairs: 32 x 661500 / 130
      {true, "--bars 5", 407077, false},  // round its loop region: 80 x 661500 / 130
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const folder f;
    const std::string song = c.songfile ? f.file("old.vebo", version2song()) : "";
    const std::string args = (c.songfile ? "'" + song + "' " : std::string()) + c.args;
    const auto r = cli(f, "render " + args + " -o '" + f.at("out.wav") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string wav = slurp(f.at("out.wav"));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wav, 24, 4), 44100u);
    EXPECT_EQ(le(wav, 40, 4), 4 * c.frames);
    EXPECT_EQ(wav.size(), 44 + 4 * std::size_t(c.frames));
    if (c.silent) {
      EXPECT_EQ(loudest(wav), 0);
    } else {
      EXPECT_GT(loudest(wav), 3000);
      EXPECT_LT(loudest(wav), 32767) << "no sample at full scale";
    }
  }
}

TEST(render, badargumentsbadsongsandunwritablepathsleavenofile) {
  const folder f;
  for (const std::string args : {"--bars 0", "--bars 1001", "--bars x", "--buffer 100", "--tempo 3", ""}) {
    SCOPED_TRACE(args);
    const auto r = cli(f, "render " + args + (args.empty() ? "" : " -o '" + f.at("bad.wav") + "'"));
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_TRUE(slurp(f.at("bad.wav")).empty());
  const auto r = cli(f, "render -o '" + f.at("nofolder/out.wav") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("CANNOT WRITE FILE"), std::string::npos) << r.err;
  for (const std::string& song : {f.file("junk.vebo", "3,1,2,x"), f.at("missing.vebo")}) {
    SCOPED_TRACE(song);
    const auto bad = cli(f, "render '" + song + "' -o '" + f.at("bad.wav") + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find(song), std::string::npos) << bad.err;
  }
  EXPECT_TRUE(slurp(f.at("bad.wav")).empty());
}

}  // namespace
