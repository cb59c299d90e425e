// zavolirrum-cli export-mid and import-mid: the files written, exit status, errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/clirun.h"

namespace {

using clirun::cli;
using clirun::folder;
using clirun::runresult;
using clirun::slurp;

// Version 3, tempo 100: one slot on catalogue row 5 (program 5), one pattern
// with pitch 60 for 2 steps at step 0, in bar 0.
const std::string songtext =
    "3,0,0,0,100,16,4,1,5,0,2,128,0,256,1,0,0,0,2,1,60,2,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,";

// Each int narrows to one char, so values up to 0xFF give one byte apiece. Building the string
// from the list keeps zero bytes, where a C string literal turned into a std::string would stop at
// the first of them.
std::string bytes(std::initializer_list<int> b) { return std::string(b.begin(), b.end()); }
// The quotes keep the shell from splitting or expanding a path; the path itself must hold no
// single quote, which would end the quoting early.
std::string q(const std::string& path) { return "'" + path + "'"; }

TEST(climidi, exportmidwritesthesong) {
  folder f;
  const std::string song = f.file("song.vebo", songtext);
  const runresult r = cli(f, "export-mid " + q(song) + " -o " + q(f.at("out")));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("SONG EXPORTED AS MIDI"), std::string::npos) << r.out;
  // The whole file is compared, so a changed event order, delta time or chunk length fails here.
  // The track name is spliced in as text, and its 16 characters count toward the length its chunk
  // announces.
  const std::string want =
      bytes({'M', 'T',  'h',  'd', 0,    0,    0,    6,    0,    1,    0,    2,   0, 0x78,           //
             'M', 'T',  'r',  'k', 0,    0,    0,    0x13, 0,    0xFF, 0x58, 4,   4, 2,    0x18, 8,  //
             0,   0xFF, 0x51, 3,   0x09, 0x27, 0xC0, 0,    0xFF, 0x2F, 0,                            //
             'M', 'T',  'r',  'k', 0,    0,    0,    0x23, 0,    0xFF, 0x03, 0x10}) +
      "Electric Piano 2" + bytes({0, 0xC0, 5, 0, 0x90, 60, 0x7F, 60, 0x90, 60, 0, 0, 0xFF, 0x2F, 0});
  // The output was named "out" without an extension, so reading out.mid also checks that the tool
  // adds one. A file that was not written reads as empty and fails the comparison.
  EXPECT_EQ(slurp(f.at("out.mid")), want);
}

// The imported song is checked through a second command, info, so the song file must also load
// again after it is written.
TEST(climidi, importmidwritesasong) {
  folder f;
  // Format 0, 96 ticks a quarter, tempo 100 (600000 us), program 40 on channel 2,
  // one note of a sixteenth at the second step, a snare on channel 10.
  const std::string in = f.file(
      "in.mid", bytes({'M', 'T',  'h', 'd', 0,    0,    0,  6,  0,    0,    0,    1, 0,    96,          //
                       'M', 'T',  'r', 'k', 0,    0,    0,  30, 0,    0xFF, 0x51, 3, 0x09, 0x27, 0xC0,  //
                       0,   0xC2, 40,  24,  0x92, 64,   90, 24, 0x92, 64,   0,                          //
                       0,   0x99, 38,  100, 24,   0x89, 38, 0,  0,    0xFF, 0x2F, 0}));
  const runresult r = cli(f, "import-mid " + q(in) + " -o " + q(f.at("song.vebo")));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("MIDI IMPORTED, 2 patterns in 1 bars, 100 bpm"), std::string::npos) << r.out;
  const runresult info = cli(f, "info " + q(f.at("song.vebo")));
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("tempo         100 bpm"), std::string::npos) << info.out;
  // The song gets 16 instruments although only two channels play. The list counts from 1, so the
  // channel nibble 2 in 0xC2 shows at row 3 and the nibble 9 of the drum notes at row 10.
  EXPECT_NE(info.out.find("instruments   16"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("   3  MIDI      Violin "), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  10  DRUMKIT   Simple Drumkit "), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("patterns      2"), std::string::npos) << info.out;
}

// Bad input ends with a message naming the file and a non-zero status; nothing is written.
TEST(climidi, badinputfailsclearly) {
  folder f;
  const std::string song = f.file("song.vebo", songtext);
  const std::string text = f.file("text.mid", "not a midi file\n");
  // The track header promises 40 bytes and only two follow, so the file passes as MIDI at first
  // and must fail while the track is read.
  const std::string cut = f.file("cut.mid", bytes({'M', 'T', 'h', 'd', 0,   0,   0, 6, 0, 1,  0, 1,
                                                   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, 40, 0, 0x90}));
  // The cases share these two targets, which lets the checks after the loop cover the whole table
  // at once.
  const std::string mid = q(f.at("x.mid")), vebo = q(f.at("x.vebo"));
  struct clicase {
    std::string args;
    int status;
    std::string says;
  };
  // Status 2 stands for a wrong command line and 1 for a run that failed. Neither a.mid nor b.mid
  // exists, yet the surplus operand must be what is reported, not a file that is not found.
  const clicase cases[] = {
      {"export-mid " + q(song), 2, "zavolirrum-cli: export-mid: no FILE given (--output)"},
      {"import-mid -o " + vebo, 2, "zavolirrum-cli: import-mid: missing operand"},
      {"import-mid a.mid b.mid -o " + vebo, 2, "zavolirrum-cli: import-mid: unexpected operand 'b.mid'"},
      {"export-mid " + q(f.at("missing.vebo")) + " -o " + mid, 1,
       "zavolirrum-cli: export-mid: " + f.at("missing.vebo") + ": FILE NOT FOUND"},
      {"export-mid " + q(song) + " -o " + q(f.at("no/x.mid")), 1, "CANNOT WRITE FILE: "},
      {"import-mid " + q(text) + " -o " + vebo, 1, "text.mid: NOT A MIDI FILE"},
      {"import-mid " + q(cut) + " -o " + vebo, 1, "cut.mid: MIDI FILE CUT SHORT"},
      {"import-mid " + q(f.at("missing.mid")) + " -o " + vebo, 1, "missing.mid: FILE NOT FOUND"},
  };
  for (const clicase& c : cases) {
    SCOPED_TRACE(c.args);
    const runresult r = cli(f, c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(f.at("x.mid")));
  EXPECT_FALSE(std::filesystem::exists(f.at("x.vebo")));
}

}  // namespace
