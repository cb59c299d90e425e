#include "gui/instrumenteditor/instrumentlayout.h"

#include <algorithm>

#include "gui/lists/slotcolumn.h"

namespace {

constexpr int paneltop = 20, panelheight = 200;
constexpr int listwidth = 280;
constexpr int selectortop = 46, selectorheight = 20;
constexpr int padtop = 80, padheight = 110;
constexpr int travely = 90;  // the markers' travel down the pad and the slider
constexpr int markersize = 20;
constexpr int openright = 1 << 20;  // on past the window's right edge, where a held drag may go

}  // namespace

instrumentlayout layoutinstrument(int width) {
  instrumentlayout l;
  l.panel = {0, paneltop, width, panelheight};
  l.list = {0, paneltop, listwidth, panelheight};
  l.editor = {listwidth, paneltop, width - listwidth, panelheight};
  l.category = {286, selectortop, 160, selectorheight};
  l.voice = {466, selectortop, 280, selectorheight};
  // Clicks between the two selectors open the voice list; the rows just above and
  // below the drawn ones take no click.
  l.categoryhit = {listwidth + 1, selectortop + 1, 460 - (listwidth + 1), selectorheight - 1};
  l.voicehit = {460, selectortop + 1, 740 - 460 + 1, selectorheight - 1};
  l.pad = {286, padtop, width - 348, padheight};
  l.slider = {width - 42, padtop, markersize, padheight};
  // Held presses below the selectors set the pad from the list's edge to 50 pixels
  // short of the right, and the slider from there on.
  const int heldtop = 71, heldbottom = paneltop + panelheight;
  l.padhit = {listwidth, heldtop, width - 50 - listwidth, heldbottom - heldtop};
  l.sliderhit = {width - 50, heldtop, openright, heldbottom - heldtop};
  l.travelx = width - 368;
  return l;
}

rectclass instrumentlayout::listrow(int slot) const {
  return {list.x + 4, list.y + 4 + rowheight * slot, list.w - 8, rowheight};
}

int instrumentlayout::listslotat(int y) const {
  const int slot = (y - list.y) / rowheight;
  return slot > columnslots - 1 ? -1 : slot;
}

// A press selects the value under its point from the list's edge, 6 pixels left of
// where the marker's left edge shows it.
filterpoint instrumentlayout::padvalue(int x, int y) const {
  const int span = std::max(1, travelx);
  const int px = std::clamp(x - padhit.x, 0, span);
  const int py = std::clamp(y - pad.y, 0, travely);
  return {px * 128 / span, py * 9 / travely};
}

// The slider's scale starts at the top marker's middle.
int instrumentlayout::slidervalue(int y) const {
  const int v = travely - std::clamp(y - (slider.y + markersize / 2), 0, travely);
  return v * 256 / travely;
}

int instrumentlayout::padmarkerx(int cutoff) const { return pad.x + cutoff * travelx / 128; }
int instrumentlayout::padmarkery(int resonance) const { return pad.y + resonance * travely / 9; }
int instrumentlayout::slidermarkery(int volume) const { return slider.y + (256 - volume) * travely / 256; }
