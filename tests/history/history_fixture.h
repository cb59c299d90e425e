#pragma once
// The undo tests' set-up: the song-file fixture with an empty history, and the
// song compared as its saved text together with what a load derives from it.
#include <string>

#include "files/songtext.h"
#include "model/history/history.h"
#include "tests/files/songfiles_fixture.h"

class historytest : public songfiles {
 protected:
  void SetUp() override {
    songfiles::SetUp();
    history::clear();
  }
  void TearDown() override {
    history::clear();
    songfiles::TearDown();
  }
  static std::string song() { return files::makefilestring() + "\n" + statedump(); }
};
