#pragma once
// Shared set-up for the song-state tests: a known random source, hooks that
// record their calls, and a few builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/control.h"
#include "tests/model/controlhooks.h"

// Hands out the given numbers in turn, then 0 (catalogue row 0).
class scriptedrandom final : public randomsource {
 public:
  explicit scriptedrandom(std::vector<double> v = {}) : values(std::move(v)) {}
  double uniform() override {
    ++draws;
    return next < values.size() ? values[next++] : 0.0;
  }
  int between(int lo, int /*hi*/) override { return lo; }
  std::vector<double> values;
  std::size_t next = 0;
  int draws = 0;
};

// The value that draws catalogue row `row`.
inline double drawforrow(int row) { return (row + 0.5) / voicelistclass::catalogsize; }

// Hook calls in order, with what the song said at the moment of the call.
inline std::vector<std::string> hooklog;

class songstate : public ::testing::Test {
 protected:
  void SetUp() override {
    control::setrandomsource(&seeded);
    control::reset();
    hooklog.clear();
  }
  void TearDown() override {
    clearcontrolhooks();
    control::setrandomsource(&seeded);      // a test's own source is gone by now
    control::voicelist = voicelistclass{};  // names a test has cut come back whole
    control::reset();
    control::setrandomsource(nullptr);
  }

  // Appends patterns until n are in use, each marked by a note of pitch
  // 10 x its number and by its key, so a moved pattern can be recognised.
  static void usepatterns(int n) {
    control::numboxes = 0;
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(control::addmusicbox());
      pattern(i).addnote(0, 10 * i, 1);
      pattern(i).key = i % 12;
    }
  }
  static musicphraseclass& pattern(int i) { return control::musicbox[static_cast<std::size_t>(i)]; }
  static instrumentclass& slot(int t) { return control::instrument[static_cast<std::size_t>(t)]; }
  static int cell(int bar, int channel) {
    return control::arrange.bar[static_cast<std::size_t>(bar)].channel[static_cast<std::size_t>(channel)];
  }

  seededrandom seeded{20240601};
};
