// SAVE, LOAD and the open-with hand-over on real files, and the path
// operations they share with the exports.
#include "files/filecommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "files/songtext.h"
#include "tests/files/songfiles_fixture.h"
#include "tests/platform/testfolder.h"

namespace {

using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// Only a dot inside the last path part, with a name before it, starts an extension: ".vebo" is a
// bare name, and the dot in "dir.vebo/tune" belongs to the folder. The wanted extension is given
// in lower case and without its dot.
TEST(fileHasExtension, comparesthelastextensionofthenameinlowercase) {
  struct extcase {
    const char* file;
    bool want;
  };
  const extcase cases[] = {
      {"tune.vebo", true}, {"TUNE.VEBO", true},      {"/home/a/Tune.Vebo", true}, {"tune", false},
      {"tune.txt", false}, {"tune.vebo.txt", false}, {"tune.txt.vebo", true},     {"tune.", false},
      {".vebo", false},    {"dir.vebo/tune", false}, {"tune.veb", false},         {"tune.veboo", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(files::fileHasExtension(c.file, "vebo"), c.want);
  }
  EXPECT_TRUE(files::fileHasExtension("song.MID", "mid"));
}

// An extension of another kind is kept and added to, so "tune.txt" becomes "tune.txt.vebo"; one
// that matches in capitals stays as typed.
TEST(songfilepath, appendsvebounlessthenamehasit) {
  EXPECT_EQ(files::addExtensionToFile("a/tune", "wav"), "a/tune.wav");
  EXPECT_EQ(files::songfilepath("song"), "song.vebo");
  EXPECT_EQ(files::songfilepath("tune.txt"), "tune.txt.vebo");
  EXPECT_EQ(files::songfilepath("song.VEBO"), "song.VEBO");
}

class filecommands : public songfiles {
 protected:
  // A song unlike the fresh one, whose text is known.
  static std::string somesong() {
    control::bpm = 150;
    pattern(0).addnote(2, 62, 3);
    return files::makefilestring();
  }
  // GoogleTest builds a new fixture object for each test, so every test has its own folder and
  // names() can be compared with an exact list.
  testfolder dir;
};

TEST_F(filecommands, savewritesthesongandsaysso) {
  const std::string text = somesong();
  const files::filestatus s = files::onsavevebo(dir / "song");
  ASSERT_TRUE(s.ok) << s.message;
  EXPECT_EQ(readfile(dir / "song.vebo"), text);
  EXPECT_EQ(control::message, "SONG SAVED");
  EXPECT_GT(control::messagedelay, 0);

  writefile(dir / "old.VEBO", "an older song");
  ASSERT_TRUE(files::onsavevebo(dir / "old.VEBO").ok);
  EXPECT_EQ(readfile(dir / "old.VEBO"), text);
  // The exact list shows that "old.VEBO" was replaced under its own name, with no second
  // extension, and that neither save left another file behind.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"old.VEBO", "song.vebo"}));
}

// Whoever runs the program, root included.
TEST_F(filecommands, savedoesnotreplaceawriteprotectedfile) {
  const std::string old = somesong();
  writefile(dir / "song.vebo", old);
  ::chmod((dir / "song.vebo").c_str(), 0444);
  // Makes the live song differ from the file, so a save that wrote anyway would show in the
  // comparison below.
  control::bpm = 60;
  // Root may open a 0444 file for writing, and a rename over it needs only a writable folder, so
  // the refusal cannot be left to the system calls failing; the permission bits themselves have to
  // count.
  const files::filestatus s = files::onsavevebo(dir / "song.vebo");
  ::chmod((dir / "song.vebo").c_str(), 0600);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(control::message, "CANNOT WRITE FILE: NO PERMISSION");
  EXPECT_EQ(readfile(dir / "song.vebo"), old);
}

TEST_F(filecommands, failedsavekeepstheoldfileinaread_onlyfolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the full-disk case covers root";
  const std::string old = somesong();
  writefile(dir / "song.vebo", old);
  control::bpm = 60;
  ::chmod(dir.path().c_str(), 0500);
  // Mode 0500 lets files in the folder be found and read, but no name can be created, renamed or
  // removed there.
  const files::filestatus s = files::onsavevebo(dir / "song.vebo");
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(control::message, "CANNOT WRITE FILE: NO PERMISSION");
  EXPECT_EQ(readfile(dir / "song.vebo"), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});
}

// The disk fills half-way through the save (a file size limit on a child process).
TEST_F(filecommands, failedsavekeepstheoldfileonafulldisk) {
  const std::string old = somesong();
  writefile(dir / "song.vebo", old);
  // Makes the text far longer than the 4096 bytes allowed below: 10,000 notes of four fields take
  // at least 8 characters each, over 80,000 in all. The pairs n % 16 and n % 30 repeat only after
  // 240 steps, so no two notes in a pattern are alike.
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(control::addmusicbox());
    for (int n = 0; n < 100; ++n) pattern(control::numboxes - 1).addnote(n % 16, 40 + n % 30, 1);
  }
  // The save runs in a child process, whose globals the parent cannot see, so the message is
  // checked inside the lambda and only the verdict comes back. The files are shared, so they are
  // checked out here.
  EXPECT_TRUE(platformtest::underfilesizelimit(4096, [&] {
    const files::filestatus s = files::onsavevebo(dir / "song.vebo");
    return !s.ok && control::message == "CANNOT WRITE FILE: DISK FULL";
  })) << "the save should have failed with a full disk and said so";
  EXPECT_EQ(readfile(dir / "song.vebo"), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"song.vebo"});
}

