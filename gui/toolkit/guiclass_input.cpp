// guiclass: the per-step hover, click and held-press pass, and window dragging.
#include <algorithm>

#include "gui/lists/lists.h"
#include "gui/toolkit/guiclass.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"
#include "render/help.h"

namespace {

constexpr int nearby = 20;  // a held press acts this far outside a moveable element

bool inbox(const rectclass& r, int grow = 0) {
  return help::inboxw(control::mx, control::my, r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow);
}

}  // namespace

void guiclass::checkinput(KeyPoll& key) {
  if (highlightflash > 0) highlightflash--;
  overwindow = false;

  // The window first: while the pointer is over it, nothing beneath reacts.
  for (int i = 0; i < numbuttons; i++) {
    guibutton& b = button[i];
    if (!b.active || !b.visable || b.action != "window") continue;
    if (inbox(b.position)) {
      b.mouseover = true;
      overwindow = true;
    }
    if (key.press && !control::clicklist && inbox(b.position, nearby)) dobuttonmoveaction(i);
  }

  // numbuttons is read afresh: an action may rebuild the table under us.
  for (int i = 0; i < numbuttons; i++) {
    guibutton& b = button[i];
    if (!b.active || !b.visable) continue;
    if (!overwindow || b.onwindow) b.mouseover = inbox(b.position);
    if (b.action == "window" && windowdrag) {
      if (key.hasreleased) {
        windowdrag = false;
      } else {
        windowmove(i, key);
      }
    } else if (!b.action.empty() && b.action != "window" && !listopen() && (!overwindow || b.onwindow)) {
      if (key.press && !control::clicklist && b.moveable && inbox(b.position, nearby)) dobuttonmoveaction(i);
      // The move action may have rebuilt the table: look at the slot again.
      if (key.click && button[i].active && button[i].mouseover) {
        dobuttonaction(i);
        key.click = false;
      }
    }
  }
  cleanup();
}

void guiclass::windowmove(int i, KeyPoll& /*key*/) {
  guibutton& frame = button[i];
  int x = control::mx - windowdx, y = control::my - windowdy;
  x = std::max(x, 0);
  y = std::max(y, 0);
  x = std::min(x, gfx::screenwidth - frame.position.w);
  y = std::min(y, gfx::screenheight - frame.position.h);
  windowddx = frame.position.x - x;
  windowddy = frame.position.y - y;
  frame.position.x = x;
  frame.position.y = y;
  windowx = x;
  windowy = y;
  for (int k = 0; k < numbuttons; k++) {
    guibutton& b = button[k];
    if (!b.active || !b.visable || !b.onwindow) continue;
    b.position.x -= windowddx;
    b.position.y -= windowddy;
  }
}
