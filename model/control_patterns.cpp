// Adding, copying, deleting and selecting patterns.
#include <algorithm>
#include <cstdint>

#include "model/control.h"

namespace {

constexpr std::int64_t hashmodulus = 2147483647;  // as the pattern's own checksum

// Tests against the table's size, not numboxes, so copymusicbox and changemusicbox also accept
// entries that are not in use yet.
bool intable(int t) { return t >= 0 && t < control::maxpatterns; }

// A cell after pattern t has gone: t falls silent, later patterns move down one.
int renumbered(int cell, int t) {
  if (cell == t) return barclass::empty;
  return cell > t ? cell - 1 : cell;
}

void renumberbars(barclass* bars, int count, int t) {
  for (int i = 0; i < count; ++i) {
    for (int& cell : bars[i].channel) cell = renumbered(cell, t);
  }
}

}  // namespace

// Appends a pattern for the current instrument without selecting it. With numboxes at 3, entry 3
// is filled and the count becomes 4; a full table returns false and changes nothing.
bool control::addmusicbox() {
  if (numboxes < 0 || numboxes >= maxpatterns) return false;
  const int slot = std::clamp(currentinstrument, 0, maxinstruments - 1);
  musicphraseclass& p = musicbox[static_cast<std::size_t>(numboxes)];
  p.clear();
  p.instr = slot;
  p.palette = instrument[static_cast<std::size_t>(slot)].palette;
  // The sum is formed in 64 bits so that adding the slot cannot overflow an int before the modulus
  // brings it back into range.
  p.hash = static_cast<int>((static_cast<std::int64_t>(p.hash) + slot) % hashmodulus);
  ++numboxes;
  return true;
}

// The destination comes first: pattern b is written over pattern a. The hash of a is left as it
// was, so a caller that moves a pattern must carry the hash over itself.
void control::copymusicbox(int a, int b) {
  if (!intable(a) || !intable(b) || a == b) return;
  musicphraseclass& to = musicbox[static_cast<std::size_t>(a)];
  const musicphraseclass& from = musicbox[static_cast<std::size_t>(b)];
  to.numnotes = std::clamp(from.numnotes, 0, musicphraseclass::maxnotes);
  std::copy(from.notes.begin(), from.notes.begin() + to.numnotes, to.notes.begin());
  // Records past the copied notes read as empty, as after a delete.
  std::fill(to.notes.begin() + to.numnotes, to.notes.begin() + musicphraseclass::maxnotes, noterecord{});
  to.cutoffgraph = from.cutoffgraph;
  to.resonancegraph = from.resonancegraph;
  to.volumegraph = from.volumegraph;
  to.recordfilter = from.recordfilter;
  to.topnote = from.topnote;
  to.bottomnote = from.bottomnote;
  to.notespan = from.notespan;
  to.start = from.start;
  to.key = from.key;
  to.instr = from.instr;
  to.palette = from.palette;
  to.scale = from.scale;
  to.isplayed = from.isplayed;
}

void control::deletemusicbox(int t) {
  if (t < 0 || t >= numboxes || numboxes > maxpatterns) return;
  // Runs upwards so that each entry is read before it is overwritten: deleting 1 of 4 patterns
  // moves 2 into 1, then 3 into 2.
  for (int i = t; i + 1 < numboxes; ++i) {
    copymusicbox(i, i + 1);
    // A move, not a copy: the checksum belongs to the notes that moved.
    musicbox[static_cast<std::size_t>(i)].hash = musicbox[static_cast<std::size_t>(i) + 1].hash;
  }
  --numboxes;

  // The copy buffer holds pattern numbers too, so it is renumbered along with the bars; otherwise
  // a later paste would bring back numbers from before the delete.
  renumberbars(arrange.bar.data(), std::clamp(arrange.lastbar, 0, arrangementclass::maxbars), t);
  renumberbars(arrange.copybuffer.data(),
               std::clamp(arrange.copybuffersize, 0, arrangementclass::copybufferbars), t);

  if (currentbox > t) {
    --currentbox;  // the same pattern, one place lower
  } else if (currentbox == t) {
    if (t > 0) {
      changemusicbox(t - 1);
    } else {
      // There is no lower pattern to fall back on, so -1 marks that none is selected.
      currentbox = -1;
    }
  }
}

void control::changemusicbox(int t) {
  if (!intable(t)) return;
  currentbox = t;
  musicphraseclass& p = musicbox[static_cast<std::size_t>(t)];
  // The key and scale must be loaded before the roll is rebuilt from them, and the roll before
  // rowofpitch looks up the bottom note below.
  key = p.key;
  setscale(p.scale);
  updatepianoroll();

  const bool drums =
      p.instr >= 0 && p.instr < maxinstruments && instrument[static_cast<std::size_t>(p.instr)].type > 0;
  if (drums) {
    p.start = 0;
  } else if (p.bottomnote < musicphraseclass::nobottom) {
    // Leaves two rows in view under the lowest note: row 20 gives a start of 18. Row 1, or a pitch
    // off the roll (-1), would go negative and becomes 0.
    p.start = std::max(rowofpitch(p.bottomnote) - 2, 0);
  } else {
    // With no notes to aim at, the view starts two rows below the fourth repeat of the scale: 26
    // for a seven-note scale, 46 for the chromatic one.
    p.start = scalesize * 4 - 2;
  }

  if (rebuildtab != nullptr) rebuildtab();
}
