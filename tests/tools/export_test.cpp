// zavolirrum-cli export-xm and export-mml: a song file written as a module and as MML
// text, the MML played back by play-mml at the song's pitches and times, and bad input
// refused with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/synth/engine_support.h"
#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// Version 3 at 100 bpm, 8 steps a bar: the "Sine Wave" voice (row 131) plays A4, A5, A3,
// E5 for two steps each, the same pattern in two bars.
std::string sinesong() {
  std::string s = "3,0,0,0,100,8,4,1,131,0,3,128,0,256,1,0,0,0,3,4,";
  s += "69,2,0,0,81,2,2,0,57,2,4,0,76,2,6,0,0,";
  s += "2,0,2,0,-1,-1,-1,-1,-1,-1,-1,0,-1,-1,-1,-1,-1,-1,-1,";
  return s;
}

// The left channel of a 16-bit stereo WAV, full scale 1.
std::vector<float> leftchannel(const std::string& wav) {
  std::vector<float> out;
  for (std::size_t at = 44; at + 4 <= wav.size(); at += 4)
    out.push_back(std::int16_t(le(wav, at, 2)) / 32768.0f);
  return out;
}

TEST(exportxm, writesthesongasamodule) {
  const folder f;
  const auto r = cli(f, "export-xm '" + f.file("old.vebo", version2song()) + "' -o '" + f.at("out") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("SONG EXPORTED AS XM to " + f.at("out.xm")), std::string::npos) << r.out;
  const std::string xm = slurp(f.at("out.xm"));
  ASSERT_GT(xm.size(), 336u);
  EXPECT_EQ(xm.substr(0, 17), "Extended Module: ");
  EXPECT_EQ(xm.substr(17, 20), "out.xm              ");  // named after the file
  const struct {
    const char* name;
    std::size_t at;
    std::uint32_t want;
  } fields[] = {{"song length", 64, 2}, {"channels", 68, 8}, {"patterns", 70, 2},
                {"instruments", 72, 2}, {"speed", 76, 6},    {"bpm", 78, 130}};
  for (const auto& c : fields) EXPECT_EQ(le(xm, c.at, 2), c.want) << c.name;
}

TEST(exportmml, playmmlplaysthesongsnotes) {
  const folder f;
  const std::string song = f.file("sine.vebo", sinesong());
  auto r = cli(f, "export-mml '" + song + "' -o '" + f.at("out.mml") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("SONG EXPORTED AS MML"), std::string::npos) << r.out;
  const std::string mml = slurp(f.at("out.mml"));
  EXPECT_EQ(mml.rfind("/** Music Macro Language (MML) exported from Zavo Lirrum */\n", 0), 0u);
  EXPECT_NE(mml.find("t100 l16 // timing (tempo and note length)"), std::string::npos) << mml;

  r = cli(f, "play-mml '" + f.at("out.mml") + "' -o '" + f.at("out.wav") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<float> left = leftchannel(slurp(f.at("out.wav")));
  const double step = 0.15;  // 15 / 100 s
  const double want[] = {440.0, 880.0, 220.0, 659.255};
  for (int bar = 0; bar < 2; ++bar) {
    for (int n = 0; n < 4; ++n) {
      SCOPED_TRACE("bar " + std::to_string(bar) + " note " + std::to_string(n));
      const double start = (bar * 8 + 2 * n) * step;
      const double hz = enginetest::zerocrossinghz(left, std::size_t((start + 0.03) * 44100),
                                                   std::size_t((start + 0.27) * 44100));
      EXPECT_NEAR(1200 * std::log2(hz / want[n]), 0.0, 5.0);
    }
  }
  EXPECT_GT(left.size(), std::size_t(16 * step * 44100));
}

TEST(exportcli, badinputwritesnothing) {
  struct badcase {
    const char* command;
    std::string args;  // after the command; SONG and OUT stand for the paths
    int status;
    const char* message;
  };
  const badcase cases[] = {
      {"export-xm", "missing.vebo -o OUT", 1, "missing.vebo"},
      {"export-mml", "missing.vebo -o OUT", 1, "missing.vebo"},
      {"export-xm", "SONG", 2, "no FILE given"},
      {"export-mml", "SONG -o", 2, "option '-o' needs a value"},
      {"export-xm", "SONG -o OUT --loud", 2, "unknown option '--loud'"},
      {"export-mml", "SONG -o NOFOLDER", 1, "CANNOT WRITE FILE"},
      {"export-xm", "NOTSONG -o OUT", 1, "NOT A SONG FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    const folder f;
    const std::string song = f.file("song.vebo", version2song());
    const std::string notsong = f.file("notes.txt", "not a song at all");
    std::string args = c.args;
    const auto put = [&](const std::string& word, const std::string& path) {
      if (const auto at = args.find(word); at != std::string::npos)
        args.replace(at, word.size(), "'" + path + "'");
    };
    put("NOTSONG", notsong);
    put("NOFOLDER", f.at("nothere/out"));
    put("SONG", song);
    put("OUT", f.at("out"));
    const auto r = cli(f, std::string(c.command) + " " + args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(slurp(f.at("out.xm")) + slurp(f.at("out.mml")), "");
  }
}

}  // namespace
