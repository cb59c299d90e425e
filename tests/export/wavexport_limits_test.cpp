// How a WAV export holds its recording: on disk as it is made, a few seconds in memory,
// nothing allocated on the audio side, and no more than the format can hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/export/wavexportfixture.h"
#include "tests/synth/allocationcounter.h"

namespace {

using namespace exporttest;
using platformtest::readfile;

class wavexportlimits : public wavexporttest {};

// The recording reaches the disk step by step, so memory never holds the song.
TEST_F(wavexportlimits, therecordinggoestodiskasitismade) {
  makesong({"2 bars"});
  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "song.wav");
  wavexport::exportwav();
  std::int64_t last = 0;
  for (int i = 0; i < 40; ++i) {
    pull(r);
    wavexport::logicstep(d);
    const std::vector<std::string> names = recordings();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0][0], '.') << "hidden from file dialogs";
    EXPECT_EQ(std::filesystem::file_size(dir / ("recording/" + names[0])),
              44 + 4 * std::uint64_t(wavexport::frames()));
    EXPECT_GT(wavexport::frames(), last);
    last = wavexport::frames();
  }
  EXPECT_EQ(last, 40 * 2048);
}

// The buffer event and the step callback run inside the audio render: recording a busy
// song allocates nothing there.
TEST_F(wavexportlimits, theaudiosideallocatesnothing) {
  makesong({"4 bars", 4});
  control::swing = 4;
  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "song.wav");
  wavexport::exportwav();
  pull(r);  // warm-up
  long allocations = 0;
  int buffers = 1;
  while (wavexport::state() == phase::capturing) {
    wavexport::logicstep(d);
    {
      const allocationcounter::armed counter;
      pull(r);
      allocations += counter.count();
    }
    ++buffers;
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(buffers, 150);
  finish(r, d);
  EXPECT_EQ(control::message, "SONG EXPORTED AS WAV");
}

// The format's lengths are 32 bits: a capture stops where the file is full (4294967256
// bytes of samples; a second here), says so, stops playback, and the file still saves.
TEST_F(wavexportlimits, acapturestopsattheformatslimit) {
  EXPECT_EQ(synth::maxwavdatabytes, 4294967256u);
  const songcase song{"2 bars"};
  const std::string whole = offlinefile(song);
  startover();
  makesong(song);
  wavexport::capturelimit = 176400 + 3;  // whole frames only
  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "cut.wav");
  wavexport::exportwav();
  while (wavexport::state() == phase::capturing) {
    pull(r);
    wavexport::logicstep(d);
  }
  EXPECT_EQ(control::message, "WAV FILE FULL AT 4 GB: SONG CUT SHORT");
  EXPECT_FALSE(control::nowexporting);
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::looptime, 0);
  finish(r, d);
  EXPECT_EQ(control::message, "SONG EXPORTED AS WAV, CUT AT 4 GB");
  const std::string cut = readfile(dir / "cut.wav").value_or("");
  ASSERT_EQ(cut.size(), 44u + 176400);
  EXPECT_EQ(exporttest::le(cut, 40, 4), 176400u);
  EXPECT_EQ(exporttest::le(cut, 4, 4), 176400u + 36);
  EXPECT_EQ(firstdifference(cut.substr(44), whole.substr(44, 176400)), "same");
}

}  // namespace
