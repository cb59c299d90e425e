/*
 * Compares pattern records field by field; songrecord's defaulted comparison reaches this through
 * its patterns. Graphs count even while recordfilter is 0.
 */
#include "files/songrecord.h"

#include <algorithm>

namespace files {

bool patternrecord::operator==(const patternrecord& o) const {
  // std::equal gets both ends, so different note counts compare unequal.
  const auto samenote = [](const noterecord& a, const noterecord& b) {
    return a.pitch == b.pitch && a.length == b.length && a.position == b.position && a.reserved == b.reserved;
  };
  return key == o.key && scale == o.scale && instr == o.instr && palette == o.palette &&
         std::equal(notes.begin(), notes.end(), o.notes.begin(), o.notes.end(), samenote) &&
         recordfilter == o.recordfilter && cutoffgraph == o.cutoffgraph &&
         resonancegraph == o.resonancegraph && volumegraph == o.volumegraph;
}

}  // namespace files
