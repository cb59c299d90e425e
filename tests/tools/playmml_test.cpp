// zavolirrum-cli play-mml: renders MML files to WAV, plays them, and reports bad input with
// its place and a non-zero exit status, leaving no file behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// Runs the command-line tool as a child process on small MML inputs in a fresh temporary folder
// and judges it from outside: exit status, printed text and the files left behind. The WAV is
// checked byte by byte against its header fields and then for length and loudness. This text
// defines voice 1 and plays it on two tracks, the longer one being three eighth notes.
const char* const song =
    "#OPN@1{ 0,5,\n"
    "31,6,2,8,3,30,1,1,0,0, 31,6,2,8,3,30,1,2,0,0,\n"
    "31,6,2,8,3,30,1,3,0,0, 31,6,2,8,3,0,1,4,0,0};\n"
    "t120 l8 %6@1 o4 c e g ; %6@1 l4 o3 c\n";

TEST(playmml, rendersawavfile) {
  const folder f;
  const auto r = cli(f, "play-mml '" + f.file("song.mml", song) + "' -o '" + f.at("out.wav") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string wav = slurp(f.at("out.wav"));
  // Must stop the test here: the checks below subtract 44 from the size and read at fixed offsets,
  // which would wrap or throw on a shorter file.
  ASSERT_GT(wav.size(), 44u);
  struct field {
    const char* name;
    std::size_t at;
    int size;
    std::uint32_t want;
  };
  // The RIFF length leaves out its own 8-byte head. A frame is 2 channels of 2 bytes, so 4, and
  // 44100 x 4 = 176400 bytes per second.
  const field fields[] = {{"RIFF length", 4, 4, std::uint32_t(wav.size() - 8)},
                          {"PCM", 20, 2, 1},
                          {"channels", 22, 2, 2},
                          {"rate", 24, 4, 44100},
                          {"bytes per second", 28, 4, 176400},
                          {"frame bytes", 32, 2, 4},
                          {"bits", 34, 2, 16},
                          {"data length", 40, 4, std::uint32_t(wav.size() - 44)}};
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.substr(36, 4), "data");
  for (const auto& c : fields) EXPECT_EQ(le(wav, c.at, c.size), c.want) << c.name;
  // Three eighths at 120 bpm: 0.75 s of notes, then the releases.
  const double seconds = double(wav.size() - 44) / 176400.0;
  EXPECT_GT(seconds, 0.75);
  EXPECT_LT(seconds, 3.0);
  int loudest = 0;
  // The cast to 16 bits restores the sign and the widening to int comes before abs, so -32768
  // counts as 32768 and fails the upper bound below.
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
    loudest = std::max(loudest, std::abs(int(std::int16_t(le(wav, i, 2)))));
  EXPECT_GT(loudest, 3000);
  EXPECT_LT(loudest, 32767);
}

TEST(playmml, badinputgivesitsplaceandleavesthefilealone) {
  struct badcase {
    const char* name;
    std::string text;
    std::string message;  // expected in stderr after the file name
  };
  // Places are line:column from 1. In the first case two blanks put the o at column 3, so 2:4 is
  // its number; in the second, column 4 is the 9. The binary text gives its length, 5, because a
  // plain literal would end at the zero byte.
  const badcase cases[] = {
      {"octave", "c d e\n  o12 c\n", ":2:4: octave out of range"},
      {"undefined voice", "%6@9 c", ":1:4: "},
      {"binary", std::string("\x01\xff\x00 c", 5), ":1:1: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const folder f;
    const std::string input = f.file("bad.mml", c.text);
    // The output exists beforehand, so a tool that opened it before parsing the input would be
    // caught by the changed contents.
    const std::string old = f.file("out.wav", "the file that was there");
    const auto r = cli(f, "play-mml '" + input + "' -o '" + old + "'");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(input + c.message), std::string::npos) << r.err;
    EXPECT_EQ(slurp(old), "the file that was there");
  }
}

TEST(playmml, fileerrorsandusage) {
  const folder f;
  const std::string input = f.file("song.mml", song);
  struct usecase {
    const char* name;
    std::string args;
    std::string message;
  };
  const usecase cases[] = {
      {"missing input", "play-mml '" + f.at("nothere.mml") + "' -o '" + f.at("x.wav") + "'",
       "FILE NOT FOUND"},
      {"output folder missing", "play-mml '" + input + "' -o '" + f.at("no/x.wav") + "'", "FOLDER NOT FOUND"},
      {"no input", "play-mml", "missing operand"},
      {"-o without a name", "play-mml '" + input + "' -o", "option '-o' needs a value"},
      {"stray option", "play-mml '" + input + "' --loud", "unknown option '--loud'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = cli(f, c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // x.wav is the output named with the missing input, so a failed read must not have created it.
  EXPECT_FALSE(fs::exists(f.at("x.wav")));
}

TEST(playmml, playsonthesoundcard) {
  // SDL's dummy driver consumes the buffers in real time without hardware.
  const folder f;
  // With no -o the tool plays. One sixteenth at 240 bpm lasts 62.5 ms, which keeps this real-time
  // test short.
  const auto r = cli(f, "play-mml '" + f.file("short.mml", "t240 l16 c") + "'", "SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("playing"), std::string::npos);
}

}  // namespace
