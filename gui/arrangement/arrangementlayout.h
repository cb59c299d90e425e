#pragma once
// Where the ARRANGEMENT tab's upper panel puts the bar grid, the timeline under it
// and the pattern list at the right edge, for the drawing and the input alike.
// Columns are gfx::patternwidth wide from the left edge; the pattern list starts at
// gfx::patternmanagerx. Interface thread only.
#include "gui/lists/slotcolumn.h"
#include "model/barclass.h"
#include "render/gfx.h"

namespace arrangementlayout {

constexpr int paneltop = 20, panelbottom = 220;  // presses count strictly between the two
constexpr int panelheight = panelbottom - paneltop;
constexpr int gridtop = paneltop;
constexpr int rowheight = 24;  // a channel of the grid, a slot of the pattern list
constexpr int timeliney = 208, timelineheight = 12;
constexpr int listtop = 22;  // the pattern list's first thumbnail

inline bool inpanel(int y) { return y > paneltop && y < panelbottom; }

inline int columnat(int x) { return x / gfx::patternwidth; }  // grid or timeline column under x
inline int columnx(int column) { return column * gfx::patternwidth; }
// The channel row under y in the grid, the last for y below it.
inline int channelat(int y) {
  const int c = (y - gridtop) / rowheight;
  return c < barclass::channels - 1 ? c : barclass::channels - 1;
}
inline int channely(int channel) { return gridtop + rowheight * channel; }

// Slot `slot` (0 to 6) of the pattern list: its thumbnail's top-left corner.
inline int listslotx() { return gfx::patternmanagerx + 3; }
inline int listsloty(int slot) { return listtop + rowheight * slot; }
// The list slot a pointer at y hovers, counted from 2 pixels under the first
// thumbnail's top; -1 past the last.
inline int listslotat(int y) {
  const int slot = (y - listtop - 2) / rowheight;
  return slot > columnslots - 1 ? -1 : slot;
}

}  // namespace arrangementlayout
