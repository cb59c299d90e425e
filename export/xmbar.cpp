// One bar of the song as one pattern: each note on a track that is free for as long as
// the note sounds, with a key-off where the note ends inside the bar. Tracks 0 to 7 are
// the channels' own; when a bar sounds more notes at once than they hold, tracks from 8
// on take the rest, up to the format's 32.
#include <algorithm>
#include <array>
#include <cstddef>

#include "export/trackermodulexm.h"

namespace {

// What one track holds on each row of the pattern being built.
struct trackrows {
  std::array<bool, XMFormat::maxRows> sounding{};  // a note plays here: started here or earlier
  std::array<bool, XMFormat::maxRows> starts{};    // a note starts here
  std::array<bool, XMFormat::maxRows> keyoff{};    // a key-off cell ends the note before
};

// A note sounding on rows [from, to) fits a track that plays nothing there and holds no
// key-off that would cut it; a key-off on its first row is replaced by the note itself.
bool fits(const trackrows& t, int from, int to) {
  for (int r = from; r < to; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (t.sounding[i] || (t.keyoff[i] && r != from)) return false;
  }
  return true;
}

using alltracks = std::array<trackrows, TrackerModuleXM::maxtracks>;

// The channel's own track; else the nearest free one to its right, then to its left,
// among the tracks of channels with no pattern in this bar; else the first free track
// past the channels'; -1 when none is free.
int freetrack(const alltracks& busy, const std::array<bool, TrackerModuleXM::tracks>& owned, int channel,
              int from, int to) {
  const auto freefor = [&](int t) {
    return (t == channel || !owned[static_cast<std::size_t>(t)]) &&
           fits(busy[static_cast<std::size_t>(t)], from, to);
  };
  for (int t = channel; t < TrackerModuleXM::tracks; ++t) {
    if (freefor(t)) return t;
  }
  for (int t = channel - 1; t >= 0; --t) {
    if (freefor(t)) return t;
  }
  for (int t = TrackerModuleXM::tracks; t < TrackerModuleXM::maxtracks; ++t) {
    if (fits(busy[static_cast<std::size_t>(t)], from, to)) return t;
  }
  return -1;
}

}  // namespace

XMPatternCell TrackerModuleXM::zavoBoxNoteToXMNote(const files::patternrecord& pattern, int note,
                                                   const std::vector<notemap>& maps) {
  if (pattern.instr < 0 || static_cast<std::size_t>(pattern.instr) >= maps.size()) return {};
  if (note < 0 || static_cast<std::size_t>(note) >= pattern.notes.size()) return {};
  const int value = pattern.notes[static_cast<std::size_t>(note)].pitch;
  const notemap& m = maps[static_cast<std::size_t>(pattern.instr)];
  const int xmnote = value >= 0 && value < notevalues ? m[static_cast<std::size_t>(value)] : 0;
  return XMPatternCell(xmnote, pattern.instr + 1);
}

XMPattern TrackerModuleXM::xmPatternFromZavoBar(const files::songrecord& song, int bar,
                                                const std::vector<notemap>& maps) {
  const int rows = std::clamp(song.boxcount, 1, XMFormat::maxRows);
  XMPattern out(rows, maxtracks);
  int used = tracks;  // tracks the pattern keeps: the channels' and the extra ones it fills
  const auto keep = [&] {
    for (auto& line : out.rows) line.cellOnTrack.resize(static_cast<std::size_t>(used));
    return out;
  };
  if (bar < 0 || static_cast<std::size_t>(bar) >= song.bars.size()) return keep();

  alltracks busy{};
  const auto& cells = song.bars[static_cast<std::size_t>(bar)];
  std::array<bool, tracks> owned{};  // the channel has a pattern in this bar
  for (int c = 0; c < tracks; ++c) {
    const int cell = cells[static_cast<std::size_t>(c)];
    owned[static_cast<std::size_t>(c)] = cell >= 0 && static_cast<std::size_t>(cell) < song.patterns.size();
  }
  for (int c = 0; c < tracks; ++c) {
    const int cell = cells[static_cast<std::size_t>(c)];
    if (cell < 0 || static_cast<std::size_t>(cell) >= song.patterns.size()) continue;
    const files::patternrecord& p = song.patterns[static_cast<std::size_t>(cell)];
    for (std::size_t i = 0; i < p.notes.size(); ++i) {
      const noterecord& n = p.notes[i];
      const XMPatternCell start = zavoBoxNoteToXMNote(p, static_cast<int>(i), maps);
      if (start.note == 0 || n.position < 0 || n.position >= rows || n.length < 1) continue;
      const int from = n.position;
      const int end = n.length >= rows - from ? rows : from + n.length;  // the key-off row when below rows
      const int t = freetrack(busy, owned, c, from, end);
      if (t < 0) continue;  // 32 notes already sound here
      used = std::max(used, t + 1);

      trackrows& use = busy[static_cast<std::size_t>(t)];
      out.setCell(from, t, start);
      use.starts[static_cast<std::size_t>(from)] = true;
      use.keyoff[static_cast<std::size_t>(from)] = false;
      for (int r = from; r < end; ++r) use.sounding[static_cast<std::size_t>(r)] = true;
      // A note starting on the key-off row ends this one by itself.
      if (end < rows && !use.starts[static_cast<std::size_t>(end)]) {
        out.setCell(end, t, XMPatternCell(XMFormat::keyOff, 0));
        use.keyoff[static_cast<std::size_t>(end)] = true;
      }
    }
  }
  return keep();
}

XMPattern TrackerModuleXM::xmPatternFromZavoBars(const files::songrecord& song, int first, int count,
                                                 const std::vector<notemap>& maps) {
  XMPattern out(0);
  std::size_t width = 0;
  for (int b = first; b < first + std::max(count, 1); ++b) {
    XMPattern one = xmPatternFromZavoBar(song, b, maps);
    width = std::max(width, one.rows.front().cellOnTrack.size());
    for (XMPatternLine& line : one.rows) out.rows.push_back(std::move(line));
  }
  for (XMPatternLine& line : out.rows) line.cellOnTrack.resize(width);
  return out;
}
