#pragma once
// The program started headless with pattern 0 in the editor, and helpers that aim the
// mouse at a step and a roll index of the piano roll (768 x 560: 44-pixel steps, 18 rows).
#include <ostream>
#include <string>
#include <vector>

#include "gui/patterneditor/patterneditor.h"
#include "model/control.h"
#include "tests/app/appfixture.h"

// A note as the tests compare it.
struct placednote {
  int pitch, length, position;
  bool operator==(const placednote&) const = default;
};
inline void PrintTo(const placednote& p, std::ostream* os) {
  *os << "(pitch " << p.pitch << ", length " << p.length << ", step " << p.position << ")";
}

class editorfixture : public appfixture {
 protected:
  void SetUp() override { startandsettle(); }

  static musicphraseclass& pattern() { return control::musicbox[size_t(control::currentbox)]; }
  // Pixel at the middle of the cell of `step` on the visible row showing roll index `index`.
  // A kit pattern's key column is wider and its steps narrower.
  static int cellx(int step) {
    patterneditor::updateboxsize();
    return patterneditor::keycolumn() + step * control::boxsize + control::boxsize / 2;
  }
  static int celly(int index) { return gfx::screenheight - 20 - 20 * (index - pattern().start + 1) + 10; }

  // A left (or right) press held over the cell for one step, then released.
  void paint(int step, int index) { click(cellx(step), celly(index)); }
  void erase(int step, int index) {
    moveto(cellx(step), celly(index));
    window.push(platform::windowevent::buttondown(platform::mousebutton::right, cellx(step), celly(index)));
    steps(1);
    window.push(platform::windowevent::buttonup(platform::mousebutton::right, cellx(step), celly(index)));
    steps(1);
  }
  // Pattern 0 played by the catalogue voice `voice`, in key `key` and scale `scale`, reselected.
  void usepattern(const std::string& voice, int key, int scale) {
    control::currentinstrument = 0;
    control::changeinstrumentvoice(std::string_view(voice));
    control::changemusicbox(0);
    control::changescale(scale);
    control::changekey(key);
    gfx::updatebackground = 5;
    steps(1);
  }

  using placed = placednote;
  static std::vector<placed> notes() {
    std::vector<placed> out;
    for (int i = 0; i < pattern().numnotes; i++) {
      const noterecord& n = pattern().notes[size_t(i)];
      out.push_back({n.pitch, n.length, n.position});
    }
    return out;
  }
};
