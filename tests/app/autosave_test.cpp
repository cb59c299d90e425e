// Autosave through the real main loop: a recovery copy within 10 s of a change and
// never more often than every 2 s, none without unsaved changes, and the question
// at the next start, answered with Enter.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/recovery.h"
#include "files/recoverywriter.h"
#include "gui/helptour/recoverydialog.h"
#include "model/history/history.h"
#include "tests/app/appfixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int keyenter = 13;
constexpr int gridx = 300, gridy = 450;  // a cell of the pattern editor at 768 x 560

class autosave : public appfixture {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zlautosave-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    recoveryfolder = folder.string();
  }
  void TearDown() override {
    appfixture::TearDown();
    history::clear();
    fs::remove_all(folder);
  }
  std::size_t copies() const { return files::recoverycopies(folder).size(); }
  // Runs the loop for `ms` of the test's clock, then lets the worker finish.
  void runfor(double ms) {
    steps(static_cast<int>(ms / Main::_rate) + 1);
    waitforworker();
  }
  // The worker writes on its own thread; a fresh writer on the same folder would not
  // see its queue, so the test waits for the file instead, at most a few seconds.
  void waitforworker(std::size_t atleast = 0) {
    for (int i = 0; i < 300 && copies() < atleast; ++i) ::usleep(10000);
    ::usleep(50000);
  }
  fs::path folder;
};

TEST_F(autosave, acopyfollowsachangewithintenseconds) {
  startandsettle();
  runfor(12000);
  EXPECT_EQ(copies(), 0U) << "nothing changed, nothing to recover";
  click(gridx, gridy);
  runfor(200);
  EXPECT_EQ(copies(), 0U) << "edits may still be coming";
  steps(static_cast<int>(9800 / Main::_rate));
  waitforworker(1);
  ASSERT_EQ(copies(), 1U);
  files::songrecord song;
  std::string origin;
  ASSERT_TRUE(files::readrecovery(files::recoverycopies(folder).back(), song, origin).ok);
  EXPECT_EQ(song.patterns.at(0).notes.size(), 1U);
}

TEST_F(autosave, alongdragiscopiednomoreoftenthaneverytwoseconds) {
  startandsettle();
  moveto(60, gridy);
  press(60, gridy);
  // A drag across the grid, one step column every few steps, for 12 s: copies come
  // while it goes on, at most one per 2 s.
  for (int i = 0; i < 360; ++i) {
    moveto(60 + (i / 12) * 20, gridy - (i % 12) * 20);
    steps(1);
  }
  release(60, gridy);
  steps(1);
  waitforworker(1);
  EXPECT_GE(copies(), 1U);
  EXPECT_LE(copies(), 5U);  // 12 s of drag: at most 6 copies, the last 5 kept
}

TEST_F(autosave, thenextstartasksandenterrestores) {
  startandsettle();
  click(gridx, gridy);
  click(gridx + 40, gridy);
  runfor(10000);
  ASSERT_EQ(copies(), 1U);
  app.reset();  // the program ends without saving
  history::clear();
  control::reset();

  startandsettle();
  ASSERT_TRUE(recoverydialog::shown());
  EXPECT_EQ(control::musicbox[0].numnotes, 0);
  keydown(keyenter);
  steps(1);
  keyup(keyenter);
  steps(2);
  EXPECT_FALSE(recoverydialog::shown());
  EXPECT_EQ(control::musicbox[0].numnotes, 2);
  EXPECT_EQ(control::message, "SONG RESTORED");
  EXPECT_EQ(window.title(), "*untitled - Zavo Lirrum");
  EXPECT_EQ(copies(), 1U) << "the copy stays";

  // Ended again with the restored song unsaved: a newer copy, asked about again.
  app.reset();
  history::clear();
  startandsettle();
  waitforworker(2);
  ASSERT_TRUE(recoverydialog::shown());
  recoverydialog::answer(false);
  EXPECT_FALSE(recoverydialog::shown());
  EXPECT_EQ(control::musicbox[0].numnotes, 0) << "NO leaves the song as it is";
  app.reset();
  history::clear();
  startandsettle();
  EXPECT_FALSE(recoverydialog::shown()) << "answered once, asked once";
  EXPECT_EQ(copies(), 2U) << "no copy is deleted by an answer";
}

}  // namespace
