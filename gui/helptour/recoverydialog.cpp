#include "gui/helptour/recoverydialog.h"

#include <filesystem>

#include "files/recovery.h"
#include "gui/helptour/helptour.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "render/gfx.h"

namespace recoverydialog {

namespace {

constexpr int white = 0, grey = 2;
constexpr int buttonwidth = 150;

std::string& offered() {
  static std::string copy;
  return copy;
}

void rebuild() {
  guiclass::changetab(control::currenttab);
  control::clicklist = true;
  gfx::updatebackground = 5;
}

}  // namespace

void offer(const std::string& copy) {
  offered() = copy;
  guiclass::changewindow(page);
  rebuild();
}

bool shown() { return guiclass::helpwindow == page; }

bool build(bool initalise) {
  const int ls = gfx::linesize;
  if (initalise) helptour::placedialog("Recovery");
  const int wx = guiclass::windowx, wy = guiclass::windowy, ww = guiclass::windowwidth;
  guiclass::addblackout();
  guiclass::addwindow(wx, wy, ww, guiclass::windowheight, guiclass::windowtext);
  guiclass::addcentertextlabel(wx, wy + 30, ww, "RESTORE THE SONG YOU WERE EDITING?", white, true);
  guiclass::addbutton(wx + ww / 3 - 75, wy + 30 + 2 * ls, buttonwidth, "YES", "recoveryyes", 0, true);
  guiclass::addbutton(wx + 2 * ww / 3 - 75, wy + 30 + 2 * ls, buttonwidth, "NO", "recoveryno", 0, true);
  const std::string name = std::filesystem::path(offered()).filename().string();
  guiclass::addcentertextlabel(wx, wy + 30 + 4 * ls, ww, "Recovery copy " + name, grey, true);
  return true;
}

void answer(bool yes) {
  const std::string copy = offered();
  guiclass::changewindow("nothing");
  if (!copy.empty()) {
    if (yes) files::restorerecovery(copy);
    files::markanswered(copy);
  }
  offered().clear();
  rebuild();
}

}  // namespace recoverydialog
