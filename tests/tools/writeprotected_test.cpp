// A file the user may not write is never replaced by a save or an export, whoever
// runs the tool: root passes the system's permission checks, so the write-protected
// target must be refused on its mode bits alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// The midi file is any small song export, made first by the tool itself.
TEST(writeprotected, everysaveandexportrefusesthefile) {
  const folder f;
  const std::string song = f.file("song.vebo", version2song());
  ASSERT_EQ(cli(f, "export-mid '" + song + "' -o '" + f.at("song.mid") + "'").status, 0);
  struct target {
    const char* command;
    const char* input;
    const char* output;
  } cases[] = {
      {"convert", "song.vebo", "ro.vebo"},   {"export-mid", "song.vebo", "ro.mid"},
      {"export-xm", "song.vebo", "ro.xm"},   {"export-mml", "song.vebo", "ro.mml"},
      {"export-wav", "song.vebo", "ro.wav"}, {"import-mid", "song.mid", "ro.vebo"},
  };
  for (const auto& c : cases) {
    for (const unsigned mode : {0444u, 0400u, 0u}) {
      SCOPED_TRACE(std::string(c.command) + " over mode " + std::to_string(mode));
      const std::string out = f.file(c.output, "keep me");
      ASSERT_EQ(::chmod(out.c_str(), mode), 0);
      const runresult r = cli(f, std::string(c.command) + " '" + f.at(c.input) + "' -o '" + out + "'");
      ::chmod(out.c_str(), 0600);
      EXPECT_NE(r.status, 0);
      EXPECT_NE((r.out + r.err).find("NO PERMISSION"), std::string::npos) << r.out << r.err;
      EXPECT_EQ(slurp(out), "keep me");
    }
  }
  // A file its owner may write is still replaced, and keeps its bits.
  const std::string owned = f.file("owned.vebo", "old");
  ASSERT_EQ(::chmod(owned.c_str(), 0200), 0);
  EXPECT_EQ(cli(f, "convert '" + song + "' -o '" + owned + "'").status, 0);
  ::chmod(owned.c_str(), 0600);
  EXPECT_EQ(slurp(owned).substr(0, 2), "3,");
}

}  // namespace
