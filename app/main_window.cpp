// Main: window size, scale, full screen and the screen settings.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/main.h"
#include "gui/patterneditor/patterneditor.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "model/history/history.h"
#include "render/gfx.h"

void Main::handleResize(std::optional<std::pair<int, int>> size) {
  int w = gfx::windowwidth, h = gfx::windowheight;
  if (size) {
    // The window's real size, kept within what a frame may take.
    w = std::clamp(size->first, 1, maxwindowwidth);
    h = std::clamp(size->second, 1, maxwindowheight);
  }
  control::savescreencountdown = 30;  // saved 15 steps after the last resize
  control::minresizecountdown = 5;    // the minimum is enforced 3 steps later
  gfx::changewindowsize(w, h, control::fullscreen);
  gfx::updatelayout();
  patterneditor::updateboxsize();
  guiclass::changetab(control::currenttab);
  gfx::remakebuffers();
}

std::string Main::windowtitle(const std::string& songfile, bool modified) {
  const std::string name =
      songfile.empty() ? "untitled" : std::filesystem::path(songfile).filename().string();
  return (modified ? "*" : "") + name + " - Zavo Lirrum";
}

void Main::updatetitle() {
  const std::string t = windowtitle(history::songfile(), history::modified());
  if (t == title_) return;
  title_ = t;
  parts_.window->settitle(t);
}

void Main::updategraphicsmode() {
  parts_.window->setfullscreen(control::fullscreen);
  savescreensettings();
}

void Main::togglefullscreen() {
  control::fullscreen = !control::fullscreen;
  updategraphicsmode();
}

void Main::changescalemode(int t) {
  gfx::changescalemode(t);
  control::forceresize = true;
  control::clicklist = true;
}

void Main::loadscreensettings() {
  using namespace platform;
  settingsstore& store = *parts_.settings;
  firstrun_ = !store.has(settingkey::firstrun);
  if (firstrun_) setint(store, settingkey::firstrun, 1);
  control::fullscreen = getint(store, settingkey::fullscreen).value_or(0) != 0;
  // A first start takes the largest whole scale at which the window fits the display.
  const int firstscale = firstrun_ ? gfx::largestscalemode(defaultwidth, defaultheight) : 0;
  changescalemode(getint(store, settingkey::scalemode).value_or(firstscale));
  // A size that is not a number counts as missing; any number is held between the
  // scale mode's minimum and an 8K screen.
  const int w = getint(store, settingkey::windowwidth).value_or(gfx::towindow(defaultwidth));
  const int h = getint(store, settingkey::windowheight).value_or(gfx::towindow(defaultheight));
  gfx::changewindowsize(std::clamp(w, gfx::min_windowwidth, maxwindowwidth),
                        std::clamp(h, gfx::min_windowheight, maxwindowheight), control::fullscreen);
  const std::string problem = store.flush();
  if (!problem.empty()) std::fprintf(stderr, "zavolirrum: settings not saved: %s\n", problem.c_str());
}

void Main::savescreensettings() {
  using namespace platform;
  settingsstore& store = *parts_.settings;
  setint(store, settingkey::firstrun, 1);
  setint(store, settingkey::fullscreen, control::fullscreen ? 1 : 0);
  setint(store, settingkey::scalemode, gfx::scalemode);
  setint(store, settingkey::windowwidth, gfx::windowwidth);
  setint(store, settingkey::windowheight, gfx::windowheight);
  const std::string problem = store.flush();
  if (!problem.empty()) std::fprintf(stderr, "zavolirrum: settings not saved: %s\n", problem.c_str());
}
