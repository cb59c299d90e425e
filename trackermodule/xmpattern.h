#pragma once
// One pattern: rows of cells, played top to bottom at one row per `defaultTempo` ticks.
#include <vector>

#include "trackermodule/xmpatternline.h"

class XMPattern {
 public:
  // numrows lines of numtracks empty cells each (negative counts give none).
  // The writer takes 1 to 256 rows.
  explicit XMPattern(int numrows, int numtracks = 0);

  // Puts `cell` at (row, track); false, and nothing changed, outside the pattern.
  bool setCell(int row, int track, const XMPatternCell& cell);

  std::vector<XMPatternLine> rows;  // in playing order
};
