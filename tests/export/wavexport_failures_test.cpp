// A WAV export that cannot finish: files that cannot be written, sound that does not come.
// Each one shows why, stops the capture and playback, and leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/export/wavexportfixture.h"

namespace {

using namespace exporttest;
using platformtest::readfile;
using platformtest::writefile;

class wavexportfailure : public wavexporttest {
 protected:
  // The export ended without a file: idle, capture and playback stopped, nothing left.
  void expectnothingleft(const std::string& message) {
    EXPECT_EQ(wavexport::state(), phase::idle);
    EXPECT_EQ(control::message, message);
    EXPECT_FALSE(control::nowexporting);
    EXPECT_FALSE(control::musicplaying);
    EXPECT_EQ(control::arrange.currentbar, 0);
    EXPECT_EQ(control::looptime, 0);
    EXPECT_TRUE(recordings().empty());
  }
};

// The recording cannot even start: nothing changes but the status line.
TEST_F(wavexportfailure, norecordingfilemeansnoexport) {
  struct foldercase {
    const char* name;
    std::string folder;
    const char* message;
  } cases[] = {
      {"missing folder", dir / "missing", "CANNOT WRITE FILE: FOLDER NOT FOUND"},
      {"below a file", dir / "plain/sub", "CANNOT WRITE FILE: FOLDER NOT FOUND"},
      {"a folder nobody may write, root included", "/proc", nullptr},
  };
  writefile(dir / "plain", "x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startover();
    makesong({"2 bars"});
    control::arrange.loopstart = 1;
    control::arrange.currentbar = 1;
    control::looptime = 3;
    offlinerender r;
    wavexport::spoolfolder = c.folder;
    wavexport::exportwav();
    EXPECT_EQ(wavexport::state(), phase::idle);
    EXPECT_FALSE(control::nowexporting);
    if (c.message) {
      EXPECT_EQ(control::message, c.message);
    }
    EXPECT_TRUE(control::message.starts_with("CANNOT WRITE FILE: ")) << control::message;
    EXPECT_TRUE(control::musicplaying) << "playback goes on untouched";
    EXPECT_EQ(control::arrange.loopstart, 1);
    EXPECT_EQ(control::arrange.currentbar, 1);
    EXPECT_EQ(control::looptime, 3);
    EXPECT_TRUE(hooks.follow.empty());
  }
}

// The chosen file cannot be written: the old file there (if any) stays as it was.
TEST_F(wavexportfailure, anunwritablechoiceleavesnohalffile) {
  writefile(dir / "keep.wav", "old");
  std::filesystem::create_directory(dir / "folder.wav");
  std::filesystem::create_symlink("/dev/null", dir / "device.wav");
  struct targetcase {
    const char* name;
    std::string chosen;
    const char* message;
  } cases[] = {
      {"missing folder", dir / "nofolder/song.wav", "CANNOT WRITE FILE: FOLDER NOT FOUND"},
      {"a folder", dir / "folder.wav", "CANNOT WRITE FILE: IT IS A FOLDER"},
      {"a link to a device", dir / "device.wav", "CANNOT WRITE FILE: NOT A REGULAR FILE"},
      {"a folder nobody may write, root included", "/proc/song.wav", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string wav = exportedfile({"one bar", 1}, "unused.wav");
    startover();
    makesong({"one bar", 1});
    offlinerender r;
    platform::scripteddialogs d;
    d.answerpath(c.chosen);
    runexport(r, d);
    if (c.message) {
      EXPECT_EQ(control::message, c.message);
    }
    EXPECT_TRUE(control::message.starts_with("CANNOT WRITE FILE: ")) << control::message;
    EXPECT_NE(control::message, "SONG EXPORTED AS WAV");
    EXPECT_TRUE(recordings().empty());
    EXPECT_FALSE(std::filesystem::exists(c.chosen) && std::filesystem::is_regular_file(c.chosen));
  }
  EXPECT_EQ(readfile(dir / "keep.wav"), "old");
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"device.wav", "folder.wav", "keep.wav", "recording", "unused.wav"}));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "device.wav"));
  EXPECT_TRUE(dir.names("folder.wav").empty());
}

// The disk fills up while the song plays (a file size limit on a child process).
TEST_F(wavexportfailure, afulldiskstopsthecapture) {
  EXPECT_TRUE(platformtest::underfilesizelimit(64 * 1024, [&] {
    makesong({"2 bars"});
    offlinerender r;
    platform::scripteddialogs d;
    d.answerpath(dir / "song.wav");
    runexport(r, d);
    return control::message == "CANNOT WRITE FILE: DISK FULL" && wavexport::state() == phase::idle &&
           !control::nowexporting && !control::musicplaying && d.requests().empty() &&
           hooks.follow == std::vector<bool>{true, false};
  })) << "the capture should have stopped on a full disk";
  EXPECT_TRUE(recordings().empty());
  EXPECT_EQ(dir.names(), std::vector<std::string>{"recording"});
}

// Nothing pulls the synthesizer (no sound device, or it went away): rather than show
// "NOW EXPORTING" for ever with the transport held, the capture gives up.
TEST_F(wavexportfailure, acapturewithoutsoundgivesup) {
  makesong({"2 bars"});
  offlinerender r;
  platform::scripteddialogs d;
  wavexport::exportwav();
  play(r, d, 10);
  for (int i = 1; i < wavexport::stallsteps; ++i) wavexport::logicstep(d);
  EXPECT_EQ(wavexport::state(), phase::capturing) << "a device may stall for a while";
  wavexport::logicstep(d);
  expectnothingleft("WAV EXPORT FAILED: NO SOUND OUTPUT");
  EXPECT_TRUE(d.requests().empty());
  EXPECT_EQ(hooks.follow, (std::vector<bool>{true, false}));
}

TEST_F(wavexportfailure, withoutasynthesizernothingstarts) {
  ASSERT_EQ(control::musicsynth, nullptr);
  wavexport::exportwav();
  EXPECT_EQ(wavexport::state(), phase::idle);
  EXPECT_FALSE(control::nowexporting);
  EXPECT_EQ(control::message, "WAV EXPORT FAILED: NO SOUND OUTPUT");
  EXPECT_TRUE(recordings().empty());
}

// The interface stalls so long that the sound outruns the ring: a gap would spoil the file,
// so the capture stops and says so.
TEST_F(wavexportfailure, soundlostinastallstopsthecapture) {
  makesong({"8 bars at 60 bpm", 8, 60});  // 32 s
  offlinerender r;
  platform::scripteddialogs d;
  wavexport::exportwav();
  wavexport::logicstep(d);
  for (std::int64_t frames = 0; frames < 11 * 44100; frames += r.synthesizer().buffersize()) pull(r);
  wavexport::logicstep(d);
  expectnothingleft("WAV EXPORT FAILED: SOUND WAS LOST");
  EXPECT_TRUE(d.requests().empty());
}

}  // namespace
