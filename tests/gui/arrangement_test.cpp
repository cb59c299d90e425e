// The arrangement editor by mouse: patterns dragged from the list and the grid,
// duplicated, removed and deleted through the delete box; the loop chosen on
// the timeline; bars inserted, deleted, copied and pasted; zoom; the end of the
// bar table.
#include <string>

#include "gui/arrangement/followplay.h"
#include "tests/gui/editorfixture.h"

namespace {

using platform::mousebutton;

class arrangement : public editorfixture {
 protected:
  // Patterns 0 .. n-1 in use; pattern 0 in bar 0 as the default song has it.
  void withpatterns(int n) {
    while (control::numboxes < n) control::addmusicbox();
  }
};

struct dropcase {
  const char* where;
  int x, y;
  bool placed;  // pattern 1 lands in bar 2, channel 3
};

TEST_F(arrangement, patternfromthelistlandswhereitisdropped) {
  const dropcase cases[] = {
      {"grid cell", cellx(2), celly(3), true},
      {"timeline", cellx(2), timeliney, false},
      {"pattern list", 700, 150, false},
      {"lower half, away from the delete box", 300, 400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    control::reset();
    starton(control::MENUTAB_ARRANGEMENT);
    withpatterns(3);
    drag(slotx(), sloty(1), c.x, c.y);
    EXPECT_EQ(control::currentbox, 1);  // taking it from the list selects it
    EXPECT_EQ(control::dragaction, 0);
    EXPECT_EQ(cell(2, 3), c.placed ? 1 : -1);
    EXPECT_EQ(control::numboxes, 3);
    EXPECT_EQ(control::arrange.lastbar, c.placed ? 3 : 1);
  }
}

TEST_F(arrangement, draggingfromthegridcopiesandreplaces) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(2);
  control::arrange.addpattern(1, 0, 1);
  drag(cellx(0), celly(0), cellx(1), celly(0));  // pattern 0 over pattern 1
  EXPECT_EQ(cell(0, 0), 0);                      // the source keeps its pattern
  EXPECT_EQ(cell(1, 0), 0);
  // A single click selects and changes nothing.
  control::arrange.addpattern(3, 5, 1);
  click(cellx(3), celly(5));
  EXPECT_EQ(control::currentbox, 1);
  EXPECT_EQ(cell(3, 5), 1);
  EXPECT_EQ(cell(3, 4), -1);
}

TEST_F(arrangement, thumbnailfollowsthemouseandshowsinthegrid) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(2);
  control::musicbox[1].palette = 3;
  control::arrange.addpattern(4, 2, 1);
  gfx::updatebackground = 5;
  steps(1);
  const int family = gfx::familybase(3);
  EXPECT_EQ(pixel(4 * 108 + 36, 20 + 24 * 2 + 20), colour(family + 1));  // the label block
  EXPECT_EQ(pixel(4 * 108 + 60, 20 + 24 * 2 + 1), colour(family));       // the frame
  // Taken from the list, it is drawn at the mouse once it has moved away.
  moveto(slotx(), sloty(1));
  press(slotx(), sloty(1));
  steps(1);
  moveto(300, 300);
  steps(2);
  EXPECT_EQ(control::dragaction, 2);
  EXPECT_EQ(pixel(300 + 36, 300 + 18), colour(family + 1));  // inside the selection outline
  EXPECT_GT(control::trashbutton, 0);                        // the delete box rises
  release(300, 300);
  steps(1);
}

TEST_F(arrangement, deleteboxdeletesandrenumbers) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(3);
  control::arrange.addpattern(1, 0, 1);
  control::arrange.addpattern(2, 0, 2);
  control::arrange.addpattern(2, 1, 1);
  drag(slotx(), sloty(1), 760, 550);
  EXPECT_EQ(control::numboxes, 2);
  EXPECT_EQ(cell(0, 0), 0);
  EXPECT_EQ(cell(1, 0), -1);  // its cells fall silent
  EXPECT_EQ(cell(2, 1), -1);
  EXPECT_EQ(cell(2, 0), 1);           // pattern 2 is now pattern 1
  EXPECT_EQ(control::currentbox, 0);  // the selection moves to the pattern before it
  // A grid drag dropped there deletes too; deleting pattern 0 leaves none selected.
  drag(cellx(0), celly(0), 760, 550);
  EXPECT_EQ(control::numboxes, 1);
  EXPECT_EQ(control::currentbox, -1);
  EXPECT_EQ(cell(2, 0), 0);
}

