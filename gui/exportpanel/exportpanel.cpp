/*
 * Shows how far a background export has come and lets the user cancel it. The state belongs to
 * exportjob, so click() and draw() do nothing unless it is rendering. Both take their rectangles
 * from panel() and cancelbutton(), worked out from the screen size on each call, so the area that
 * answers a press is the one drawn.
 */
#include "gui/exportpanel/exportpanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "export/exportjob.h"
#include "gui/toolkit/hitrect.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"

namespace exportpanel {

namespace {

constexpr int width = 320, height = 48, margin = 4;
constexpr int buttonwidth = 72;

}  // namespace

bool shown() { return exportjob::state() == exportjob::phase::rendering; }

rectclass panel() {
  // Above the status line, clear of the footer's key and scale selectors at the left.
  return {gfx::screenwidth - width - margin, gfx::screenheight - height - gfx::linesize - margin, width,
          height};
}

rectclass cancelbutton() {
  const rectclass p = panel();
  return {p.x + p.w - buttonwidth - 6, p.y + 24, buttonwidth, gfx::linesize};
}

std::string timeleft(double seconds) {
  if (seconds < 0) return {};
  // Rounded to the nearest second before it is split: 59.6 becomes 60 and reads 1:00 LEFT.
  const int s = int(seconds + 0.5);
  char text[48];
  if (s >= 3600) {
    std::snprintf(text, sizeof text, "%d:%02d:%02d LEFT", s / 3600, s / 60 % 60, s % 60);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d LEFT", s / 60, s % 60);
  }
  return text;
}

bool click(KeyPoll& key) {
  // An open list, or a press already spent, goes before the panel.
  if (!shown() || !key.click || control::clicklist) return false;
  if (!inrect(panel(), control::mx, control::my)) return false;
  if (inrect(cancelbutton(), control::mx, control::my)) exportjob::cancel();
  control::clicklist = true;  // the press is spent
  key.click = false;
  return true;
}

void draw() {
  if (!shown()) return;
  const exportjob::progressinfo p = exportjob::progress();
  const rectclass b = panel();
  gfx::fillrect(b.x - 2, b.y - 2, b.w + 4, b.h + 4, 12);
  gfx::fillrect(b.x, b.y, b.w, b.h, 13);
  const int percent = std::clamp(int(p.done * 100), 0, 100);
  gfx::print(b.x + 6, b.y + 2, p.label, 0, true);
  gfx::rprint(b.x + b.w - 6, b.y + 2, std::to_string(percent) + "%  " + timeleft(p.secondsleft), 0, true);
  // The bar: the share rendered so far.
  const rectclass c = cancelbutton();
  // The bar ends 10 pixels short of the button: 320 - 72 - 6 puts the button at 242, which leaves
  // 242 - 10 - 6 = 226 pixels.
  const int barx = b.x + 6, bary = c.y + 5, barw = c.x - 10 - barx, barh = 10;
  gfx::fillrect(barx - 1, bary - 1, barw + 2, barh + 2, 14);
  gfx::fillrect(barx, bary, int(barw * std::clamp(p.done, 0.0, 1.0)), barh, 2);
  const bool over = inrect(c, control::mx, control::my);
  gfx::fillrect(c.x, c.y, c.w, c.h, over ? 16 : 12);
  gfx::print(c.x + (c.w - gfx::len("CANCEL")) / 2, c.y, "CANCEL", 0, true);
}

}  // namespace exportpanel
