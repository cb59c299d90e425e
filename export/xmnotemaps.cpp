// Which note values each slot uses, and the XM note each value plays.
#include <algorithm>
#include <cstddef>
#include <set>

#include "export/exportslot.h"
#include "export/trackermodulexm.h"

std::vector<std::vector<int>> TrackerModuleXM::_notesUsedByEachInstrumentAcrossEntireSong(
    const files::songrecord& song) {
  std::vector<std::set<int>> found(song.instruments.size());
  for (const files::patternrecord& p : song.patterns) {
    if (p.instr < 0 || static_cast<std::size_t>(p.instr) >= found.size()) continue;
    const auto slot = static_cast<std::size_t>(p.instr);
    const drumkitclass* kit = exports::slotkit(song.instruments[slot]);
    const int top = kit != nullptr ? std::min(exports::kitdrums(*kit), notevalues) : notevalues;
    for (const noterecord& n : p.notes) {
      if (n.pitch >= 0 && n.pitch < top) found[slot].insert(n.pitch);
    }
  }
  std::vector<std::vector<int>> out;
  out.reserve(found.size());
  for (const auto& s : found) out.emplace_back(s.begin(), s.end());
  return out;
}

TrackerModuleXM::notemap TrackerModuleXM::_zavoNoteToXMNoteMapForInstrument(
    const files::instrumentrecord& slot, const std::vector<int>& used) {
  return exports::slotkit(slot) != nullptr ? _zavoDrumkitToXMNoteMap(used)
                                           : _zavoNoteToXMNoteMapLinear(_linearOffsetFor(used));
}

int TrackerModuleXM::_linearOffsetFor(const std::vector<int>& used) {
  // Pitches 84 and up are common in leads and bells, while the lowest the usual offset
  // keeps (below 12, under 16 Hz) are not heard: move the range down only as far as the
  // slot's highest note needs.
  if (used.empty()) return usualoffset;
  return std::min(usualoffset, XMFormat::lastNote - used.back());
}

TrackerModuleXM::notemap TrackerModuleXM::_zavoNoteToXMNoteMapLinear(int offset) {
  notemap m{};
  for (int p = 0; p < notevalues; ++p) {
    const int xmnote = p + offset;
    m[static_cast<std::size_t>(p)] = xmnote >= 1 && xmnote <= XMFormat::lastNote ? xmnote : 0;
  }
  return m;
}

TrackerModuleXM::notemap TrackerModuleXM::_zavoDrumkitToXMNoteMap(const std::vector<int>& used) {
  // Only the drums that get a sample (the instrument holds 16) have a key; the others
  // would name samples the instrument does not hold.
  notemap m{};
  const std::size_t keyed = std::min<std::size_t>(used.size(), XMFormat::maxSamples);
  for (std::size_t k = 0; k < keyed; ++k) {
    const int d = used[k];
    if (d >= 0 && d < notevalues) m[static_cast<std::size_t>(d)] = firstdrumkey + static_cast<int>(k);
  }
  return m;
}
