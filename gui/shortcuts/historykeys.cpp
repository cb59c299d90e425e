// The undo and redo keys.
#include <string>

#include "gui/shortcuts/shortcuts.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/history/history.h"
#include "render/gfx.h"

namespace {

// Brings the edit into view: its tab, and the pattern it was made in when that is
// still in use.
void show(const history::stepinfo& step, std::string_view verb) {
  if (step.tab >= 0 && step.tab != control::currenttab) control::changetab(step.tab);
  if (step.pattern >= 0 && step.pattern < control::numboxes && step.pattern != control::currentbox) {
    control::changemusicbox(step.pattern);
  }
  control::showmessage(std::string(verb) + ": " + step.label);
  gfx::updatebackground = 5;
}

}  // namespace

void shortcuts::historykeys(KeyPoll& key) {
  const bool z = key.isDown(keyz), y = key.isDown(keyy);
  if (!z && !y) historykeyheld = false;
  if (historykeyheld || !(key.isDown(keycontrol) || key.isDown(keycommand)) || (!z && !y)) return;
  historykeyheld = true;
  history::stepinfo step;
  if (z && !key.shiftheld) {
    if (history::undo(step)) {
      show(step, "UNDO");
    } else {
      control::showmessage("NOTHING TO UNDO");
    }
  } else if (history::redo(step)) {
    show(step, "REDO");
  } else {
    control::showmessage("NOTHING TO REDO");
  }
}
