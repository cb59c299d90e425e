// Note selection in the pattern editor: the Shift box, moving, deleting, transposing,
// copying, cutting, pasting, duplicating and lengthening the selected notes, each one undo step.
#include <gtest/gtest.h>

#include "gui/patterneditor/noteselection.h"
#include "model/history/history.h"
#include "tests/patterneditor/editorfixture.h"

namespace {

constexpr int keyshift = KeyPoll::shiftkey, keyctrl = KeyPoll::controlkey;
constexpr int arrowup = 38, arrowdown = 40, keya = 65, keyc = 67, keyd = 68, keyv = 86, keyx = 88, keyz = 90;
constexpr int keydelete = 46, keybackspace = 8;

class selection : public editorfixture {
 protected:
  void SetUp() override {
    editorfixture::SetUp();
    history::clear();
    pattern().start = 44;  // rows 44 to 60 on screen
  }
  // Left button from the cell (step0, index0) to (step1, index1), one step per cell move.
  void dragcells(int step0, int index0, int step1, int index1, bool shift) {
    if (shift) keydown(keyshift);
    moveto(cellx(step0), celly(index0));
    press(cellx(step0), celly(index0));
    steps(1);
    moveto(cellx(step1), celly(index1));
    steps(1);
    release(cellx(step1), celly(index1));
    steps(1);
    if (shift) keyup(keyshift);
    steps(1);
  }
  // The keys pressed together for one step, then let go.
  void chord(std::initializer_list<int> codes) {
    for (int c : codes) keydown(c);
    steps(1);
    for (int c : codes) keyup(c);
    steps(1);
  }
  static std::vector<int> chosen() {
    std::vector<int> out;
    for (int i = 0; i < musicphraseclass::maxnotes; i++)
      if (noteselection::isselected(i)) out.push_back(i);
    return out;
  }
  // Notes at (step, pitch), length 1 unless given.
  void put(std::initializer_list<placed> ns) {
    for (const placed& n : ns) pattern().addnote(n.position, n.pitch, n.length);
    gfx::updatebackground = 5;
  }
};

TEST_F(selection, shiftdragselectsthenotestheboxtouchesandaplainclickclears) {
  put({{48, 3, 0}, {50, 1, 5}, {48, 1, 9}, {60, 1, 3}});
  dragcells(2, 47, 6, 51, true);  // the first note starts before the box but reaches into it
  EXPECT_EQ(chosen(), (std::vector<int>{0, 1}));
  EXPECT_EQ(notes().size(), 4u);  // drawing a box paints nothing
  // Selected notes are drawn white, the others keep their body colour.
  steps(1);
  EXPECT_EQ(pixel(cellx(5), celly(50) - 4), colour(0));
  EXPECT_NE(pixel(cellx(9), celly(48) - 4), colour(0));

  paint(12, 55);  // a click on an empty cell clears the selection and paints as before
  EXPECT_TRUE(chosen().empty());
  EXPECT_EQ(notes().back(), (placed{55, control::notelength, 12}));

  chord({keyctrl, keya});
  EXPECT_EQ(chosen().size(), 5u);
}

TEST_F(selection, draggingaselectednotemovesthewholeselectionheldinsidethepattern) {
  put({{48, 2, 2}, {50, 1, 4}, {52, 1, 8}});
  dragcells(2, 48, 4, 50, true);
  ASSERT_EQ(chosen(), (std::vector<int>{0, 1}));
  dragcells(4, 50, 6, 51, false);  // two steps right, one row up
  EXPECT_EQ(notes(), (std::vector<placed>{{49, 2, 4}, {51, 1, 6}, {52, 1, 8}}));
  EXPECT_EQ(history::undosteps(), 1u);

  // Far right and down: the latest start stops at step 15; rows stop at the roll's bottom.
  pattern().start = 0;
  put({{1, 1, 0}});
  chord({keyctrl, keya});
  dragcells(0, 1, 15, 0, false);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 4 + 15 - 8}, {50, 1, 6 + 15 - 8}, {51, 1, 15}, {0, 1, 7}}));
  chord({keyctrl, keyz});  // the drag is one step
  EXPECT_EQ(notes(), (std::vector<placed>{{49, 2, 4}, {51, 1, 6}, {52, 1, 8}, {1, 1, 0}}));
}

