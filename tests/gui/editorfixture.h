#pragma once
// Main started headless at 768 x 560 with the editors installed, and mouse
// gestures by logical position: drags with the left, middle and right buttons.
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/uistate.h"
#include "tests/app/appfixture.h"

class editorfixture : public appfixture {
 protected:
  void TearDown() override { appfixture::TearDown(); }
  void starton(int tab) {
    startandsettle();
    app->changetab(tab);
    steps(1);
  }
  void buttondown(platform::mousebutton b, int x, int y) {
    window.push(platform::windowevent::buttondown(b, towindow(x), towindow(y)));
  }
  void buttonup(platform::mousebutton b, int x, int y) {
    window.push(platform::windowevent::buttonup(b, towindow(x), towindow(y)));
  }
  // Left button down at (x0, y0), moved to (x1, y1) over a few steps, up there.
  void drag(int x0, int y0, int x1, int y1) {
    moveto(x0, y0);
    press(x0, y0);
    steps(1);
    moveto((x0 + x1) / 2, (y0 + y1) / 2);
    steps(1);
    moveto(x1, y1);
    steps(2);
    release(x1, y1);
    steps(1);
  }
  void clickwith(platform::mousebutton b, int x, int y) {
    moveto(x, y);
    buttondown(b, x, y);
    steps(1);
    buttonup(b, x, y);
    steps(1);
  }
  // Centre of grid cell (column, channel) and of timeline column `column` at the current zoom.
  static int cellx(int column) { return column * gfx::patternwidth + gfx::patternwidth / 2; }
  static int celly(int channel) { return 20 + 24 * channel + 12; }
  static int timelinex(int column) { return cellx(column); }
  static constexpr int timeliney = 214;
  // Centre of pattern-list slot k.
  static int slotx() { return gfx::patternmanagerx + 50; }
  static int sloty(int k) { return 24 + 24 * k + 12; }
  static int cell(int bar, int channel) { return control::arrange.bar[size_t(bar)].channel[size_t(channel)]; }
  // Centre of row `row` of an open list.
  static int rowx(const listclass& l) { return l.x + l.w / 2; }
  static int rowy(const listclass& l, int row) { return l.y + 20 * row + 10; }
};
