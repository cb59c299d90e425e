#pragma once
// Tooltips: when the pointer has rested 0.6 seconds on a control, a small box in the
// lists' style says what the control does and its key, where it has one. It is drawn
// over everything, inside the window, and goes when the pointer leaves the control or a
// mouse button or the wheel is used; it comes back only after the pointer has rested
// again. Interface thread only (logic steps and frames, under the audio lock).
#include <string>

#include "render/gfx.h"

class KeyPoll;

namespace tooltip {

inline constexpr int delaysteps = 18;  // logic steps of rest before a tip shows: 0.6 s at 30 a second

// What a tip says about the thing under the pointer, and where that thing lies.
struct target {
  std::string text;     // empty: nothing to say here
  rectclass around;     // the control; the tip goes under it, or above when there is no room
  bool beside = false;  // a list row: the tip goes left of the list (right when no room)
};

// The tip for the point (x, y) of the screen as it stands: the toolkit's elements (on the
// floating window only its own while the pointer is over it), the rows of the export
// lists while one is open, the menu bar's tabs and the editors' fixed controls.
target at(int x, int y);
// The text of a toolkit element's action, "" for one that has none.
std::string foraction(const std::string& action);

// Input step: counts the rest of the pointer and hides the tip on any button or wheel.
void step(const KeyPoll& key);
// Frame: the tip, when one is shown, over everything drawn before.
void draw();

bool shown();
const std::string& text();  // the tip shown, "" when none
rectclass box();            // where it is drawn (0 x 0 when none)

void reset();  // nothing shown, no rest counted (tests)

}  // namespace tooltip
