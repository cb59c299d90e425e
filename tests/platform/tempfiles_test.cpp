// Temporary files left by nobody: what a signal ends removes, what a dead run left is
// removed at the next start, and nothing of a live run or of another program is touched.
#include "platform/tempfiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/spoolfile.h"
#include "tests/platform/testfolder.h"

namespace {

using platformtest::testfolder;

// A process id no process has: a child that has ended and been reaped.
long deadpid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return long(child);
}

std::string tempnamefor(const std::string& base, long pid) {
  return "." + base + ".tmp" + std::to_string(pid) + "-0-123456-0";
}

TEST(tempfiles, knowsournamesandtheirmaker) {
  struct namecase {
    const char* name;
    bool ours;
    long pid;
  } cases[] = {
      {".song.wav.tmp4242-0-123-0", true, 4242},
      {".zavolirrum-export.flac.tmp7-12-9999999-15", true, 7},
      {".a.b.tmp1-2-3-4", true, 1},
      {"song.wav.tmp4242-0-123-0", false, 0},    // not hidden
      {".song.wav.tmp4242-0-123", false, 0},     // a field short
      {".song.wav.tmp4242-0-123-0x", false, 0},  // junk after
      {".song.wav.tmp-0-123-0", false, 0},       // no process id
      {".tmp4242-0-123-0", false, 0},            // no base name
      {".song.wav", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    long pid = 0;
    EXPECT_EQ(platform::istempname(c.name, pid), c.ours);
    if (c.ours) {
      EXPECT_EQ(pid, c.pid);
    }
  }
}

TEST(tempfiles, stalefilesofdeadrunsgo) {
  const testfolder dir;
  const long dead = deadpid();
  const std::string ours = tempnamefor("song.flac", long(::getpid()));
  const std::string stale = tempnamefor("song.flac", dead);
  for (const std::string& n : {ours, stale, std::string("song.flac"), std::string(".song.flac.tmp")})
    platformtest::writefile(dir / n, "x");
  const std::string folders[] = {dir.path()};
  EXPECT_EQ(platform::removestaletemps(folders), 1);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".song.flac.tmp", ours, "song.flac"}));
}

TEST(tempfiles, thejournalfindsfilesbesidetargets) {
  const testfolder dir;
  std::filesystem::create_directories(dir / "cache");
  std::filesystem::create_directories(dir / "music");
  platform::settempjournal(dir / "cache/journal");
  const long dead = deadpid();
  const std::string stale = dir / ("music/" + tempnamefor("song.wav", dead));
  const std::string notours = dir / "music/keep.wav";
  platformtest::writefile(stale, "x");
  platformtest::writefile(notours, "x");
  // A dead run's notes: one naming its file, one naming a file not of our shape.
  platformtest::writefile(dir / ("cache/journal/" + std::to_string(dead) + "-0"), stale);
  platformtest::writefile(dir / ("cache/journal/" + std::to_string(dead) + "-1"), notours);
  {
    // A live spool file of this run has a note of its own that stays.
    platform::spoolfile live;
    ASSERT_TRUE(live.create(dir / "music", "song.wav").ok());
    EXPECT_EQ(dir.names("cache/journal").size(), 3u);
    const std::string folders[] = {dir / "music"};
    EXPECT_EQ(platform::removestaletemps(folders), 1);
    EXPECT_EQ(dir.names("cache/journal").size(), 1u);
    EXPECT_EQ(dir.names("music").size(), 2u);  // keep.wav and the live file
  }
  EXPECT_EQ(dir.names("cache/journal"), std::vector<std::string>{});  // the note goes with the file
  EXPECT_EQ(dir.names("music"), std::vector<std::string>{"keep.wav"});
  platform::settempjournal("");
}

// A child writing files through spoolfile and atomicwrite's temporary file is ended by the
// signal: none of its files, or their notes, remain, and it ended as the signal ends.
TEST(tempfiles, asignalremovesthefilesbeingwritten) {
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const testfolder dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      platform::guardtempfiles(dir / "cache");
      platform::spoolfile a, b;
      const bool made = a.create(dir.path(), "one.wav").ok() && b.create(dir.path(), "two.flac").ok() &&
                        a.append(std::vector<std::uint8_t>(1000, 1)).ok();
      (void)!::write(ready[1], made ? "y" : "n", 1);
      for (;;) ::pause();
    }
    char made = 0;
    ASSERT_EQ(::read(ready[0], &made, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(made, 'y');
    EXPECT_EQ(dir.names().size(), 3u);  // cache and the two files
    EXPECT_EQ(dir.names("cache/journal").size(), 2u);
    ::kill(child, sig);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"cache"});
    EXPECT_EQ(dir.names("cache/journal"), std::vector<std::string>{});
  }
}

}  // namespace
