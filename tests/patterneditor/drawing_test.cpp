// What the piano roll shows: grid, labels, octave marks, notes and their markers, the
// filter banner, the playing position and the outline under the mouse.
#include <gtest/gtest.h>

#include "gui/patterneditor/patterneditor.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

class drawing : public editorfixture {
 protected:
  // Draws the background anew with an empty text cache, so the cache then holds exactly
  // the texts of this frame.
  void redraw() {
    gfx::cachedtextindex.clear();
    gfx::cachedtext.clear();
    gfx::cachedrect.clear();
    gfx::updatebackground = 5;
    steps(1);
  }
  static bool drawn(const std::string& text, int colour, bool shadow) {
    return gfx::cachedtextindex.count(text + "_" + std::to_string(colour) +
                                      (shadow ? "_shadow" : "_noshadow")) > 0;
  }
  static int rowy(int index) { return celly(index) - 10; }
  // Every pixel of the key column left of the octave marks, on the row of `index`, has colour c.
  static bool keycolumnplain(int index, int c) {
    for (int y = rowy(index); y < rowy(index) + 20; y++)
      for (int x = 0; x < 30; x++)
        if (pixel(x, y) != colour(c)) return false;
    return true;
  }
  static constexpr int c = 100;  // pattern 0's colour family (palette 0)
};

TEST_F(drawing, gridrowsstepsandcolumns) {
  control::setboxcount(12);
  redraw();
  const int y1 = rowy(pattern().start) + 10;  // row 1
  EXPECT_EQ(pixel(300, y1), colour(c + 1));
  EXPECT_EQ(pixel(300, y1 - 20), colour(c + 0));
  EXPECT_EQ(pixel(300, y1 - 10), colour(c + 3));              // the line along the top of row 1
  EXPECT_EQ(pixel(40 + 3 * 44, y1 - 5), colour(c + 2));       // step separator 3
  EXPECT_EQ(pixel(42 + 2 * 176, y1 - 5), colour(c + 3));      // bar line 2
  EXPECT_EQ(pixel(42 + 12 * 44 + 5, y1 - 5), colour(c + 3));  // past the pattern's 12 steps
  EXPECT_EQ(pixel(20, y1 - 5), colour(4));                    // key column
  EXPECT_EQ(pixel(760, y1 - 45), colour(4));  // right-hand column, above the scroll-down button
}

TEST_F(drawing, labelsandoctavemarks) {
  redraw();  // C chromatic, view 46: rows 45.. show A ..; octave 4 begins above B (index 47)
  EXPECT_TRUE(drawn("C", 0, false));
  EXPECT_TRUE(drawn("A#", 0, false));
  EXPECT_TRUE(drawn("4", 0, true));  // the octave number
  EXPECT_EQ(pixel(35, rowy(47) + 1), colour(c + 6));
  EXPECT_EQ(pixel(500, rowy(47) + 3), colour(c + 7));
  EXPECT_EQ(pixel(35, rowy(48) + 1), colour(4));
  EXPECT_FALSE(keycolumnplain(48, 4));
}

TEST_F(drawing, rowsbeyondashortrollgetnolabel) {
  usepattern("Grand Piano", 11, control::CHORD_5TH);  // 16 rows
  pattern().start = 10;
  redraw();
  EXPECT_FALSE(keycolumnplain(15, 4));
  for (int index : {16, 17, 25}) EXPECT_TRUE(keycolumnplain(index, 4)) << index;
}

TEST_F(drawing, notesbodiesmarkersandlengths) {
  control::notelength = 4;
  paint(14, 50);                // runs 2 steps past the grid: labelled
  pattern().addnote(3, 30, 2);  // below the view
  pattern().addnote(5, 90, 1);  // above it
  redraw();
  const int y = rowy(50);
  EXPECT_EQ(pixel(42 + 14 * 44 + 10, y + 8), colour(c + 5));
  EXPECT_EQ(pixel(42 + 14 * 44 + 10, y + 17), colour(c + 4));
  EXPECT_EQ(pixel(760, y + 8), colour(c + 5));  // over the right-hand column
  EXPECT_TRUE(drawn("4", 12, false));
  const int h = gfx::screenheight;
  EXPECT_EQ(pixel(42 + 3 * 44 + 20, h - 24), colour(c + 4));
  EXPECT_EQ(pixel(42 + 3 * 44 + 20, h - 22), colour(c + 5));
  EXPECT_EQ(pixel(42 + 3 * 44, h - 27), colour(c + 5));  // tick
  EXPECT_EQ(pixel(42 + 5 * 44 + 20, 220), colour(c + 5));
  EXPECT_EQ(pixel(42 + 5 * 44 + 20, 223), colour(c + 4));

  // A shorter pattern hides the note at step 14; a note off the scale is not drawn.
  control::setboxcount(12);
  control::changescale(control::SCALE_MAJOR);
  pattern().addnote(2, 49, 1);  // C#: not in C major (written past the scale change)
  pattern().start = control::rowofpitch(48) - 1;
  redraw();
  EXPECT_EQ(pixel(42 + 14 * 44 + 10, rowy(control::rowofpitch(50)) + 8), colour(c + 3));
  EXPECT_NE(pixel(42 + 2 * 44 + 10, rowy(control::rowofpitch(48)) + 8), colour(c + 5));
  EXPECT_NE(pixel(42 + 2 * 44 + 10, rowy(control::rowofpitch(50)) + 8), colour(c + 5));
}

