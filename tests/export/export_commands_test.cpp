// EXPORT .xm and EXPORT .mml on real files: the path they write, what they write, the
// status they show, and a failed write that leaves the old file alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "export/exportcommands.h"
#include "export/mmlsong.h"
#include "export/trackermodulexm.h"
#include "files/songcontrol.h"
#include "tests/export/exportfixture.h"
#include "tests/platform/testfolder.h"

namespace {

using namespace exporttest;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// Runs the XM and MML export commands on a small song in control and compares the files with
// output taken directly from the exporter classes. The commands get only a path, so SetUp has to
// apply the song to control first. Statuses are checked both as returned and in control::message,
// and the folder's listing shows whether a refused or failed export left anything behind.
class exportcommands : public exportbase {
 protected:
  // A song of two slots in control.
  void SetUp() override {
    exportbase::SetUp();
    songbuilder b(8, 125);
    const int s = b.slot(sinerow(), 180);
    const int k = b.slot(simplekit);
    b.place(0, 0, b.pattern(s, {{0, 60, 2}, {4, 67, 4}}));
    b.place(1, 4, b.pattern(k, {{0, 0, 1}, {4, 3, 1}}));
    files::applysong(b.song);
  }
  testfolder dir;
};

// Uses the same capture and exporter class as the expected result, so the comparison tests what
// the command puts in the file, not whether the XM format is right. `name` is passed to the module
// and has to match the file name, extension included.
std::string xmbytes(std::string_view name) {
  TrackerModuleXM m;
  m.loadFromSong(files::capturesong(), name);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(m.writeToStream(bytes), XMWriteError::none);
  return std::string(bytes.begin(), bytes.end());
}

std::string mmltext() {
  MMLSong m;
  m.loadFromSong(files::capturesong());
  std::string text;
  m.writeToStream(text);
  return text;
}

TEST_F(exportcommands, tothechosenfile) {
  // The extension is added unless the chosen name already ends in it, in upper or lower case:
  // "TUNE.XM" stays, while "tune.mml" exported as XM becomes "tune.mml.xm".
  const struct {
    files::filestatus (*run)(const std::string&);
    const char* chosen;
    const char* written;
    const char* status;
  } cases[] = {
      {&exports::onexportxm, "tune", "tune.xm", "SONG EXPORTED AS XM"},
      {&exports::onexportxm, "TUNE.XM", "TUNE.XM", "SONG EXPORTED AS XM"},
      {&exports::onexportxm, "tune.mml", "tune.mml.xm", "SONG EXPORTED AS XM"},
      {&exports::onexportmml, "tune", "tune.mml", "SONG EXPORTED AS MML"},
      {&exports::onexportmml, "Tune.Mml", "Tune.Mml", "SONG EXPORTED AS MML"},
      {&exports::onexportmml, "tune.xm", "tune.xm.mml", "SONG EXPORTED AS MML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Cleared because rows share status texts, and one left by the row before would pass.
    control::message.clear();
    const files::filestatus s = c.run(dir / c.chosen);
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.message, c.status);
    EXPECT_EQ(control::message, c.status);
    // A module is named after the file it went to.
    EXPECT_EQ(readfile(dir / c.written), c.run == &exports::onexportxm ? xmbytes(c.written) : mmltext());
  }
  // "TUNE.XM" and "tune.xm" are two files here, so the test needs a file system that tells case
  // apart. Capitals sort first.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"TUNE.XM", "Tune.Mml", "tune.mml", "tune.mml.xm",
                                                   "tune.xm", "tune.xm.mml"}));
}

// 1000 bars fit the module's 256 song positions four at a time.
TEST_F(exportcommands, alongsongexportswhole) {
  // One bar per position would need 1000 positions; four bars each need 1000 / 4 = 250.
  for (int bar = 0; bar < 1000; ++bar) control::arrange.addpattern(bar, bar % 8, 0);
  const files::filestatus s = exports::onexportxm(dir / "long");
  EXPECT_TRUE(s.ok);
  EXPECT_EQ(control::message, "SONG EXPORTED AS XM");
  const auto bytes = readfile(dir / "long.xm");
  ASSERT_TRUE(bytes);
  // The length is stored low byte first, 250 being 0xFA then 0. Without the casts, a signed char
  // would turn 0xFA into -6 and spoil the result.
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[64]) | static_cast<uint8_t>((*bytes)[65]) << 8,
            250);  // song length
}

TEST_F(exportcommands, waitforawavcapture) {
  // Set by hand to act as a capture in progress. Both commands must refuse while it is set,
  // without stopping playback or creating a file.
  control::nowexporting = true;
  control::musicplaying = true;
  for (const auto& run : {&exports::onexportxm, &exports::onexportmml}) {
    control::message.clear();
    const files::filestatus s = run(dir / "tune");
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(control::message, control::exportingmessage);
    EXPECT_TRUE(control::musicplaying);  // the capture plays on
  }
  control::nowexporting = false;
  EXPECT_TRUE(dir.names().empty());
}

TEST_F(exportcommands, intoamissingfolder) {
  for (const auto& run : {&exports::onexportxm, &exports::onexportmml}) {
    control::message.clear();
    const files::filestatus s = run(dir / "nothere/tune");
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(control::message, s.message);
    // Only the prefix is fixed here; the reason after it is left open.
    EXPECT_TRUE(control::message.starts_with("CANNOT WRITE FILE: ")) << control::message;
  }
  EXPECT_TRUE(dir.names().empty());
}

TEST_F(exportcommands, afulldiskleavestheoldfile) {
  for (const char* name : {"tune.xm", "tune.mml"}) {
    SCOPED_TRACE(name);
    const std::string old = "the file that was there";
    writefile(dir / name, old);
    // The size limit applies to a whole process, and a lowered hard limit cannot normally be
    // raised again, so a child process takes it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SIGXFSZ would kill the child at the limit; ignored, it lets the write fail with an error the
    // export can report. The child leaves through _exit, which skips the destructors and the rest
    // of the test run copied from the parent.
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{256, 256};  // less than either file
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const std::string path = dir / name;
      const files::filestatus s =
          path.ends_with(".xm") ? exports::onexportxm(path) : exports::onexportmml(path);
      ::_exit(!s.ok && control::message == "CANNOT WRITE FILE: DISK FULL" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked first, because the exit status means something only if the child was not ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the export should have failed with a full disk and said so";
    EXPECT_EQ(readfile(dir / name), old);
  }
  // Just the two old files may remain, so a partly written file under another name fails here.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"tune.mml", "tune.xm"}));
}

}  // namespace
