// Recovery copies: where they go, their names and rotation, which one the next
// start offers, damaged copies refused and kept, a restore as unsaved changes,
// and the writer thread.
#include "files/recovery.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/recoverywriter.h"
#include "files/songcontrol.h"
#include "files/songtext.h"
#include "tests/history/history_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the process id and the test, so test runs going on
// at the same time do not touch each other's copies.
class recovery : public historytest {
 protected:
  void SetUp() override {
    historytest::SetUp();
    folder = fs::temp_directory_path() / ("zlrecovery-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left. The folder itself is not
    // made here: a test that needs it before the first copy creates it, and another relies on it
    // being absent.
    fs::remove_all(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    historytest::TearDown();
  }
  // Binary mode keeps the bytes as they are on disk, so damaged and whole copies can be compared
  // exactly. A file that cannot be opened reads as "".
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Makes `p` look written `seconds` from now, so copies sort without waiting.
  static void age(const fs::path& p, int seconds) {
    fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
  }
  // Writes the current song as a copy and returns its path. An empty string from writerecovery
  // means success. The path is taken from the back of the list, so this depends on recoverycopies
  // giving the oldest first. `when` is the time handed in for the copy, while the file's own write
  // time is the real one until age changes it.
  fs::path write(const std::string& origin, std::time_t when) {
    EXPECT_EQ(files::writerecovery(folder, origin, files::makefilestring(), when), "");
    return files::recoverycopies(folder).back();
  }
  fs::path folder;
};

TEST_F(recovery, thefolderfollowsthestatehome) {
  const char* old = std::getenv("XDG_STATE_HOME");
  // Copied before the first setenv, which may invalidate the text getenv pointed to. Afterwards
  // `old` serves only to tell a variable that was unset from one that was empty.
  const std::string kept = old != nullptr ? old : "";
  ::setenv("XDG_STATE_HOME", "/tmp/somestate", 1);
  EXPECT_EQ(files::recoveryfolder(), fs::path("/tmp/somestate/zavolirrum/recovery"));
  ::setenv("XDG_STATE_HOME", "relative/path", 1);  // not absolute: ignored
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(files::recoveryfolder(), fs::path(home) / ".local/state/zavolirrum/recovery");
  if (old != nullptr) {
    ::setenv("XDG_STATE_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
}

TEST_F(recovery, acopyisnamedafteritssongandtimeandholdsthesong) {
  control::bpm = 133;
  const fs::path copy = write("/songs/tune.vebo", 1798243200);  // 2026-12-25 12:00 UTC
  // The prefix leaves out the last digit of the day, so the 25th and the 26th both pass and the
  // check does not hang on the time zone.
  EXPECT_TRUE(copy.filename().string().starts_with("tune.vebo-2026122")) << copy;
  EXPECT_EQ(copy.extension(), ".recovery");
  const fs::path untitled = write("", 1798243260);
  EXPECT_TRUE(untitled.filename().string().starts_with("untitled-")) << untitled;

  files::songrecord song;
  std::string origin;
  ASSERT_TRUE(files::readrecovery(copy, song, origin).ok);
  EXPECT_EQ(origin, "/songs/tune.vebo");
  EXPECT_EQ(song.bpm, 133);
  // The song has not changed since the copy was written, so makefilestring gives the same text
  // again and the file must match to the byte.
  EXPECT_EQ(read(copy), files::recoverytext("/songs/tune.vebo", files::makefilestring()));
}

TEST_F(recovery, thelastfivearekept) {
  // Each copy is aged right after it is written, before the next write does its rotation: the
  // first looks 100 seconds old, the last 93. A fresh copy is therefore newer than those before
  // it, and write gets the right path back.
  for (int i = 0; i < 8; ++i) {
    const fs::path p = write("/songs/a.vebo", 1798243200 + 60 * i);
    age(p, i - 100);  // in the order written
  }
  const auto copies = files::recoverycopies(folder);
  ASSERT_EQ(copies.size(), 5U);
  EXPECT_NE(copies.front().filename().string().find("-2026122"), std::string::npos);
  // The oldest three went; what is left are the five newest, oldest first.
  for (std::size_t i = 1; i < copies.size(); ++i)
    EXPECT_LE(fs::last_write_time(copies[i - 1]), fs::last_write_time(copies[i]));
}

TEST_F(recovery, thenewestcopyisofferedonceandnotafterasave) {
  EXPECT_FALSE(files::recoverytooffer(folder)) << "no folder, no copy";
  const fs::path song = folder / "song.vebo";
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so no late flush can undo the write
  // time set next.
  std::ofstream(song) << files::makefilestring();
  age(song, -60);
  const fs::path copy = write(song.string(), 1798243200);
  ASSERT_EQ(files::recoverytooffer(folder), copy) << "newer than its song";

  // Two write times are compared: the song now looks a minute newer than the copy, so there is
  // nothing to offer. Removing the song takes that reason away and the copy is offered again.
  age(song, 60);  // the song saved after the copy was written
  EXPECT_FALSE(files::recoverytooffer(folder));
  fs::remove(song);
  EXPECT_EQ(files::recoverytooffer(folder), copy) << "its song is gone";

  files::markanswered(copy);
  EXPECT_FALSE(files::recoverytooffer(folder)) << "answered once";
  EXPECT_TRUE(fs::exists(copy)) << "and kept";
}

TEST_F(recovery, arestoreisunsavedchangestoitssong) {
  control::bpm = 77;
  control::musicbox[0].addnote(2, 50, 3);
  const std::string text = files::makefilestring();
  const fs::path copy = write("/songs/tune.vebo", 1798243200);
  // Back to the default song with no history, so that the values found below can only come from
  // the copy.
  control::reset();
  history::clear();

  ASSERT_TRUE(files::restorerecovery(copy).ok);
  EXPECT_EQ(control::message, "SONG RESTORED");
  EXPECT_EQ(files::makefilestring(), text);
  EXPECT_EQ(history::songfile(), "/songs/tune.vebo");
  EXPECT_TRUE(history::modified());
  history::stepinfo shown;
  ASSERT_TRUE(history::undo(shown)) << "a restore is a step like any other";
  // Undo returns to the song as reset left it, at 120, not to the 77 that was restored.
  EXPECT_EQ(control::bpm, 120);
  EXPECT_TRUE(fs::exists(copy));
}

TEST_F(recovery, adamagedcopyisrefusedwithamessageandkept) {
  control::bpm = 99;
  const fs::path copy = write("/songs/tune.vebo", 1798243200);
  const std::string whole = read(copy);
  const std::string before = song();
  struct damage {
    const char* name;
    std::string text;
    const char* message;
  };
  // The header-only text has no line break after its origin line and is refused as a header. The
  // last case has that break, with an empty origin, so it gets past the header and "hello" is
  // judged as a song.
  const damage cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), "CANNOT RESTORE: FILE IS CUT SHORT"},
      {"no header", files::makefilestring(), "CANNOT RESTORE: NOT A RECOVERY COPY"},
      {"header only", "zavolirrum recovery\norigin=/a.vebo", "CANNOT RESTORE: NOT A RECOVERY COPY"},
      {"empty", "", "CANNOT RESTORE: NOT A RECOVERY COPY"},
      {"not a song", "zavolirrum recovery\norigin=\nhello", "CANNOT RESTORE: NOT A SONG FILE"},
  };
  for (const damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Overwrites the same file for each case, so name and path stay valid, and closes it before
    // the restore reads it.
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << d.text;
    const files::filestatus s = files::restorerecovery(copy);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, d.message);
    EXPECT_EQ(control::message, d.message);
    EXPECT_EQ(song(), before) << "the song stays as it was";
    EXPECT_EQ(read(copy), d.text) << "the copy stays as it was";
    // A refused restore must not leave a step behind, or undo would have an entry that changes
    // nothing.
    EXPECT_EQ(history::undosteps(), 0U);
  }
}

