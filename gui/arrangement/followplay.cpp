// Following the playing bar in the arrangement view, and keeping the choice.
#include "gui/arrangement/followplay.h"

#include <algorithm>
#include <string>

#include "model/control.h"
#include "platform/settings.h"
#include "render/gfx.h"

namespace {

bool following = true;  // on by default: the view is only six bars wide at 768 pixels
int seen = -1;          // the playing bar of the last step, -1 while stopped

bool insight(int viewstart, int columns, int bar) { return bar >= viewstart && bar < viewstart + columns; }

// Whole bar columns left of the pattern list, at least one.
int columns() { return std::max(1, gfx::patternmanagerx / std::max(1, gfx::patternwidth)); }

}  // namespace

namespace followplay {

bool on() { return following; }

void set(bool follow) {
  following = follow;
  seen = -1;  // switched on while playing: the view goes to the playing bar at once
  gfx::updatebackground = 5;
  if (control::settings == nullptr) return;
  platform::setint(*control::settings, platform::settingkey::followplayback, follow ? 1 : 0);
  const std::string problem = control::settings->flush();
  if (!problem.empty()) control::showmessage(problem);
}

void toggle() { set(!following); }

void read() {
  following = control::settings == nullptr ||
              platform::getint(*control::settings, platform::settingkey::followplayback, 1, 0, 1) != 0;
  seen = -1;
}

int viewfor(int viewstart, int columns, int from, int to) {
  if (insight(viewstart, columns, to)) return viewstart;
  if (from >= 0 && !insight(viewstart, columns, from)) return viewstart;  // scrolled away by hand
  return to;
}

void step() {
  if (!control::musicplaying) {
    seen = -1;
    return;
  }
  arrangementclass& a = control::arrange;
  if (following && a.currentbar != seen) {
    const int v = viewfor(a.viewstart, columns(), seen, a.currentbar);
    if (v != a.viewstart) {
      a.viewstart = std::clamp(v, 0, arrangementclass::maxbars);
      if (control::currenttab == control::MENUTAB_ARRANGEMENT) gfx::updatebackground = 5;
    }
  }
  seen = a.currentbar;
}

void reset() {
  following = true;
  seen = -1;
}

}  // namespace followplay
