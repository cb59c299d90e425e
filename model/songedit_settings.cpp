// Song edits of the song-wide settings: tempo, swing, lengths and the global effect.
#include <algorithm>

#include "model/history/history.h"
#include "model/songedit.h"

namespace songedit {

namespace {

history::touch settings() {
  history::touch w;
  w.settings = true;
  return w;
}

void callhook(void (*hook)()) {
  // A hook that is not set is skipped, and the setting is still stored.
  if (hook != nullptr) hook();
}

}  // namespace

void settempo(int bpm) {
  history::gesture("TEMPO", settings());
  // The value is stored before the hook is called, because the hook takes no argument and has to
  // find the new tempo in control.
  control::bpm = std::clamp(bpm, control::minbpm, control::maxbpm);
  callhook(control::applytempo);
}

void setswing(int swing) {
  const history::scopededit edit("SWING", settings());
  control::swing = std::clamp(swing, control::minswing, control::maxswing);
}

void setpatternlength(int steps) {
  const history::scopededit edit("PATTERN LENGTH", settings());
  control::setboxcount(steps);
}

void setbeatdivision(int steps) {
  const history::scopededit edit("BEAT DIVISION", settings());
  // Held to at least 1, so a request for 0 steps stores 1.
  control::barcount = std::clamp(steps, 1, control::maxboxcount);
}

void seteffect(int kind) {
  // An unknown kind is refused before any history step, where the numeric settings are clamped to
  // the nearest limit instead.
  if (kind < 0 || kind >= control::numeffects) return;
  const history::scopededit edit("EFFECT", settings());
  control::effecttype = kind;
  callhook(control::applyeffect);
}

void seteffectstrength(int value) {
  history::gesture("EFFECT STRENGTH", settings());
  // A request for 200 is stored as 130, and the hook runs even when the value did not change.
  control::effectvalue = std::clamp(value, 0, 130);
  callhook(control::applyeffect);
}

}  // namespace songedit
