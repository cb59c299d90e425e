#pragma once
// Main started headless: a headless window, an in-memory settings store, a clock the
// test moves by hand and no sound. Helpers press keys and click at
// logical positions, and run logic steps through the real main loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main.h"
#include "gui/toolkit/guiclass.h"
#include "model/control.h"
#include "platform/appwindow.h"
#include "platform/settings.h"
#include "render/gfx.h"
#include "render/help.h"

class appfixture : public ::testing::Test {
 protected:
  void TearDown() override {
    app.reset();
    Main::onstage = nullptr;
    guiclass::reset();  // a page left open would cover the next test's screen
    gfx::reset();
    help::reset();
    control::resetinterface();
    control::reset();
  }

  // What a headless run of the program stands on, with the given store.
  Main::platformparts headlessparts(platform::settingsstore& store) {
    Main::platformparts parts;
    parts.window = &window;
    parts.settings = &store;
    parts.clock = [this] { return now; };
    parts.sound = false;
    parts.handovers = handovers;
    parts.recoveryfolder = recoveryfolder;
    parts.welcome = welcomedialog;
    return parts;
  }

  // Starts the program; the store keeps what earlier starts wrote. An empty store is a
  // first run, whose welcome dialog would cover the screen: a test sees it only when
  // it sets welcomedialog.
  void start(const std::string& invokefile = "null") {
    app.reset();
    gfx::reset();
    help::reset();
    Main::platformparts parts = headlessparts(settings);
    parts.invokefile = invokefile;
    app = std::make_unique<Main>(parts);
  }

  // Runs n logic steps, one timer tick each, with the window's events handled first.
  void steps(int n = 1) {
    for (int i = 0; i < n; i++) {
      now += Main::_rate + 0.01;
      app->tick();
    }
  }
  // Start-up done and the forced resize of the first step behind.
  void startandsettle(const std::string& invokefile = "null") {
    start(invokefile);
    steps(8);
  }

  // Window pixels of a logical position.
  static int towindow(int p) { return (p * gfx::scalehalves(gfx::scalemode) + 1) / 2; }
  void moveto(int x, int y) { window.push(platform::windowevent::motion(towindow(x), towindow(y))); }
  void press(int x, int y) {
    window.push(platform::windowevent::buttondown(platform::mousebutton::left, towindow(x), towindow(y)));
  }
  void release(int x, int y) {
    window.push(platform::windowevent::buttonup(platform::mousebutton::left, towindow(x), towindow(y)));
  }
  // A click at (x, y) seen by one logic step, released in the next.
  void click(int x, int y) {
    moveto(x, y);
    press(x, y);
    steps(1);
    release(x, y);
    steps(1);
  }
  void keydown(int code) { window.push(platform::windowevent::keydown(code)); }
  void keyup(int code) { window.push(platform::windowevent::keyup(code)); }

  static uint32_t pixel(int x, int y) {
    return gfx::backbuffer[size_t(y) * size_t(gfx::framewidth) + size_t(x)];
  }
  static uint32_t colour(int c) { return uint32_t(gfx::colourof(c)); }

  platform::headlesswindow window;
  platform::memorysettings settings;
  platform::handoversource* handovers = nullptr;
  double now = 1000;
  bool welcomedialog = false;
  std::string recoveryfolder;  // empty: no recovery copies
  std::unique_ptr<Main> app;
};
