// guiclass::dobuttonmoveaction: what a held press near a moveable element does, by
// the element's action string: the floating window's title strip drags it (its
// right end closes it), the effect slider follows the pointer, and the piano roll's
// scroll buttons move the current pattern's view by a row per step.
#include <algorithm>
#include <string>

#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "model/songedit.h"
#include "render/gfx.h"

void guiclass::dobuttonmoveaction(int i) {
  currentbutton = button[i].action;
  const std::string a = currentbutton;
  const rectclass r = button[i].position;
  const int mx = control::mx, my = control::my;

  if (a == "window") {
    const bool titlestrip = mx >= r.x && mx < r.x + r.w && my >= r.y && my <= r.y + 22;
    if (!titlestrip || control::dragaction != 0 || windowdrag) return;
    if (mx >= r.x + r.w - 20) {
      changewindow("nothing");
      changetab(control::currenttab);
      control::clicklist = true;
    } else {
      windowdrag = true;
      windowdx = mx - r.x;
      windowdy = my - r.y;
    }
  } else if (a == "currenteffect") {
    if (mx >= r.x - 25 && mx < r.x + r.w + 20 && my >= r.y - 24 && my <= r.y + gfx::buttonheight + 24) {
      songedit::seteffectstrength(std::clamp(mx - (r.x + 5), 0, r.w));
    }
  } else if (a == "notescrollup" || a == "notescrolldown") {
    if (mx < r.x || mx >= r.x + r.w || my < r.y || my > r.y + r.h) return;
    button[i].pressed = 2;
    musicphraseclass* p = control::currentpattern();
    if (p == nullptr) return;
    if (a == "notescrollup")
      p->start = std::min(p->start + 1, control::pianorollsize - gfx::notesonscreen);
    else
      p->start = std::max(p->start - 1, 0);
  }
}
