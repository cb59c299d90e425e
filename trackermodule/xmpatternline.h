#pragma once
// One row of a pattern: a cell per track, left to right.
#include <vector>

#include "trackermodule/xmpatterncell.h"

class XMPatternLine {
 public:
  explicit XMPatternLine(int numtracks = 0);  // numtracks empty cells; a negative count gives none

  // Cells by track from 0. The writer writes one cell per module channel:
  // missing tracks as empty cells, while more tracks than channels is an error.
  std::vector<XMPatternCell> cellOnTrack;
};