TEST_F(recovery, thewriterwritesoffthecallersthreadandthenewestwins) {
  files::recoverywriter writer(folder);
  // The song changes right after each submit, so what is handed over has to be the song as
  // captured at that moment. How many of the twenty reach the disk is left open; only the last,
  // 100 + 19 = 119, is required.
  for (int i = 0; i < 20; ++i) {
    control::bpm = 100 + i;
    writer.submit(files::capturesong(), "/songs/w.vebo");
  }
  // Waits for the pending write; the error and the folder are looked at only after this.
  writer.flush();
  EXPECT_EQ(writer.lasterror(), "");
  const auto copies = files::recoverycopies(folder);
  ASSERT_FALSE(copies.empty());
  EXPECT_LE(copies.size(), 5U);
  files::songrecord song;
  std::string origin;
  ASSERT_TRUE(files::readrecovery(copies.back(), song, origin).ok);
  EXPECT_EQ(song.bpm, 119) << "the last song handed over is written";
}

TEST_F(recovery, awritethatfailssayswhy) {
  fs::create_directories(folder);
  std::ofstream(folder / "blocker") << "a file where the folder should be";
  // A folder cannot be created below a regular file, whatever rights the test runs with, so the
  // failure is certain.
  files::recoverywriter writer(folder / "blocker" / "recovery");
  writer.submit(files::capturesong(), "");
  writer.flush();
  EXPECT_NE(writer.lasterror(), "");
}

}  // namespace