TEST_F(arrangement, patternlistscrollsbyitsarrows) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(6);
  click(slotx(), sloty(6));  // 6 patterns: slot 6 is empty, no arrow
  EXPECT_EQ(control::patternmanagerview, 0);
  withpatterns(9);
  click(slotx(), sloty(6));
  click(slotx(), sloty(6));
  EXPECT_EQ(control::patternmanagerview, 2);
  click(slotx(), sloty(6));
  click(slotx(), sloty(6));  // 2 + 6 < 9 no more
  EXPECT_EQ(control::patternmanagerview, 3);
  click(slotx(), sloty(0));
  EXPECT_EQ(control::patternmanagerview, 2);
  click(slotx(), sloty(3));
  EXPECT_EQ(control::currentbox, 5);
}

TEST_F(arrangement, loopchosenbydraggingthetimeline) {
  starton(control::MENUTAB_ARRANGEMENT);
  moveto(timelinex(5), timeliney);
  press(timelinex(5), timeliney);
  steps(1);
  moveto(timelinex(2), timeliney);
  steps(2);
  // While dragging, bars 2 to 5 are white on the strip; bar 1 and 6 are not.
  for (int k = 2; k <= 5; k++) EXPECT_EQ(pixel(k * 108 + 30, 209), colour(0)) << k;
  EXPECT_NE(pixel(1 * 108 + 30, 209), colour(0));
  EXPECT_NE(pixel(6 * 108 + 30, 209), colour(0));
  release(timelinex(2), timeliney);
  steps(1);
  EXPECT_EQ(control::arrange.loopstart, 2);
  EXPECT_EQ(control::arrange.loopend, 6);
  EXPECT_EQ(control::arrange.currentbar, 2);  // moved into the loop
  // A plain click on one bar loops that bar.
  steps(20);
  click(timelinex(4), timeliney);
  EXPECT_EQ(control::arrange.loopstart, 4);
  EXPECT_EQ(control::arrange.loopend, 5);
  // A double click loops from its bar to the song's end.
  control::arrange.addpattern(8, 0, 0);
  steps(20);
  click(timelinex(3), timeliney);
  click(timelinex(3), timeliney);
  EXPECT_EQ(control::arrange.loopstart, 3);
  EXPECT_EQ(control::arrange.loopend, 9);
}

TEST_F(arrangement, barsinsertedanddeletedonthetimeline) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(2);
  control::arrange.addpattern(1, 0, 1);
  control::arrange.addpattern(2, 0, 0);
  clickwith(mousebutton::middle, timelinex(1), timeliney);  // an empty bar at 1
  EXPECT_EQ(cell(1, 0), -1);
  EXPECT_EQ(cell(2, 0), 1);
  EXPECT_EQ(cell(3, 0), 0);
  EXPECT_EQ(control::arrange.lastbar, 4);
  clickwith(mousebutton::right, timelinex(2), timeliney);  // bar 2 goes, later bars move left
  EXPECT_EQ(cell(2, 0), 0);
  EXPECT_EQ(control::arrange.lastbar, 3);
  // Right-dragging across cells clears them.
  control::arrange.addpattern(0, 1, 1);
  moveto(cellx(0), celly(0));
  buttondown(mousebutton::right, cellx(0), celly(0));
  steps(1);
  moveto(cellx(0), celly(1));
  steps(1);
  buttonup(mousebutton::right, cellx(0), celly(1));
  steps(1);
  EXPECT_EQ(cell(0, 0), -1);
  EXPECT_EQ(cell(0, 1), -1);
}