TEST_F(selection, deleteandbackspaceremovetheselectednotes) {
  for (int key : {keydelete, keybackspace}) {
    SCOPED_TRACE(key);
    pattern().clear();
    pattern().start = 46;
    put({{48, 1, 0}, {49, 1, 1}, {50, 1, 2}});
    dragcells(1, 49, 2, 50, true);
    chord({key});
    EXPECT_EQ(notes(), (std::vector<placed>{{48, 1, 0}}));
    EXPECT_TRUE(chosen().empty());
    EXPECT_EQ(control::message, "2 NOTES DELETED");
  }
  chord({keydelete});  // nothing selected: nothing goes
  EXPECT_EQ(notes().size(), 1u);
}

TEST_F(selection, ctrlupanddowntransposebyascalerowandwithshiftbyanoctave) {
  usepattern("Grand Piano", 0, control::SCALE_MAJOR);  // C major: 7 rows an octave
  put({{60, 1, 0}, {64, 1, 1}, {67, 1, 2}});
  struct kase {
    std::initializer_list<int> keys;
    std::vector<int> pitches;  // of the three notes after the keys
  } cases[] = {
      {{keyctrl, arrowup}, {62, 65, 69}},              // nothing selected: the whole pattern
      {{keyctrl, keyshift, arrowup}, {74, 77, 81}},    // an octave
      {{keyctrl, arrowdown}, {72, 76, 79}},            //
      {{keyctrl, keyshift, arrowdown}, {60, 64, 67}},  //
  };
  for (const kase& c : cases) {
    chord(c.keys);
    EXPECT_EQ(pattern().notes[0].pitch, c.pitches[0]);
    EXPECT_EQ(pattern().notes[1].pitch, c.pitches[1]);
    EXPECT_EQ(pattern().notes[2].pitch, c.pitches[2]);
  }
  EXPECT_EQ(history::undosteps(), 4u);
  EXPECT_EQ(pattern().start, 26);  // the arrows with Ctrl do not scroll

  // Only the selection moves; a note at the top of the roll stays put and is counted.
  pattern().addnote(3, control::pianoroll[size_t(control::pianorollsize - 1)], 1);
  pattern().start = control::pianorollsize - gfx::notesonscreen;
  noteselection::set(songedit::noteset{0b1001});
  chord({keyctrl, arrowup});
  EXPECT_EQ(pattern().notes[0].pitch, 62);
  EXPECT_EQ(pattern().notes[1].pitch, 64);
  EXPECT_EQ(pattern().notes[3].pitch, control::pianoroll[size_t(control::pianorollsize - 1)]);
  EXPECT_EQ(control::message, "1 NOTE STAYS PUT: NO ROOM ON THE ROLL");
}

TEST_F(selection, copycutandpasteintoanotherpatternatthepointersstep) {
  control::addmusicbox();
  put({{48, 2, 3}, {55, 1, 5}, {60, 1, 9}});
  dragcells(3, 48, 5, 55, true);
  moveto(cellx(10), celly(48));
  chord({keyctrl, keyc});
  EXPECT_EQ(control::message, "2 NOTES COPIED");
  EXPECT_EQ(notes().size(), 3u);

  control::changemusicbox(1);
  pattern().start = 44;
  steps(1);
  moveto(cellx(7), celly(50));
  chord({keyctrl, keyv});
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 7}, {55, 1, 9}}));
  EXPECT_EQ(chosen(), (std::vector<int>{0, 1}));  // the pasted notes are the new selection
  EXPECT_EQ(control::message, "2 NOTES PASTED");

  // Past the pattern's end a note is left out and counted.
  moveto(cellx(14), celly(50));
  chord({keyctrl, keyv});
  EXPECT_EQ(notes().back(), (placed{48, 2, 14}));
  EXPECT_EQ(control::message, "1 NOTE PASTED, 1 LEFT OUT");

  // Cut takes them away.
  control::changemusicbox(0);
  steps(1);
  chord({keyctrl, keya});
  moveto(cellx(2), celly(50));
  chord({keyctrl, keyx});
  EXPECT_TRUE(notes().empty());
  EXPECT_EQ(control::message, "3 NOTES CUT");
  chord({keyctrl, keyz});
  EXPECT_EQ(notes().size(), 3u);  // one step

  // Over the arrangement the keys copy bars as before.
  moveto(300, 100);
  chord({keyctrl, keyc});
  EXPECT_EQ(control::message, "PATTERNS COPIED");
}

