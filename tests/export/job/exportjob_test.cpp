// The window's background audio export: rendered on a worker thread while this thread goes
// on, then the save dialog; a cancel or a failure at any point leaves no file. The song is a
// made-up source here (a tone), so the worker shares nothing with this thread but the job.
#include "export/exportjob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "model/control.h"
#include "platform/dialogs.h"
#include "platform/dialogservice.h"
#include "tests/export/audioread.h"
#include "tests/platform/testfolder.h"

namespace {

using exportjob::phase;
using platformtest::testfolder;

// A tone of `blocks` blocks of 1024 frames, then its end; the tail is silence. `slow` makes
// each block wait, so a test can act while it renders.
class tonesource : public audioexport::songsource {
 public:
  tonesource(int blocks, int muted, bool slow)
      : blocks_(blocks), level_(muted == 0 ? 0.5f : 0.25f), slow_(slow) {}
  void render(std::vector<float>& out) override {
    if (slow_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (int i = 0; i < 1024; ++i, ++n_) {
      const float v = n_ < 1024 * std::int64_t(blocks_) ? level_ * float(std::sin(0.05 * double(n_))) : 0.0f;
      out.push_back(v);
      out.push_back(v);
    }
  }
  std::int64_t songframes() const override {
    return n_ >= 1024 * std::int64_t(blocks_) ? 1024 * std::int64_t(blocks_) : -1;
  }
  double done() const override { return std::min(1.0, double(n_) / (1024.0 * blocks_)); }

 private:
  int blocks_;
  float level_;
  bool slow_;
  std::int64_t n_ = 0;
};

class exportjobtest : public ::testing::Test {
 protected:
  void SetUp() override {
    exportjob::reset();
    exportjob::spoolfolder = spool.path();
    platform::usedialogs(&dialogs);
    control::message.clear();
  }
  void TearDown() override {
    exportjob::reset();
    exportjob::spoolfolder.clear();
    platform::usedialogs(nullptr);
  }
  static exportjob::job tone(int blocks, bool slow = false, bool stems = false) {
    exportjob::job j;
    j.request.format = audioexport::audioformat::flac16;
    j.request.stems = stems;
    j.request.noteschannels = 0b101;
    j.make = [blocks, slow](int muted) { return std::make_unique<tonesource>(blocks, muted, slow); };
    j.title = "Export .flac File";
    j.label = "EXPORTING .FLAC";
    return j;
  }
  // Logic steps, as the main loop runs them, until the job is `want` (at most 5 s).
  static bool until(phase want) {
    for (int i = 0; i < 5000 && exportjob::state() != want; ++i) {
      platform::pumpdialogs();
      exportjob::logicstep();
      if (exportjob::state() != want) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return exportjob::state() == want;
  }

  testfolder spool, target;
  platform::scripteddialogs dialogs;
};

TEST_F(exportjobtest, rendersthenasksandplacesthefiles) {
  dialogs.answerpath(target / "tune");
  exportjob::start(tone(100, false, true));
  EXPECT_EQ(exportjob::progress().label, "EXPORTING .FLAC");
  ASSERT_TRUE(until(phase::idle));
  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_EQ(dialogs.requests()[0].title, "Export .flac File");
  EXPECT_EQ(dialogs.requests()[0].proposedname, "*.flac");
  EXPECT_EQ(control::message, "SONG EXPORTED AS FLAC, 2 STEMS");
  EXPECT_EQ(target.names(), (std::vector<std::string>{"tune-ch1.flac", "tune-ch3.flac", "tune.flac"}));
  EXPECT_EQ(spool.names(), std::vector<std::string>{});
  const audioread::decoded mix = audioread::read(target / "tune.flac");
  EXPECT_EQ(mix.frames(), 102400);
  EXPECT_EQ(audioread::read(target / "tune-ch3.flac").frames(), 102400);
}

TEST_F(exportjobtest, thisthreadgoesonwhileitrenders) {
  dialogs.answerpath(target / "tune.flac");
  exportjob::start(tone(400, true));
  // Progress rises while this thread keeps stepping; nothing is asked before the end.
  double seen = 0;
  int rises = 0;
  for (int i = 0; i < 5000 && exportjob::state() == phase::rendering; ++i) {
    exportjob::logicstep();
    const double d = exportjob::progress().done;
    if (d > seen) ++rises;
    seen = std::max(seen, d);
    if (exportjob::state() == phase::rendering) {
      EXPECT_TRUE(dialogs.requests().empty());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GT(rises, 3);
  ASSERT_TRUE(until(phase::idle));
  EXPECT_EQ(target.names(), std::vector<std::string>{"tune.flac"});
}

TEST_F(exportjobtest, acancelleavesnofile) {
  struct cancelcase {
    const char* name;
    bool duringdialog;  // cancelled while the dialog is open, not while rendering
    bool dialogcancel;  // the dialog itself is cancelled
  } cases[] = {
      {"while rendering", false, false}, {"the dialog", false, true}, {"a second export", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control::message.clear();
    if (c.dialogcancel) {
      dialogs.answercancel();
      exportjob::start(tone(50));
      ASSERT_TRUE(until(phase::idle));
      EXPECT_EQ(control::message, "");
    } else if (c.duringdialog) {
      // A new export while one renders starts over: the first one's files go.
      exportjob::start(tone(100000, true));
      exportjob::start(tone(10));
      dialogs.answerpath(target / "second.flac");
      ASSERT_TRUE(until(phase::idle));
      EXPECT_EQ(target.names(), std::vector<std::string>{"second.flac"});
      std::filesystem::remove(target / "second.flac");
    } else {
      exportjob::start(tone(100000, true));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      exportjob::cancel();
      ASSERT_TRUE(until(phase::idle));
      EXPECT_EQ(control::message, "EXPORT CANCELLED: NO FILE WRITTEN");
    }
    EXPECT_EQ(target.names(), std::vector<std::string>{});
    EXPECT_EQ(spool.names(), std::vector<std::string>{});
  }
}

TEST_F(exportjobtest, afailureshowswhyandleavesnofile) {
  exportjob::spoolfolder = spool / "missing";
  exportjob::start(tone(10));
  ASSERT_TRUE(until(phase::idle));
  EXPECT_EQ(control::message, "CANNOT WRITE FILE: FOLDER NOT FOUND");
  EXPECT_TRUE(dialogs.requests().empty());
  // A target that cannot be written: the rendered files go, the old one stays.
  exportjob::spoolfolder = spool.path();
  dialogs.answerpath(target / "none/tune.flac");
  exportjob::start(tone(10));
  ASSERT_TRUE(until(phase::idle));
  EXPECT_EQ(control::message, "CANNOT WRITE FILE: FOLDER NOT FOUND");
  EXPECT_EQ(spool.names(), std::vector<std::string>{});
}

}  // namespace
