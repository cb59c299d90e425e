// The save keys.
#include "files/filecommands.h"
#include "gui/shortcuts/shortcuts.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "model/history/history.h"

// Saves once per press: savekeyheld blocks repeats until the key is released. Without Shift, a
// known song file goes straight to onsavevebo; otherwise savevebo runs.
void shortcuts::savekeys(KeyPoll& key) {
  if (!key.isDown(keys)) savekeyheld = false;
  if (savekeyheld || !key.isDown(keys) || !(key.isDown(keycontrol) || key.isDown(keycommand))) return;
  savekeyheld = true;
  const std::string& file = history::songfile();
  if (key.shiftheld || file.empty()) {
    control::savevebo();
  } else {
    files::onsavevebo(file);
  }
}