TEST_F(arrangement, middleclickduplicatesandfollowsthemouse) {
  starton(control::MENUTAB_ARRANGEMENT);
  control::musicbox[0].addnote(0, 60, 4);
  moveto(cellx(0), celly(0));
  buttondown(mousebutton::middle, cellx(0), celly(0));
  steps(1);
  EXPECT_EQ(control::numboxes, 2);
  EXPECT_EQ(control::currentbox, 1);
  EXPECT_EQ(control::dragaction, 1);
  EXPECT_EQ(control::musicbox[1].numnotes, 1);
  EXPECT_EQ(control::musicbox[1].topnote, 60);  // its span recomputed
  moveto(cellx(3), celly(2));
  steps(1);
  buttonup(mousebutton::middle, cellx(3), celly(2));
  steps(1);
  EXPECT_EQ(cell(3, 2), 1);
  EXPECT_EQ(cell(0, 0), 0);
}

TEST_F(arrangement, noduplicatewithalltablefull) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(control::maxpatterns);
  control::arrange.addpattern(1, 1, 7);
  clickwith(mousebutton::middle, cellx(1), celly(1));
  EXPECT_EQ(control::numboxes, control::maxpatterns);
  EXPECT_EQ(control::dragaction, 0);
  EXPECT_EQ(control::currentbox, 0);
}

TEST_F(arrangement, addnewselectsthenewpattern) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(8);
  const rectclass add = guiclass::button[size_t(guiclass::findbuttonbyaction("addnewpattern"))].position;
  click(add.x + 20, add.y + 10);
  EXPECT_EQ(control::numboxes, 9);
  EXPECT_EQ(control::currentbox, 8);  // open in the pattern editor, as a click on it would
  EXPECT_EQ(control::patternmanagerview, 3);
  // With the table full nothing new is made and the selection stays.
  withpatterns(control::maxpatterns);
  control::changemusicbox(2);
  click(add.x + 20, add.y + 10);
  EXPECT_EQ(control::numboxes, control::maxpatterns);
  EXPECT_EQ(control::currentbox, 2);
}

