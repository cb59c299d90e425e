#pragma once
// The program started headless at 768 x 560 with the toolkit in place and the file
// dialogs answered from a script. Helpers click and hold at logical positions.
#include <string>
#include <vector>

#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/toolkit/guiclass.h"
#include "gui/uistate.h"
#include "platform/dialogservice.h"
#include "tests/app/appfixture.h"

// The first element with this action (slot 0 when none).
inline const guibutton& element(const std::string& action) {
  return guiclass::button[size_t(guiclass::findbuttonbyaction(action))];
}
inline musicphraseclass& current() { return control::musicbox[size_t(control::currentbox)]; }

class guifixture : public appfixture {
 protected:
  void SetUp() override { guiclass::reset(); }
  void TearDown() override {
    platform::usedialogs(nullptr);
    appfixture::TearDown();
    guiclass::reset();
    resetlists();
  }
  void go() {
    startandsettle();
    platform::usedialogs(&dialogs);
    control::musicplaying = false;
  }
  // The button held down at (x, y) for n steps, then let go.
  void hold(int x, int y, int n) {
    moveto(x, y);
    press(x, y);
    steps(n);
    release(x, y);
    steps(1);
  }
  // Actions of the active elements, in slot order.
  static std::vector<std::string> actions() {
    std::vector<std::string> out;
    for (int i = 0; i < guiclass::numbuttons; i++)
      if (guiclass::button[i].active && !guiclass::button[i].action.empty())
        out.push_back(guiclass::button[i].action);
    return out;
  }

  platform::scripteddialogs dialogs;
};
