// How elements look: the push button's press animation, counted in drawn frames.
#include <climits>

#include "gui/arrangement/arrangement.h"
#include "tests/gui/guifixture.h"

namespace {

class drawing : public guifixture {};

}  // namespace

TEST_F(drawing, apushbuttonliesflatforfourframes) {
  go();
  // "EXPORT..." at (598, 40), 150 x 26; nothing opens without the list module.
  const int right = 598 + 150 - 1, bottom = 40 + 26 - 1;
  // The face is drawn d pixels up and left of its black base: the base shows at the
  // bottom-right corner when d >= 1, and one pixel further in when d is 2.
  const auto lift = [&] {
    if (pixel(right - 1, bottom - 1) == colour(12)) return 2;
    return pixel(right, bottom) == colour(12) ? 1 : 0;
  };
  EXPECT_EQ(lift(), 2);
  moveto(670, 50);
  press(670, 50);
  steps(1);  // frame 1 of the animation
  std::vector<int> lifts{lift()};
  release(670, 50);
  for (int f = 2; f <= 8; f++) {
    steps(1);
    lifts.push_back(lift());
  }
  EXPECT_EQ(lifts, (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2}));
}

// Stray values (as a damaged song or a slip elsewhere could leave them) draw every tab: each
// tab's frame is drawn and differs from the last one, and drawing changes none of them (the
// address sanitizer build also watches every read).
TEST_F(drawing, everytabdrawsstrayvalueswithoutchangingthem) {
  go();
  control::key = 500;
  control::effecttype = 99;
  control::currentscale = -4;
  control::musicbox[0].instr = 77;
  control::musicbox[0].palette = 900;
  std::vector<std::uint32_t> previous;
  for (int tab = 0; tab < 6; tab++) {
    SCOPED_TRACE(tab);
    const long frames = app->framesdrawn;
    control::changetab(tab);
    steps(2);
    EXPECT_GT(app->framesdrawn, frames);
    const std::vector<std::uint32_t> frame(gfx::backbuffer.begin(), gfx::backbuffer.end());
    EXPECT_NE(frame, previous);
    previous = frame;
  }
  EXPECT_EQ(control::key, 500);
  EXPECT_EQ(control::effecttype, 99);
  EXPECT_EQ(control::currentscale, -4);
  EXPECT_EQ(control::musicbox[0].instr, 77);
  EXPECT_EQ(control::musicbox[0].palette, 900);
}

// Notes at the int limits (a pattern can still hold them; a song file's are held on
// reading) draw in the thumbnail without overflowing: a note that never ends runs to
// the thumbnail's right edge and on, one far past the pattern draws nothing.
TEST_F(drawing, thumbnailsofnotesattheintlimits) {
  go();
  struct thumbcase {
    const char* name;
    std::vector<noterecord> notes;  // pitch, length, position, reserved
    bool runstotheedge;             // the first note's bar reaches the right edge
  };
  const thumbcase cases[] = {
      {"length INT_MAX", {{60, INT_MAX, 0, 0}}, true},
      {"length INT_MAX late in the bar", {{60, INT_MAX, 15, 0}}, true},
      {"position INT_MAX", {{60, 4, INT_MAX, 0}}, false},
      {"position INT_MIN, length INT_MAX", {{60, INT_MAX, INT_MIN, 0}}, false},
      {"length INT_MIN", {{60, INT_MIN, 0, 0}}, false},
      {"pitches INT_MAX and INT_MIN", {{INT_MAX, 4, 0, 0}, {INT_MIN, 4, 4, 0}}, false},
  };
  musicphraseclass& p = control::musicbox[0];
  const int x = 100, y = 300;
  for (const thumbcase& c : cases) {
    SCOPED_TRACE(c.name);
    p.clear();
    for (const noterecord& n : c.notes) p.notes[p.numnotes++] = n;
    p.setnotespan();
    gfx::fillrect(0, 0, gfx::screenwidth, gfx::screenheight, 0);
    drawmusicbox(x, y, 0);
    if (!c.runstotheedge) continue;
    const uint32_t note = colour(gfx::familybase(p.palette) + 5);
    const int row = y + 8;  // level 7 of a pattern of one pitch
    for (int px = x + 42 + 2 * 15 * gfx::zoom / 2; px < x + gfx::patternwidth - 4; px++)
      EXPECT_EQ(pixel(px, row), note) << px;
  }
}
