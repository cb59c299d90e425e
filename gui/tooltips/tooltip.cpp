// Tooltips: the rest of the pointer, counted in logic steps, and the box drawn over the frame.
#include "gui/tooltips/tooltip.h"

#include <algorithm>

#include "input/keypoll.h"
#include "model/control.h"

namespace {

constexpr int padding = 5;  // text to the box's edge, left and right
constexpr int gap = 4;      // between the control and the tip
constexpr int frame = 2;    // the black edge around the body, as the lists have
constexpr int bodycolour = 11, framecolour = 12, textcolour = 0;

struct state {
  tooltip::target under;  // what the pointer rests on
  int restx = -1, resty = -1;
  int rest = 0;          // logic steps the pointer has not moved
  bool blocked = false;  // a button was used: no tip until the pointer moves
  bool shown = false;
  rectclass box;
};
state s;

// Under the control, or above it when the screen ends first; a list row's tip beside the
// list. Always inside the screen.
rectclass place(const tooltip::target& t) {
  const int sw = gfx::screenwidth, sh = gfx::screenheight;
  const int w = gfx::len(t.text) + 2 * padding, h = gfx::linesize;
  int x = 0, y = 0;
  if (t.beside) {
    x = t.around.x - w - gap - frame;
    if (x < frame) x = t.around.x + t.around.w + gap + frame;
    y = t.around.y;
  } else {
    x = s.restx - w / 4;
    y = t.around.y + t.around.h + gap + frame;
    if (y + h + frame > sh) y = t.around.y - h - gap - frame;
  }
  x = std::clamp(x, frame, std::max(frame, sw - w - frame));
  y = std::clamp(y, frame, std::max(frame, sh - h - frame));
  return {x, y, w, h};
}

}  // namespace

namespace tooltip {

void step(const KeyPoll& key) {
  const int x = control::mx, y = control::my;
  // Where the pointer happened to be when the window opened is not a choice: tips wait
  // until it has moved.
  if (s.restx < 0) {
    s.restx = x;
    s.resty = y;
    s.blocked = true;
  }
  const bool moved = x != s.restx || y != s.resty;
  if (moved) {
    s.restx = x;
    s.resty = y;
    s.rest = 0;
    s.blocked = false;
  }
  if (key.press || key.rightpress || key.middlepress || key.mousewheel != 0) {
    s.blocked = true;
    s.shown = false;
    s.rest = 0;
    return;
  }
  target t = at(x, y);
  if (t.text != s.under.text) s.shown = false;  // moved away, or the screen changed under it
  s.under = std::move(t);
  if (s.blocked || s.under.text.empty()) {
    s.shown = false;
    return;
  }
  if (!s.shown && ++s.rest >= delaysteps) {
    s.shown = true;
    s.box = place(s.under);
  }
}

void draw() {
  if (!s.shown) return;
  const rectclass& b = s.box;
  gfx::fillrect(b.x - frame, b.y - frame, b.w + 2 * frame, b.h + 2 * frame, framecolour);
  gfx::fillrect(b.x, b.y, b.w, b.h, bodycolour);
  gfx::print(b.x + padding, b.y, s.under.text, textcolour);
}

bool shown() { return s.shown; }

const std::string& text() {
  static const std::string none;
  return s.shown ? s.under.text : none;
}

rectclass box() { return s.shown ? s.box : rectclass{}; }

void reset() { s = state{}; }

}  // namespace tooltip