TEST(followplay, theviewmovesonwhentheplayingbarleavesit) {
  struct followcase {
    const char* what;
    int viewstart, from, to, want;  // six columns in sight
  } cases[] = {
      {"in sight", 0, 4, 5, 0},
      {"leaves by the right", 0, 5, 6, 6},
      {"loop wraps back", 6, 11, 2, 2},
      {"playback begins out of sight", 10, -1, 3, 3},
      {"scrolled away by hand", 20, 7, 8, 20},
      {"playing bar comes back into a scrolled view", 20, 19, 20, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(followplay::viewfor(c.viewstart, 6, c.from, c.to), c.want);
  }
}

TEST_F(arrangement, viewfollowstheplayingbarunlessswitchedoff) {
  starton(control::MENUTAB_ARRANGEMENT);
  ASSERT_TRUE(followplay::on());  // the default
  arrangementclass& a = control::arrange;
  const auto playat = [&](int bar) {
    a.currentbar = bar;
    steps(1);
  };
  control::musicplaying = true;
  playat(3);
  EXPECT_EQ(a.viewstart, 0);
  playat(6);
  EXPECT_EQ(a.viewstart, 6);
  // Scrolled by hand while playing: the view stays where it was put.
  keydown(39);  // Right
  steps(7);
  keyup(39);
  steps(1);
  const int scrolled = a.viewstart;
  EXPECT_GT(scrolled, 6);
  playat(7);
  EXPECT_EQ(a.viewstart, scrolled);
  // Off: the playing bar may leave the view; the choice is kept in the settings.
  control::musicplaying = false;
  steps(1);
  a.viewstart = 0;
  const rectclass f = guiclass::button[size_t(guiclass::findbuttonbyaction("followplayback"))].position;
  click(f.x + f.w / 2, f.y + f.h / 2);
  EXPECT_FALSE(followplay::on());
  EXPECT_EQ(settings.get("followplayback"), "0");
  control::musicplaying = true;
  playat(9);
  EXPECT_EQ(a.viewstart, 0);
  control::musicplaying = false;
  startandsettle();
  EXPECT_FALSE(followplay::on());
  click(f.x + f.w / 2, f.y + f.h / 2);  // on the FILE tab now: no switch there
  EXPECT_FALSE(followplay::on());
  app->changetab(control::MENUTAB_ARRANGEMENT);
  steps(1);
  click(f.x + f.w / 2, f.y + f.h / 2);
  EXPECT_TRUE(followplay::on());
  EXPECT_EQ(settings.get("followplayback"), "1");
}

// The timeline numbers bars 1, 5, 9, ... (from 1, as the hovered bar's number), wherever the
// view starts.
TEST_F(arrangement, timelinenumberseveryfourthbar) {
  starton(control::MENUTAB_ARRANGEMENT);
  control::stopmusic();
  moveto(300, 400);  // no hover box on the timeline
  const auto numbered = [&](int column) {
    int white = 0;
    const int x0 = column * gfx::patternwidth + 8;
    for (int y = timeliney - 5; y < timeliney + 6; y++)
      for (int x = x0; x < x0 + 30; x++) white += pixel(x, y) == colour(0);
    return white > 0;
  };
  for (const int view : {0, 3}) {
    SCOPED_TRACE(view);
    control::arrange.viewstart = view;
    gfx::updatebackground = 5;
    steps(1);
    for (int k = 0; k < 6; k++) EXPECT_EQ(numbered(k), (view + k) % 4 == 0) << k;
  }
}

TEST_F(arrangement, copyandpastebarswiththekeys) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(3);
  control::arrange.addpattern(1, 0, 1);
  control::arrange.addpattern(2, 3, 2);
  control::arrange.loopstart = 1;
  control::arrange.loopend = 3;
  moveto(300, 100);
  keydown(17);
  keydown(67);
  steps(3);  // held: copies once
  EXPECT_EQ(control::message, "PATTERNS COPIED");
  EXPECT_EQ(control::arrange.copybuffersize, 2);
  control::messagedelay = 0;
  steps(2);
  EXPECT_EQ(control::messagedelay, 0);  // no second copy while held
  keyup(67);
  steps(1);
  // Ctrl+V off the timeline does nothing; over it pastes at the hovered bar.
  keydown(86);
  steps(1);
  EXPECT_EQ(control::arrange.lastbar, 3);
  keyup(86);
  steps(1);
  moveto(timelinex(0), timeliney);
  steps(1);
  keydown(86);
  steps(3);
  keyup(86);
  keyup(17);
  steps(1);
  EXPECT_EQ(cell(0, 0), 1);  // the copied bars 1 and 2 ...
  EXPECT_EQ(cell(1, 3), 2);
  EXPECT_EQ(cell(2, 0), 0);  // ... before the old bar 0, moved right by two
  EXPECT_EQ(cell(3, 0), 1);
  EXPECT_EQ(cell(4, 3), 2);
  EXPECT_EQ(control::arrange.lastbar, 5);
}

TEST_F(arrangement, copyofalongloopkeepsahundredbars) {
  starton(control::MENUTAB_ARRANGEMENT);
  control::arrange.addpattern(149, 0, 0);
  steps(20);
  click(timelinex(0), timeliney);
  click(timelinex(0), timeliney);  // double click: bars 0 to the end
  ASSERT_EQ(control::arrange.loopend, 150);
  keydown(17);
  keydown(67);
  steps(1);
  keyup(67);
  keyup(17);
  steps(1);
  EXPECT_EQ(control::arrange.copybuffersize, arrangementclass::copybufferbars);
}

TEST_F(arrangement, zoombywheelandshiftarrows) {
  starton(control::MENUTAB_ARRANGEMENT);
  moveto(300, 100);
  steps(1);
  window.push(platform::windowevent::wheelturn(-1));
  steps(1);
  EXPECT_EQ(gfx::zoom, 3);
  EXPECT_EQ(gfx::patternwidth, 92);
  keydown(KeyPoll::shiftkey);
  keydown(37);
  steps(5);  // every step while held, down to 1
  EXPECT_EQ(gfx::zoom, 1);
  keyup(37);
  keydown(38);
  steps(1);
  EXPECT_EQ(gfx::zoom, 2);
  keyup(38);
  keyup(KeyPoll::shiftkey);
  moveto(300, 400);  // below the panel the wheel is not the arrangement's
  steps(1);
  window.push(platform::windowevent::wheelturn(1));
  steps(1);
  EXPECT_EQ(gfx::zoom, 2);
}

