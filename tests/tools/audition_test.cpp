// zavolirrum-cli audition: renders presets to WAV files and spectrogram sheets, measures them,
// prints their MML text, and refuses bad arguments with a message and a non-zero status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// Counts a last line without a newline as well, while a newline at the very end adds no empty
// line, because at then equals the size and the loop stops.
std::size_t countlines(const std::string& s, const std::string& starting) {
  std::size_t n = 0, at = 0;
  while (at < s.size()) {
    const std::size_t end = s.find('\n', at);
    if (s.compare(at, starting.size(), starting) == 0) ++n;
    // Needed before the next step: npos + 1 wraps to 0 and the scan would start over forever.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return n;
}

TEST(audition, writesawavperpitchandasheetpergroup) {
  const folder f;
  const auto r = cli(f, "audition fm.world. --pitches 48,72 --hold 0.25 -o '" + f.at("out") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The prefix stands for seven presets, so two pitches give 14 files, each named by preset and
  // pitch.
  for (int n = 1; n <= 7; ++n)
    for (int pitch : {48, 72}) {
      const std::string wav =
          slurp(f.at("out/fm.world." + std::to_string(n) + "_" + std::to_string(pitch) + ".wav"));
      // 44 bytes of header plus 11025 frames of 4 bytes (two 16-bit channels) make 44144. Being an
      // ASSERT, it also guards the fixed offsets read below.
      ASSERT_GT(wav.size(), 44u + 4u * 11025u) << n << " " << pitch;  // at least the held quarter second
      EXPECT_EQ(wav.substr(0, 4), "RIFF");
      EXPECT_EQ(le(wav, 22, 2), 2u);
      EXPECT_EQ(le(wav, 24, 4), 44100u);
    }
  const std::string png = slurp(f.at("out/sheet_fm.world.png"));
  // The height field ends at byte 24, so the reads at 16 and 20 stay inside the string.
  ASSERT_GT(png.size(), 24u);
  // The PNG signature starts with a non-text byte, so the letters are compared from offset 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width and height (big-endian in IHDR): two tiles of 206 pixels across, seven rows down.
  auto be = [&](std::size_t at) {
    // le() of a single byte is just that byte, so four of them are shifted into big-endian order
    // here.
    return (le(png, at, 1) << 24) | (le(png, at + 1, 1) << 16) | (le(png, at + 2, 1) << 8) |
           le(png, at + 3, 1);
  };
  // The sheet must be 2 * 206 + 6 = 418 pixels wide and 7 * 118 + 6 = 832 high.
  EXPECT_EQ(be(16), 2u * 206u + 6u);
  EXPECT_EQ(be(20), 7u * 118u + 6u);
}

TEST(audition, drumsplayonceattheirkitpitch) {
  const folder f;
  // No --pitches is given, so the pitch in each file name is the one the tool took from the
  // preset; the check for _60 shows that no second pitch was rendered.
  const auto r = cli(f, "audition gmdrum.36 fm.perc.30 --hold 0.125 -o '" + f.at("out") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(f.at("out/gmdrum.36_16.wav")));   // kit 3 starts most drums at 16
  EXPECT_TRUE(std::filesystem::exists(f.at("out/fm.perc.30_20.wav")));  // "Snare Drum 808 o2-o3" at 20
  EXPECT_FALSE(std::filesystem::exists(f.at("out/gmdrum.36_60.wav")));
}

TEST(audition, measuresandprintsvoicetexts) {
  const folder f;
  const auto m = cli(f, "audition fm.wind. --measure --pitches 60");
  ASSERT_EQ(m.status, 0) << m.err;
  // One line per preset and pitch: eight presets at one pitch.
  EXPECT_EQ(countlines(m.out, "fm.wind."), 8u);
  EXPECT_EQ(m.out.find("(no end)"), std::string::npos);
  const auto t = cli(f, "audition fm.wind.1 --text");
  ASSERT_EQ(t.status, 0) << t.err;
  // rfind with position 0 can match only at the start, so this tests how the output begins.
  EXPECT_EQ(t.out.rfind("// fm.wind.1 \"Clarinet #1\"\n#OPN@0{", 0), 0u) << t.out;
  const auto p = cli(f, "audition gm.0 --partials --pitches 60");
  ASSERT_EQ(p.status, 0) << p.err;
  // The blank after the name keeps a longer key that starts the same from being counted.
  EXPECT_EQ(countlines(p.out, "gm.0 "), 1u);
}

TEST(audition, playsadefinitionfromanmmlfile) {
  const folder f;
  // Two voice values and four operators of ten values each, all on one line, unlike the layout the
  // writer uses.
  const std::string mml = f.file("voice.mml",
                                 "#OPN@3{ 4,3, 31,10,4,8,6,20,1,1,0,0, 31,7,4,8,3,0,1,1,0,0,"
                                 " 31,16,6,8,8,26,1,7,0,0, 31,7,4,8,3,2,1,1,0,0};");
  const auto r = cli(f, "audition --mml '" + mml + "' --pitches 60 --hold 0.25 -o '" + f.at("out") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The output name comes from a fixed "audition.mml", not from voice.mml.
  EXPECT_GT(slurp(f.at("out/audition.mml_60.wav")).size(), 44u + 4u * 11025u);
}

TEST(audition, refusesbadargumentswithamessage) {
  const folder f;
  // The list breaks off after the first value of the first operator, so the error must carry a
  // position in the file.
  const std::string badmml = f.file("bad.mml", "#OPN@1{ 4,3, 31 };");
  // Status 2 stands for a wrong command line, 1 for a preset or file that cannot be used. Most
  // cases add --measure so that the missing -o, which is the first case, does not come up.
  const struct {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"gm.0", 2, "give -o DIR"},
      {"gm.0 --measure --pitches 60,200", 2, "--pitches"},
      {"gm.0 --measure --pitches", 2, "needs a value"},
      {"gm.0 --measure --hold 0", 2, "--hold"},
      {"gm.0 --measure --loud", 2, "unknown option"},
      {"nosuchgroup. --measure", 1, "no preset key"},
      {"--mml '" + badmml + "' --measure", 1, "bad.mml: line 1, column"},
      {"--mml '" + f.at("missing.mml") + "' --measure", 1, "missing.mml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto r = cli(f, "audition " + c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace
