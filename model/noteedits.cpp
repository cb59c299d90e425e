/*
 * Moves, deletes, transposes, resizes, copies and pastes chosen notes of one pattern, where a
 * selection is a bit set of record indexes. An edit turns away a pattern number out of use, opens
 * its history step, and only then touches the records. Changing or deleting records ends in
 * refresh, which rebuilds the pitch range and the checksum, while new notes go in through addnote.
 * Cut and duplicate are built on the copy, and a drag places its notes from a snapshot on each
 * call.
 */
#include "model/noteedits.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/control.h"
#include "model/history/history.h"
#include "model/songedit_parts.h"

namespace songedit {

namespace {

constexpr int maxnotes = musicphraseclass::maxnotes;

// Holds the count to the 128 records a selection can name, so loops over it index neither notes
// nor a noteset out of range.
int count(const musicphraseclass& p) { return std::clamp(p.numnotes, 0, maxnotes); }

bool chosen(const noteset& sel, int i) { return sel.test(static_cast<std::size_t>(i)); }

noterecord& record(musicphraseclass& p, int i) { return p.notes[static_cast<std::size_t>(i)]; }

// Top, bottom and span, and the order-free checksum of addnote, after records changed in place.
void refresh(musicphraseclass& p) {
  p.setnotespan();
  std::int64_t sum = 0;
  for (int i = 0; i < count(p); i++) {
    const noterecord& n = record(p, i);
    // The product is taken in 64 bits because a length may be as large as INT_MAX. Reducing at
    // each step keeps the sum within int: pitch 60 for 4 steps and pitch 64 for 2 give 240 + 128 =
    // 368, in either order.
    sum = (sum + static_cast<std::int64_t>(n.pitch) * n.length) % 2147483647;
  }
  p.hash = static_cast<int>(sum);
}

// Appends the clip's notes from step `at`; those past the end or the limit are counted.
placed append(musicphraseclass& p, const noteclip& clip, long long at, int boxcount) {
  placed out;
  for (const noterecord& n : clip.notes) {
    const long long step = at + n.position;
    // The limit is tested per note, so a clip can be placed in part; a note left out does not stop
    // later ones from being tried.
    if (step < 0 || step >= boxcount || p.numnotes >= maxnotes) {
      out.leftout++;
      continue;
    }
    // Must come before addnote: numnotes is still the index the new record is about to get.
    out.notes.set(static_cast<std::size_t>(p.numnotes));
    p.addnote(static_cast<int>(step), n.pitch, n.length);
  }
  return out;
}

}  // namespace

int noteroll::rowof(int pitch) const {
  // Without a table the row is the pitch itself. With one, the search runs upward, so a pitch
  // listed twice gives its lowest row.
  if (pitches == nullptr) return pitch >= 0 && pitch < rows ? pitch : -1;
  for (int r = 0; r < rows; r++)
    if (pitches[r] == pitch) return r;
  return -1;
}

int noteroll::pitchof(int row) const {
  if (row < 0 || row >= rows) return -1;
  return pitches == nullptr ? row : pitches[row];
}

void movenotes(int pattern, const musicphraseclass& before, const noteset& sel, int steps, int rows,
               const noteroll& roll, int boxcount) {
  if (!patterninuse(pattern)) return;
  musicphraseclass& p = phrase(pattern);
  // The indexes must exist both in the snapshot and in the live pattern.
  const int n = std::min(count(p), count(before));
  // How far the selection may go: its earliest and latest start, lowest and highest row.
  long long first = LLONG_MAX, last = LLONG_MIN, low = LLONG_MAX, high = LLONG_MIN;
  for (int i = 0; i < n; i++) {
    if (!chosen(sel, i)) continue;
    const noterecord& o = before.notes[static_cast<std::size_t>(i)];
    first = std::min<long long>(first, o.position);
    last = std::max<long long>(last, o.position);
    const int r = roll.rowof(o.pitch);
    // A note on no row still limits the step range above but not the row range.
    if (r < 0) continue;
    low = std::min<long long>(low, r);
    high = std::max<long long>(high, r);
  }
  // No selected note was found, so no gesture is opened.
  if (first == LLONG_MAX) return;
  // The whole selection shares one shift, which keeps its shape. With 16 steps and starts at 3 and
  // 10 the shift is held to -3..5, so a request for 9 moves 5. The zeros keep the bounds in order
  // when a note already starts past the end: it is then not pushed further right.
  const long long ds =
      std::clamp<long long>(steps, std::min(0LL, -first), std::max(0LL, boxcount - 1 - last));
  const long long dr = low == LLONG_MAX ? 0 : std::clamp<long long>(rows, -low, roll.rows - 1 - high);
  history::gesture("MOVE NOTES", history::touch::pattern(pattern));
  for (int i = 0; i < n; i++) {
    if (!chosen(sel, i)) continue;
    const noterecord& o = before.notes[static_cast<std::size_t>(i)];
    noterecord& m = record(p, i);
    // Starting again from the snapshot keeps repeated calls of one drag from adding up, since
    // steps and rows count from where the drag began.
    m = o;
    m.position = static_cast<int>(o.position + ds);
    const int r = roll.rowof(o.pitch);
    if (r >= 0) m.pitch = roll.pitchof(static_cast<int>(r + dr));
  }
  refresh(p);
}

int deletenotes(int pattern, const noteset& sel) {
  if (!patterninuse(pattern) || sel.none()) return 0;
  history::begin("DELETE NOTES", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  int gone = 0;
  // Runs from the last record down because deletenote moves later records down. With 2 and 5
  // selected, removing 5 first leaves index 2 still naming the right note.
  for (int i = count(p) - 1; i >= 0; i--) {
    if (!chosen(sel, i)) continue;
    p.deletenote(i);
    gone++;
  }
  // deletenote leaves the range and checksum as they were, so they are rebuilt once after the
  // loop.
  refresh(p);
  history::commit();
  return gone;
}

int transposenotes(int pattern, const noteset& sel, int rows, const noteroll& roll) {
  if (!patterninuse(pattern)) return 0;
  history::begin(rows > 0 ? "TRANSPOSE UP" : "TRANSPOSE DOWN", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  int stayed = 0;
  for (int i = 0; i < count(p); i++) {
    if (sel.any() && !chosen(sel, i)) continue;
    noterecord& n = record(p, i);
    const int r = roll.rowof(n.pitch);
    if (r < 0) continue;
    const long long target = static_cast<long long>(r) + rows;
    // Each note is judged alone, unlike the shared limit in movenotes, so the intervals between
    // notes can change. On an 88-row roll, 12 rows up moves row 70 to 82, but row 80 would reach
    // 92 and stays.
    if (target < 0 || target >= roll.rows) {
      stayed++;
      continue;
    }
    n.pitch = roll.pitchof(static_cast<int>(target));
  }
  refresh(p);
  history::commit();
  return stayed;
}

void resizenotes(int pattern, const noteset& sel, int delta) {
  if (!patterninuse(pattern) || sel.none()) return;
  history::begin("NOTE LENGTH", history::touch::pattern(pattern));
  musicphraseclass& p = phrase(pattern);
  for (int i = 0; i < count(p); i++) {
    if (!chosen(sel, i)) continue;
    noterecord& n = record(p, i);
    // Adding in 64 bits keeps a long note from overflowing before the clamp. Length 3 with delta
    // -5 ends at 1.
    n.length = static_cast<int>(std::clamp<long long>(static_cast<long long>(n.length) + delta, 1, INT_MAX));
  }
  refresh(p);
  history::commit();
}

noteclip copynotes(int pattern, const noteset& sel) {
  noteclip clip;
  if (!patterninuse(pattern)) return clip;
  const musicphraseclass& p = phrase(pattern);
  int first = INT_MAX;
  for (int i = 0; i < count(p); i++) {
    if (!chosen(sel, i)) continue;
    clip.notes.push_back(p.notes[static_cast<std::size_t>(i)]);
    first = std::min(first, clip.notes.back().position);
  }
  // With nothing selected first is still INT_MAX, but the clip is empty and this loop does not
  // run.
  for (noterecord& n : clip.notes) n.position -= first;
  // The stable sort keeps notes that start on the same step in record order.
  std::stable_sort(clip.notes.begin(), clip.notes.end(),
                   [](const noterecord& a, const noterecord& b) { return a.position < b.position; });
  return clip;
}

noteclip cutnotes(int pattern, const noteset& sel) {
  // The copy is taken before the deletion, while the selection still names these records.
  noteclip clip = copynotes(pattern, sel);
  if (clip.empty()) return clip;
  history::begin("CUT NOTES", history::touch::pattern(pattern));
  deletenotes(pattern, sel);
  history::commit();
  return clip;
}

placed pastenotes(int pattern, const noteclip& clip, int at, int boxcount) {
  if (!patterninuse(pattern) || clip.empty()) return {};
  history::begin("PASTE NOTES", history::touch::pattern(pattern));
  const placed out = append(phrase(pattern), clip, at, boxcount);
  history::commit();
  return out;
}

void recordnote(int pattern, int step, int pitch, int length) {
  // A full pattern returns before the history step is opened.
  if (!patterninuse(pattern) || phrase(pattern).numnotes >= maxnotes) return;
  history::begin("RECORD NOTE", history::touch::pattern(pattern));
  phrase(pattern).addnote(step, pitch, length);
  history::commit();
}

placed duplicatenotes(int pattern, const noteset& sel, int boxcount) {
  const noteclip clip = copynotes(pattern, sel);
  if (clip.empty()) return {};
  const musicphraseclass& p = phrase(pattern);
  long long first = LLONG_MAX, end = LLONG_MIN;
  for (int i = 0; i < count(p); i++) {
    if (!chosen(sel, i)) continue;
    const noterecord& n = p.notes[static_cast<std::size_t>(i)];
    first = std::min<long long>(first, n.position);
    // A note of length 0 counts as one step here. Notes at step 2 for 1 step and step 4 for 3
    // steps give first 2 and end 7, so the copies start at 7 and 9.
    end = std::max<long long>(end, static_cast<long long>(n.position) + std::max(n.length, 1));
  }
  history::begin("DUPLICATE NOTES", history::touch::pattern(pattern));
  const placed out = append(phrase(pattern), clip, first + (end - first), boxcount);
  history::commit();
  return out;
}

}  // namespace songedit
