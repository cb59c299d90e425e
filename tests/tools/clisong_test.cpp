// zavolirrum-cli info and convert on song files: output, exit status, errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/platform/testfolder.h"
#include "tests/tools/clirun.h"

namespace {

using clirun::version2song;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// Unlike the clirun type of the same name, this one cannot tell the two streams apart. The status
// stays -1 when the tool could not be started or did not exit normally.
struct runresult {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'. Both arms of the conditional are
// strings so that they share one type.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

runresult cli(const std::string& args) {
  runresult r;
  // The redirection stands last, so it applies to the tool's standard error and sends it into the
  // same pipe that popen reads.
  const std::string command = quoted(ZL_CLI) + " " + args + " 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return r;
  // Reading goes on until the pipe ends, and each block is appended by its count, so zero bytes
  // and output longer than 4096 bytes arrive whole.
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // Closing waits for the shell and returns its wait status, not an exit code, hence the decoding.
  // It comes after the pipe is drained, so the tool is not cut off while still writing.
  const int w = ::pclose(p);
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  return r;
}

TEST(cliinfo, describesthesong) {
  testfolder dir;
  writefile(dir / "old.vebo", version2song());
  const runresult r = cli("info " + quoted(dir / "old.vebo"));
  EXPECT_EQ(r.status, 0) << r.out;
  // The comparison is exact, column widths included. As both streams are in the text, it also
  // shows that the tool printed no warning.
  EXPECT_EQ(r.out,
            "version       2\n"
            "tempo         130 bpm\n"
            "pattern       16 steps, beat division 4\n"
            "swing         -4\n"
            "effect        DELAY 0 (off)\n"
            "song length   2 bars\n"
            "loop region   bars 1 to 2\n"
            "instruments   2\n"
            "   1  MIDI      Grand Piano              cutoff 100  resonance 2  volume 180\n"
            "   2  DRUMKIT   Simple Drumkit           cutoff  64  resonance 5  volume  90\n"
            "patterns      2\n"
            "     1  instrument  1    1 notes\n"
            "     2  instrument  2    1 notes  filter recording\n");

  // The JSON form counts from 0 where the text counts from 1: bars 1 to 2 become start 0 and end
  // 2, the end being exclusive. An instrument's index is its catalogue row, such as 363, while a
  // pattern's instrument is a position in the list above it.
  const runresult j = cli("info --json " + quoted(dir / "old.vebo"));
  EXPECT_EQ(j.status, 0) << j.out;
  EXPECT_EQ(j.out,
            "{\"version\":2,\"tempo\":130,\"patternlength\":16,\"beatdivision\":4,\"swing\":-4,"
            "\"effect\":{\"type\":0,\"name\":\"DELAY\",\"value\":0,\"on\":false},\"songlength\":2,"
            "\"loop\":{\"start\":0,\"end\":2},\"instruments\":["
            "{\"index\":0,\"type\":0,\"category\":\"MIDI\",\"name\":\"Grand Piano\",\"cutoff\":100,"
            "\"resonance\":2,\"volume\":180},"
            "{\"index\":363,\"type\":1,\"category\":\"DRUMKIT\",\"name\":\"Simple Drumkit\",\"cutoff\":64,"
            "\"resonance\":5,\"volume\":90}],\"patterns\":["
            "{\"instrument\":0,\"notes\":1,\"filterrecording\":false},"
            "{\"instrument\":1,\"notes\":1,\"filterrecording\":true}]}\n");
}

TEST(cliconvert, writesversion3) {
  testfolder dir;
  writefile(dir / "old.vebo",
            "1,100,16,4,1,5,0,2,128,0,1,0,0,0,2,1,60,2,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,");
  const runresult r = cli("convert " + quoted(dir / "old.vebo") + " -o " + quoted(dir / "new.vebo"));
  EXPECT_EQ(r.status, 0) << r.out;
  // Against the version 1 input, three zeros appear before the tempo and a 256 after the
  // instrument's "128,0"; the rest of the fields keep their values and order.
  EXPECT_EQ(readfile(dir / "new.vebo"),
            "3,0,0,0,100,16,4,1,5,0,2,128,0,256,1,0,0,0,2,1,60,2,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,");
}

// Bad input ends with a message naming the file and a non-zero status; nothing is written.
TEST(clisong, badinputfailsclearly) {
  testfolder dir;
  writefile(dir / "text.vebo", "not a song\n");
  writefile(dir / "good.vebo", version2song());
  struct clicase {
    std::string args;
    int status;
    std::string says;
  };
  // The first two cases and the convert without a target are usage errors with status 2; the
  // others get as far as the files and end with 1. The folder "no" is not created, which makes the
  // last write fail.
  const clicase cases[] = {
      {"info", 2, "zavolirrum-cli: info: missing operand"},
      {"info a.vebo b.vebo", 2, "zavolirrum-cli: info: unexpected operand 'b.vebo'"},
      {"info " + quoted(dir / "missing.vebo"), 1, "missing.vebo: FILE NOT FOUND"},
      {"info " + quoted(dir / "text.vebo"), 1, "text.vebo: CANNOT LOAD: NOT A SONG FILE"},
      {"convert " + quoted(dir / "good.vebo"), 2, "zavolirrum-cli: convert: no FILE given (--output)"},
      {"convert " + quoted(dir / "text.vebo") + " -o " + quoted(dir / "out.vebo"), 1,
       "CANNOT LOAD: NOT A SONG FILE"},
      {"convert " + quoted(dir / "good.vebo") + " -o " + quoted(dir / "no/out.vebo"), 1,
       "CANNOT WRITE FILE: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const runresult r = cli(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  // Listing the whole folder, instead of looking for out.vebo alone, also catches a temporary file
  // left behind or a folder "no" made on the way.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"good.vebo", "text.vebo"}));
}

}  // namespace