TEST_F(drawing, cursoroutlineandplayingposition) {
  control::notelength = 20;
  moveto(cellx(2), celly(50));
  steps(1);
  EXPECT_EQ(pixel(40 + 2 * 44, celly(50)), colour(0));
  EXPECT_TRUE(drawn("20", 0, false));
  pattern().isplayed = true;
  control::looptime = 3;
  steps(1);
  EXPECT_EQ(pixel(40 + 3 * 44 + 1, 300), colour(10));
  EXPECT_EQ(pixel(40 + 3 * 44 + 5, 300), colour(11));
}

TEST_F(drawing, filterbanner) {
  pattern().start = 0;
  keydown(40);
  redraw();
  const int y = gfx::screenheight - 40;
  EXPECT_EQ(pixel(5, y + 2), colour(12));
  EXPECT_TRUE(drawn("ADVANCED FILTER EDITING OFF", 0, false));
  click(5 * 44, y + 10);
  redraw();
  EXPECT_EQ(pixel(5, y + 2), colour(13));
  EXPECT_EQ(pixel(760, 300), colour(9));
  EXPECT_TRUE(drawn("! ADVANCED FILTER EDITING ON !", 15, false));
  keyup(40);
  steps(1);
  EXPECT_EQ(pattern().start, 0);
}

TEST_F(drawing, drumpatternsshowdrumnamesandnotesontheirdrumsrow) {
  usepattern("Grand Piano", 5, control::SCALE_MAJOR);
  control::changeinstrumentvoice(std::string_view("Simple Drumkit"));
  control::changemusicbox(0);
  pattern().addnote(4, 3, 1);
  redraw();
  const int k = patterneditor::drumkeywidth, bs = control::boxsize;
  ASSERT_EQ(patterneditor::keycolumn(), k);
  // The key column is wide enough for every name of the kit, whole ("Closed Hi-Hat").
  const drumkitclass& kit = control::drumkit[0];
  for (const std::string& name : kit.voicename) {
    EXPECT_TRUE(drawn(name, 0, true)) << name;
    EXPECT_LE(3 + gfx::len(name) + 1, k) << name;
  }
  // Nothing of a label reaches the first step: its separator is there, untouched.
  for (int i = 0; i < 8; i++)
    for (int y = rowy(i) + 2; y < rowy(i) + 20; y++) EXPECT_EQ(pixel(k, y), colour(300 + 2)) << i;
  EXPECT_EQ(pixel(k + 2 + 4 * bs + 10, rowy(3) + 8), colour(300 + 5));
  EXPECT_TRUE(keycolumnplain(8, 4));
  EXPECT_EQ(pixel(k - 1, rowy(8) + 8), colour(4));
  EXPECT_FALSE(drawn("1", 0, true));  // no octave marks
}

// A kit whose names are longer than even the wide column: each is cut from its end, as the
// catalogue cuts its names, and still reads as far as it goes.
TEST_F(drawing, longdrumnamesarecuttothecolumn) {
  usepattern("Grand Piano", 0, control::SCALE_NORMAL);
  control::changeinstrumentvoice(std::string_view("Tolvar Drumkit"));
  control::changemusicbox(0);
  redraw();
  const drumkitclass& kit = control::drumkit[1];
  int cut = 0;
  for (int i = 0; i < 12; i++) {
    const std::string& name = kit.voicename[size_t(i)];
    std::string label = name;
    while (!drawn(label, 0, true) && !label.empty()) label.pop_back();
    EXPECT_FALSE(label.empty()) << name;
    EXPECT_GE(label.size(), std::min<std::size_t>(name.size(), 10)) << name;
    EXPECT_LE(3 + gfx::len(label) + 1, patterneditor::drumkeywidth) << name;
    cut += label != name;
  }
  EXPECT_GT(cut, 0);
}

}  // namespace