TEST_F(arrangement, edgesscrolltheview) {
  starton(control::MENUTAB_ARRANGEMENT);
  moveto(gfx::patternmanagerx - 10, 100);
  steps(3);  // the right edge slides in
  EXPECT_EQ(gfx::arrangementscrollright, 12);
  press(gfx::patternmanagerx - 10, 100);
  steps(9);
  EXPECT_GE(control::arrange.viewstart, 2);
  release(gfx::patternmanagerx - 10, 100);
  steps(1);
  const int view = control::arrange.viewstart;
  steps(5);
  EXPECT_EQ(control::arrange.viewstart, view);
  // At bar 0 the left edge does not slide in.
  control::arrange.viewstart = 0;
  moveto(10, 100);
  steps(3);
  EXPECT_EQ(gfx::arrangementscrollleft, 0);
}

// The view may start at bar 1000 while the table ends at bar 999: columns past
// the table are empty and every action there is refused.
TEST_F(arrangement, columnspastthetableendtakenoaction) {
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(2);
  control::arrange.viewstart = 998;  // columns 0, 1 are bars 998, 999; 2 and on lie past the end
  control::arrange.addpattern(999, 0, 1);
  gfx::updatebackground = 5;
  steps(1);
  EXPECT_EQ(pixel(108 + 36, 20 + 20), colour(gfx::familybase(control::musicbox[1].palette) + 1));
  EXPECT_EQ(pixel(2 * 108 + 20, 20 + 20), colour(4));       // empty
  drag(slotx(), sloty(1), cellx(3), celly(0));              // a drop past the end
  clickwith(mousebutton::middle, timelinex(3), timeliney);  // an insert there
  clickwith(mousebutton::right, timelinex(4), timeliney);   // a delete there
  EXPECT_EQ(control::arrange.lastbar, 1000);
  EXPECT_EQ(cell(999, 0), 1);
  // A loop selection from bar 999 into the columns past the end stops at the table's end.
  drag(timelinex(1), timeliney, timelinex(5), timeliney);
  EXPECT_EQ(control::arrange.loopstart, 999);
  EXPECT_EQ(control::arrange.loopend, 1000);
  // And a double click on bar 999 of a full song: loop end 1000.
  steps(20);
  click(timelinex(1), timeliney);
  click(timelinex(1), timeliney);
  EXPECT_EQ(control::arrange.loopend, 1000);
  // Selections that start past the end do nothing.
  drag(timelinex(4), timeliney, timelinex(2), timeliney);
  EXPECT_LE(control::arrange.loopend, 1000);
  EXPECT_EQ(control::arrange.loopstart, 999);
  // Pasting there is refused.
  control::arrange.loopstart = 998;
  control::arrange.loopend = 1000;
  control::arrange.copy();
  moveto(timelinex(3), timeliney);
  keydown(17);
  keydown(86);
  steps(2);
  keyup(86);
  keyup(17);
  steps(1);
  EXPECT_EQ(control::arrange.lastbar, 1000);
  EXPECT_EQ(cell(999, 0), 1);
}

// Main started a second time in one run, with the hooks of the first still set: every
// part of a stage runs once, and a drag still lands.
TEST_F(arrangement, asecondstartkeepseachstageonce) {
  startandsettle();
  starton(control::MENUTAB_ARRANGEMENT);
  withpatterns(2);
  window.push(platform::windowevent::wheelturn(-1));
  moveto(300, 100);
  steps(1);
  EXPECT_EQ(gfx::zoom, 3);  // one zoom step for one wheel step
  drag(slotx(), sloty(1), cellx(1), celly(2));
  EXPECT_EQ(cell(1, 2), 1);
}

}  // namespace