TEST_F(filecommands, saveintoamissingfolderfails) {
  const files::filestatus s = files::onsavevebo(dir / "nothere/song");
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(control::message, s.message);
  EXPECT_NE(control::message, "SONG SAVED");
  EXPECT_TRUE(control::message.starts_with("CANNOT WRITE FILE: ")) << control::message;
}

TEST_F(filecommands, loadreadsthefileandrestartsplayback) {
  const std::string text = somesong();
  writefile(dir / "any.name", text);  // no extension check on this path
  control::reset();
  {
    // Declared before the load so that it can see the restart; the block ends its life, and the
    // second load below gets a new one.
    const streamingsynth playing;
    const files::filestatus s = files::invokevebo(dir / "any.name");
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(control::message, "SONG LOADED");
    EXPECT_EQ(files::makefilestring(), text);
    EXPECT_TRUE(playing.restarted());
  }
  const streamingsynth playing;
  ASSERT_TRUE(files::onloadvebo(dir / "any.name").ok);
  EXPECT_TRUE(playing.restarted());
}

// Files that are no song leave the song, and the playback, as they were.
TEST_F(filecommands, filesthatarenosongarerefused) {
  writefile(dir / "text.vebo", "hello\n");
  writefile(dir / "empty.vebo", "");
  writefile(dir / "cut.vebo", "3,0,0,0,120,16,4,1,0,0,0,128,0,256,1,");
  ::mkdir((dir / "folder.vebo").c_str(), 0700);
  {
    const int fd = ::open((dir / "huge.vebo").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length to 41 * 1048576 = 42991616 bytes without writing them. The refusal expected
    // below starts with "CANNOT READ FILE", unlike the loader's own "CANNOT LOAD" for a text that
    // is too long.
    ASSERT_EQ(::ftruncate(fd, off_t{41} << 20), 0);  // past any song, sparse
    ::close(fd);
  }
  struct filecase {
    const char* name;
    const char* message;
  };
  const filecase cases[] = {
      {"text.vebo", "CANNOT LOAD: NOT A SONG FILE"},       {"empty.vebo", "CANNOT LOAD: NOT A SONG FILE"},
      {"cut.vebo", "CANNOT LOAD: FILE IS CUT SHORT"},      {"missing.vebo", "FILE NOT FOUND"},
      {"folder.vebo", "CANNOT READ FILE: IT IS A FOLDER"}, {"huge.vebo", "CANNOT READ FILE: FILE TOO LARGE"},
  };
  // Called for its effect on the live song: with a fresh song in place, a refused load that reset
  // it could go unnoticed.
  somesong();
  const streamingsynth playing;
  const std::string before = untouched();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const files::filestatus s = files::invokevebo(dir / c.name);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(control::message, c.message);
    EXPECT_EQ(untouched(), before);
  }
  EXPECT_FALSE(playing.restarted());
}

// A song handed over before start-up ended is loaded by init, through the same loader.
TEST_F(filecommands, handedoversongloadsatstartup) {
  const std::string text = somesong();
  writefile(dir / "handed.vebo", text);
  control::reset();
  // The hooks and the path must both be in place before init runs, since init does the loading.
  // Afterwards invokefile holds the word "null", which means that no song is waiting.
  files::installfilehooks();
  control::invokefile = dir / "handed.vebo";
  control::init();
  EXPECT_EQ(control::message, "SONG LOADED");
  EXPECT_EQ(files::makefilestring(), text);
  EXPECT_EQ(control::invokefile, "null");
}

}  // namespace
