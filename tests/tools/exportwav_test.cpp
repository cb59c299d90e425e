// zavolirrum-cli export-wav: a song file exported as the program's WAV export records it,
// the same samples as the offline render, and no file at all when something fails.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// These tests run the command-line program on a version-2 song in a scratch folder and judge it by
// exit status, messages and the files left behind. The first exports a song, checks the WAV header
// and length, then renders the same song with the same options and compares both files byte for
// byte. The second feeds it bad arguments and bad paths and lists the folder at the end to show
// that no output was made.
TEST(exportwav, writesthesongasrecordedwiththeofflinesamples) {
  for (const std::string buffer : {"", "--buffer 8192"}) {
    SCOPED_TRACE(buffer);
    const folder f;
    const std::string song = f.file("old.vebo", version2song());
    const auto e = cli(f, "export-wav '" + song + "' " + buffer + " -o '" + f.at("out") + "'");
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_NE(e.out.find("out.wav"), std::string::npos) << e.out;
    EXPECT_NE(e.out.find("SONG EXPORTED AS WAV"), std::string::npos) << e.out;
    const std::string wav = slurp(f.at("out.wav"));
    // 32 steps x 661500 / 130 = 162830.77 frames, rounded up to 162831; a frame is 4 bytes and the
    // header is 44.
    ASSERT_EQ(wav.size(), 44 + 4 * std::size_t(162831));  // two bars at 130 bpm, swung
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wav, 40, 4), 4u * 162831);
    const auto r = cli(f, "render '" + song + "' " + buffer + " -o '" + f.at("render.wav") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(wav == slurp(f.at("render.wav"))) << "the offline render's samples";
    EXPECT_EQ(f.names(),
              (std::vector<std::string>{"old.vebo", "out.wav", "render.wav", "stderr.txt", "stdout.txt"}));
  }
}

// One folder serves all the cases, so the single listing at the end covers each of them. Usage
// errors exit with 2, failures on files with 1.
TEST(exportwav, failuresleavenofile) {
  const folder f;
  const std::string song = f.file("old.vebo", version2song());
  const std::string quoted = "'" + song + "'";
  for (const std::string& args : std::vector<std::string>{
           "", "-o x.wav", quoted, quoted + " -o", quoted + " --buffer 3 -o x", quoted + " --tempo 3 -o x"}) {
    SCOPED_TRACE(args);
    const auto r = cli(f, "export-wav " + args);
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
  }
  struct failcase {
    std::string song, out, message;
  } cases[] = {
      {song, f.at("nofolder/out.wav"), "CANNOT WRITE FILE: FOLDER NOT FOUND"},
      {song, "/proc/out.wav", "CANNOT WRITE FILE: "},
      {f.at("missing.vebo"), f.at("out.wav"), "FILE NOT FOUND"},
      {f.file("junk.vebo", "3,1,2,x"), f.at("out.wav"), "junk.vebo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const auto r = cli(f, "export-wav '" + c.song + "' -o '" + c.out + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(f.names(), (std::vector<std::string>{"junk.vebo", "old.vebo", "stderr.txt", "stdout.txt"}));
}

}  // namespace
