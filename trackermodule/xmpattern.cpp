/*
 * Builds a grid of empty cells and replaces single cells in it, checking the track against the
 * width of that very row, since rows are public and may differ in length.
 */
#include "trackermodule/xmpattern.h"

#include <cstddef>

XMPattern::XMPattern(int numrows, int numtracks)
    : rows(numrows > 0 ? numrows : 0, XMPatternLine(numtracks)) {}

bool XMPattern::setCell(int row, int track, const XMPatternCell& cell) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
  auto& cells = rows[static_cast<std::size_t>(row)].cellOnTrack;
  if (track < 0 || static_cast<std::size_t>(track) >= cells.size()) return false;
  cells[static_cast<std::size_t>(track)] = cell;
  return true;
}