TEST_F(selection, pastestopsatthe128notelimitandcountstherest) {
  for (int i = 0; i < musicphraseclass::maxnotes - 1; i++) pattern().addnote(i % 16, 60 + i / 16, 1);
  put({{48, 1, 0}});  // note 127
  noteselection::set(songedit::noteset{});
  dragcells(0, 47, 0, 48, true);
  ASSERT_EQ(chosen(), (std::vector<int>{127}));
  moveto(cellx(0), celly(48));
  chord({keyctrl, keyc});
  pattern().deletenote(0);
  pattern().deletenote(0);  // room for two
  chord({keyctrl, keyv});
  chord({keyctrl, keyv});
  chord({keyctrl, keyv});
  EXPECT_EQ(pattern().numnotes, 128);
  EXPECT_EQ(control::message, "0 NOTES PASTED, 1 LEFT OUT");
}

TEST_F(selection, ctrlDduplicatestheselectionrightafteritself) {
  put({{48, 2, 1}, {50, 1, 2}, {52, 1, 10}});
  dragcells(1, 48, 2, 50, true);
  chord({keyctrl, keyd});
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 2, 1}, {50, 1, 2}, {52, 1, 10}, {48, 2, 3}, {50, 1, 4}}));
  EXPECT_EQ(chosen(), (std::vector<int>{3, 4}));
  EXPECT_EQ(control::message, "2 NOTES DUPLICATED");
  EXPECT_EQ(control::arrange.viewstart, 0);  // D with Ctrl does not scroll
  // Again and again: the copies that would start past the end are left out.
  for (int i = 0; i < 5; i++) chord({keyctrl, keyd});
  EXPECT_EQ(notes().back(), (placed{50, 1, 14}));
  chord({keyctrl, keyd});
  EXPECT_EQ(notes().back(), (placed{48, 2, 15}));
  EXPECT_EQ(control::message, "1 NOTE DUPLICATED, 1 LEFT OUT");
}

TEST_F(selection, shiftwheeloveraselectednotechangeseveryselectedlength) {
  put({{48, 2, 1}, {50, 1, 2}, {52, 3, 10}});
  dragcells(1, 48, 2, 50, true);
  const int length = control::notelength;
  const auto wheel = [this](int step, int index, int delta) {
    moveto(cellx(step), celly(index));
    keydown(keyshift);
    window.push(platform::windowevent::wheelturn(delta));
    steps(1);
    keyup(keyshift);
    steps(1);
  };
  wheel(2, 48, 1);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 3, 1}, {50, 2, 2}, {52, 3, 10}}));
  wheel(2, 50, -1);
  wheel(2, 50, -1);
  wheel(2, 50, -1);
  EXPECT_EQ(notes(), (std::vector<placed>{{48, 1, 1}, {50, 1, 2}, {52, 3, 10}}));
  EXPECT_EQ(control::notelength, length);
  wheel(10, 52, 1);  // over a note not selected: the wheel is the note length's again
  EXPECT_EQ(pattern().notes[2].length, 3);
  EXPECT_EQ(control::notelength, length + 1);
}

}  // namespace
