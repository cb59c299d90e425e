/*
 * Checks a song's table of bars: placing and removing patterns, opening and deleting bars, and
 * copying and pasting the loop region. Tests that move bars first fill cells with numbers that
 * name their bar of origin, then read back the cells together with lastbar, the length of the song
 * in bars. Copy and paste form one chain: loopstart and loopend choose the bars, copy fills
 * copybuffer, and paste opens room and writes them. Several tests work around bar 999, because an
 * edit may not push a filled bar out of the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/arrangementclass.h"

namespace {

constexpr int lastindex = arrangementclass::maxbars - 1;  // bar 999

// GoogleTest builds a new fixture object for each test, so a starts in its default state without a
// SetUp.
class arrangement : public ::testing::Test {
 protected:
  // Song of n bars, bar i holding pattern i in channel 0 and pattern 100 + i in channel 7.
  void song(int n) {
    // Two channels with different numbers show that a whole bar moves: bar 2 holds 2 and 102, and
    // both must arrive together.
    for (int i = 0; i < n; ++i) {
      a.addpattern(i, 0, i);
      a.addpattern(i, 7, 100 + i);
    }
  }
  // Channel 0 of bars first..first+count-1.
  std::vector<int> column(int first, int count) const {
    // Indexes the bars directly, so first + count may not pass maxbars.
    std::vector<int> v;
    for (int i = first; i < first + count; ++i) v.push_back(a.bar[i].channel[0]);
    return v;
  }
  bool emptybars(int first, int end) const {
    for (int i = first; i < end; ++i) {
      if (!a.bar[i].isempty()) return false;
    }
    return true;
  }

  arrangementclass a;
};

using cells = std::vector<int>;

// The loop end is exclusive: a loop from 2 to 4 copies bars 2 and 3, which gives size 2 and
// pattern 2 first. clear empties the bars and resets the loop and currentbar, but keeps viewstart
// and the copy buffer, so a copied region can be pasted into a new song.
TEST_F(arrangement, startsandclearsasonebarloop) {
  EXPECT_EQ(a.lastbar, 1);
  EXPECT_EQ(a.loopstart, 0);
  EXPECT_EQ(a.loopend, 1);
  EXPECT_EQ(a.copybuffersize, 0);
  EXPECT_TRUE(emptybars(0, arrangementclass::maxbars));

  song(6);
  a.loopstart = 2;
  a.loopend = 4;
  a.copy();
  a.currentbar = 3;
  a.viewstart = 5;
  a.clear();

  EXPECT_EQ(a.lastbar, 1);
  EXPECT_EQ(a.loopstart, 0);
  EXPECT_EQ(a.loopend, 1);
  EXPECT_EQ(a.currentbar, 0);
  EXPECT_EQ(a.viewstart, 5);
  EXPECT_EQ(a.copybuffersize, 2);
  EXPECT_EQ(a.copybuffer[0].channel[0], 2);
  EXPECT_TRUE(emptybars(0, 6));
}

// Here lastbar is one past the highest bar in use and never below 1. A pattern in bar 5 gives 6;
// without it bar 2 gives 3; with no pattern left it is 1.
TEST_F(arrangement, addandremovepatterntracklastbar) {
  a.addpattern(5, 3, 2);
  EXPECT_EQ(a.lastbar, 6);
  EXPECT_EQ(a.bar[5].channel[3], 2);
  a.addpattern(2, 0, 1);
  EXPECT_EQ(a.lastbar, 6);
  a.removepattern(5, 3);
  EXPECT_EQ(a.lastbar, 3);
  a.removepattern(2, 0);
  EXPECT_EQ(a.lastbar, 1);
}

TEST_F(arrangement, removepatternatthelastbar) {
  a.addpattern(lastindex, 7, 4);
  a.addpattern(10, 0, 1);
  EXPECT_EQ(a.lastbar, 1000);
  a.removepattern(lastindex, 7);
  EXPECT_EQ(a.lastbar, 11);
}

TEST_F(arrangement, cellsoutsidethetablesareignored) {
  a.addpattern(1000, 0, 1);
  a.addpattern(-1, 0, 1);
  a.addpattern(0, 8, 1);
  a.addpattern(0, -1, 1);
  a.removepattern(1000, 0);
  a.removepattern(0, 8);
  EXPECT_EQ(a.lastbar, 1);
  EXPECT_TRUE(emptybars(0, arrangementclass::maxbars));
}

// The loop markers stay at their bar numbers while the patterns move: the loop from 1 to 3 held
// patterns 1 and 2, and afterwards holds pattern 1 and the new empty bar.
TEST_F(arrangement, insertbaropensanemptybar) {
  song(4);
  a.loopstart = 1;
  a.loopend = 3;
  a.insertbar(2);
  EXPECT_EQ(column(0, 5), (cells{0, 1, -1, 2, 3}));
  EXPECT_EQ(a.bar[3].channel[7], 102);
  EXPECT_TRUE(a.bar[2].isempty());
  EXPECT_EQ(a.lastbar, 5);
  EXPECT_EQ(a.loopstart, 1);
  EXPECT_EQ(a.loopend, 3);

  a.insertbar(50);  // past the song: it still grows by one
  EXPECT_EQ(a.lastbar, 6);
}

// Moving bar 998 to 999 still fits. Once bar 999 holds a pattern, an insert at any tested position
// is refused as a whole, so bar 998 stays empty too.
TEST_F(arrangement, insertbarnevermovesapatternpastthelastbar) {
  a.addpattern(998, 2, 7);
  a.insertbar(0);
  EXPECT_EQ(a.bar[lastindex].channel[2], 7);
  EXPECT_EQ(a.lastbar, 1000);

  a.insertbar(0);  // would push bar 999 out: refused
  a.insertbar(lastindex);
  EXPECT_EQ(a.bar[lastindex].channel[2], 7);
  EXPECT_TRUE(a.bar[998].isempty());
  EXPECT_EQ(a.lastbar, 1000);
}

// With bars 1 to 999 empty no pattern can be lost, so nothing but the cap limits the length:
// lastbar goes from 1 to 1000 in 999 inserts and the other 201 leave it there.
TEST_F(arrangement, repeatedinsertscaplastbar) {
  a.addpattern(0, 0, 3);
  for (int i = 0; i < 1200; ++i) a.insertbar(500);
  EXPECT_EQ(a.lastbar, 1000);
  EXPECT_EQ(a.bar[0].channel[0], 3);
  EXPECT_TRUE(emptybars(1, arrangementclass::maxbars));
}

TEST_F(arrangement, insertbaroutsidethetableisignored) {
  song(3);
  a.insertbar(1000);
  a.insertbar(-1);
  EXPECT_EQ(a.lastbar, 3);
  EXPECT_EQ(column(0, 3), (cells{0, 1, 2}));
}

// Deleting bar 7 of a four-bar song changes nothing. Deleting bar 0 moves the others down and must
// empty the old last bar, or pattern 3 would appear twice.
TEST_F(arrangement, deletebarmovesthelaterbarsdown) {
  song(4);
  a.loopstart = 1;
  a.loopend = 3;
  a.deletebar(7);
  EXPECT_EQ(a.lastbar, 4);
  EXPECT_EQ(column(0, 4), (cells{0, 1, 2, 3}));

  a.deletebar(0);
  EXPECT_EQ(a.lastbar, 3);
  EXPECT_EQ(column(0, 4), (cells{1, 2, 3, -1}));
  EXPECT_EQ(a.bar[2].channel[7], 103);
  EXPECT_TRUE(a.bar[3].isempty());
  EXPECT_EQ(a.loopstart, 1);
  EXPECT_EQ(a.loopend, 3);
}

// Bar 999 has no bar after it to take its content from, so it has to be emptied explicitly.
TEST_F(arrangement, deletebaronafullsong) {
  a.addpattern(lastindex, 0, 9);
  a.addpattern(0, 0, 1);
  a.deletebar(0);
  EXPECT_EQ(a.lastbar, 999);
  EXPECT_EQ(a.bar[998].channel[0], 9);
  EXPECT_TRUE(a.bar[lastindex].isempty());

  a.addpattern(lastindex, 0, 5);
  a.deletebar(lastindex);
  EXPECT_EQ(a.lastbar, 999);
  EXPECT_TRUE(a.bar[lastindex].isempty());
  a.deletebar(-1);
  EXPECT_EQ(a.lastbar, 999);
}

// Copy the loop region of a song of `bars` bars, then paste it at bar `at` into the song
// (or into a new one when `cleared`), with `patterns` patterns in the song.
TEST_F(arrangement, pastecases) {
  struct pastecase {
    const char* name;
    int bars, loopstart, loopend;
    // With cleared set, the song is emptied between copy and paste, so what lands in it can only
    // come from the copy buffer.
    bool copied, cleared;
    // Pattern numbers at or above patterns are pasted as -1.
    int at, patterns;
    int wantlastbar;
    int from;            // first bar of channel 0 checked
    cells wantcolumn;    // channel 0 from there on
    cells wantchannel7;  // channel 7 from there on, when not empty
  };
  // At the start, two bars push the old four to bars 2 to 5, so lastbar is 4 + 2 = 6. Past the
  // end, a paste at 10 ends at 12. In the last case a count of 2 keeps patterns 0 and 1 and drops
  // 2 and 100 to 102; the cleared song's one bar plus three gives 4.
  const pastecase cases[] = {
      {"at the start",
       4,
       2,
       4,
       true,
       false,
       0,
       200,
       6,
       0,
       {2, 3, 0, 1, 2, 3},
       {102, 103, 100, 101, 102, 103}},
      {"past the end extends the song",
       4,
       0,
       2,
       true,
       false,
       10,
       200,
       12,
       4,
       {-1, -1, -1, -1, -1, -1, 0, 1},
       {}},
      {"nothing copied changes nothing", 3, 0, 1, false, false, 1, 200, 3, 0, {0, 1, 2}, {100, 101, 102}},
      {"no patterns past the song's count", 3, 0, 3, true, true, 0, 2, 4, 0, {0, 1, -1}, {-1, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A whole new object is needed, because clear would keep the buffer of the case before.
    a = arrangementclass{};
    song(c.bars);
    a.loopstart = c.loopstart;
    a.loopend = c.loopend;
    if (c.copied) a.copy();
    if (c.cleared) a.clear();
    a.paste(c.at, c.patterns);
    EXPECT_EQ(a.lastbar, c.wantlastbar);
    EXPECT_EQ(column(c.from, static_cast<int>(c.wantcolumn.size())), c.wantcolumn);
    for (std::size_t i = 0; i < c.wantchannel7.size(); ++i)
      EXPECT_EQ(a.bar[static_cast<std::size_t>(c.from) + i].channel[7], c.wantchannel7[i]) << i;
  }
}

TEST_F(arrangement, copytakesatmost100bars) {
  song(150);
  a.loopstart = 10;
  a.loopend = 160;
  a.copy();
  EXPECT_EQ(a.copybuffersize, 100);
  EXPECT_EQ(a.copybuffer[0].channel[0], 10);
  EXPECT_EQ(a.copybuffer[99].channel[0], 109);
}

TEST_F(arrangement, copyclampstheloopregiontothebars) {
  struct loopcase {
    const char* name;
    int start, end, wantsize, wantfirst;
  };
  song(1000);
  // Both ends are limited to 0..1000 before the size is taken: 950 to 1200 becomes 950 to 1000, 50
  // bars, and -5 to 3 becomes 0 to 3. An empty or reversed region gives size 0.
  const loopcase cases[] = {
      {"end past the last bar", 950, 1200, 50, 950},
      {"start before bar 0", -5, 3, 3, 0},
      {"start past the end", 1500, 1600, 0, -1},
      {"reversed", 8, 4, 0, -1},
      {"one bar", 999, 1000, 1, 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stale size shows that copy writes 0 for an empty region instead of returning early.
    a.copybuffersize = 7;
    a.loopstart = c.start;
    a.loopend = c.end;
    a.copy();
    EXPECT_EQ(a.copybuffersize, c.wantsize);
    if (c.wantsize > 0) {
      EXPECT_EQ(a.copybuffer[0].channel[0], c.wantfirst);
    }
  }
}

TEST_F(arrangement, pastenearthelastbar) {
  a.addpattern(0, 0, 0);
  a.addpattern(1, 0, 1);
  a.loopstart = 0;
  a.loopend = 2;
  a.copy();

  a.paste(998, 10);  // fits exactly
  EXPECT_EQ(a.lastbar, 1000);
  EXPECT_EQ(a.bar[998].channel[0], 0);
  EXPECT_EQ(a.bar[lastindex].channel[0], 1);

  // A refused paste leaves the song as it was: no first half is written and no room is opened.
  a.paste(999, 10);  // would write bar 1000
  a.paste(500, 10);  // would push bars 998 and 999 out
  a.paste(-1, 10);
  EXPECT_TRUE(emptybars(2, 998));
  EXPECT_EQ(a.bar[lastindex].channel[0], 1);
  EXPECT_EQ(a.lastbar, 1000);
}

TEST_F(arrangement, pasteabovepatternsneartheendisallowed) {
  // Patterns in bars 990 and 997; two pasted bars at 995 push 997 to 999.
  a.addpattern(990, 1, 4);
  a.addpattern(997, 1, 5);
  a.addpattern(0, 0, 2);
  a.addpattern(1, 0, 3);
  a.loopstart = 0;
  a.loopend = 2;
  a.copy();
  // lastbar is 998 before the paste, so 998 + 2 just reaches 1000. Bar 990 lies before the
  // insertion point and does not move.
  a.paste(995, 10);
  EXPECT_EQ(a.bar[990].channel[1], 4);
  EXPECT_EQ(a.bar[999].channel[1], 5);
  EXPECT_EQ(column(995, 2), (cells{2, 3}));
  EXPECT_EQ(a.lastbar, 1000);
}

}  // namespace
