// Sound: the key column's preview starts a note on the synthesizer, and a melody painted
// with the mouse plays at its steps and pitches in the offline render of the bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/offlinerender.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

constexpr double rate = 44100;

// Frequency of the left channel over frames [from, from + n) from its rising zero crossings.
double frequency(const std::vector<float>& stereo, std::int64_t from, std::int64_t n) {
  int crossings = 0;
  std::int64_t first = -1, last = -1;
  for (std::int64_t i = from + 1; i < from + n && 2 * i < std::int64_t(stereo.size()); i++) {
    if (stereo[size_t(2 * (i - 1))] < 0 && stereo[size_t(2 * i)] >= 0) {
      if (first < 0) first = i;
      last = i;
      crossings++;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * rate / double(last - first);
}

double peak(const std::vector<float>& stereo, std::int64_t from, std::int64_t n) {
  float m = 0;
  for (std::int64_t i = from; i < from + n && 2 * i < std::int64_t(stereo.size()); i++)
    m = std::max(m, std::fabs(stereo[size_t(2 * i)]));
  return m;
}

double hz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

class sound : public editorfixture {};

TEST_F(sound, keycolumnpreviewsarowwiththepatternsvoice) {
  offlinerender render;
  control::musicplaying = false;
  usepattern("Sine Wave", 0, control::SCALE_MAJOR);  // view 26
  control::notelength = 4;
  const int index = 30;  // E3, 52
  click(20, celly(index));
  ASSERT_EQ(render.synthesizer().notecount(), 1);
  std::vector<float> out;
  render.render(8000, out);
  EXPECT_NEAR(frequency(out, 1000, 6000), hz(52), hz(52) * 0.02);
  EXPECT_EQ(control::currentnote, 52);
  EXPECT_EQ(pattern().numnotes, 0);  // the preview places nothing
}

TEST_F(sound, atapinthekeycolumnpreviews) {
  offlinerender render;
  control::musicplaying = false;
  usepattern("Sine Wave", 0, control::SCALE_MAJOR);
  moveto(20, celly(30));
  press(20, celly(30));
  release(20, celly(30));
  steps(2);
  EXPECT_EQ(render.synthesizer().notecount(), 1);
  EXPECT_EQ(control::currentnote, 52);
}

TEST_F(sound, drumpreviewplaysthekitsdrumandnothingabovethelast) {
  offlinerender render;
  control::musicplaying = false;
  usepattern("Grand Piano", 7, control::SCALE_MINOR);  // a scale the kit must ignore
  control::changeinstrumentvoice(std::string_view("Simple Drumkit"));
  control::changemusicbox(0);
  click(20, celly(2));
  EXPECT_EQ(render.synthesizer().notecount(), 1);
  EXPECT_EQ(control::currentnote, 2);
  click(20, celly(8));   // the row above the kit's last drum
  click(20, celly(-1));  // under the footer: no row
  EXPECT_EQ(render.synthesizer().notecount(), 1);
  std::vector<float> out;
  render.render(4000, out);
  EXPECT_GT(peak(out, 0, 4000), 0.01);
}

TEST_F(sound, apaintedmelodyplaysatitsstepsandpitches) {
  offlinerender render;
  usepattern("Sine Wave", 0, control::SCALE_MAJOR);  // view 26: indices 26.. on rows 1..
  control::notelength = 2;
  struct painted {
    int step, index, pitch;
  } melody[] = {{0, 28, 48}, {4, 30, 52}, {8, 32, 55}, {12, 35, 60}};  // C3 E3 G3 C4
  for (const painted& m : melody) paint(m.step, m.index);
  control::stopmusic();
  control::startmusic();
  const std::vector<float> bar = render.renderbars(1);
  const double step = rate * 15 / control::bpm;  // samples per step
  ASSERT_NEAR(double(bar.size()) / 2, 16 * step, 2);
  for (const painted& m : melody) {
    SCOPED_TRACE(m.step);
    const auto at = std::int64_t(m.step * step);
    EXPECT_NEAR(frequency(bar, at + 600, 8000), hz(m.pitch), hz(m.pitch) * 0.02);
    EXPECT_GT(peak(bar, at, std::int64_t(step)), 0.05);
    // Two steps later the note has ended and released.
    EXPECT_LT(peak(bar, at + std::int64_t(3 * step), std::int64_t(step)), 0.02);
  }
}

}  // namespace
