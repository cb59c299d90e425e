#pragma once
// The undo history of the song in control. Every edit is one step, bracketed by
// begin (a label and what it may touch) and commit; the step keeps before and
// after images of those parts only. A gesture (a paint drag, a held arrow) is a
// step that stays open over many logic steps and ends at endgesture, when the
// button is let go. The oldest steps are dropped once the history holds more
// than `memorybound` bytes; the newest step is always kept.
//
// The history also knows the song's file and whether the song differs from what
// was last saved or loaded there: the title's unsaved mark.
//
// Interface thread, holding the audio lock (undo and redo rewrite the song).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/history/songimage.h"

namespace history {

inline constexpr std::size_t memorybound = std::size_t{64} << 20;  // bytes

// What a step changed, for showing it after an undo or redo.
struct stepinfo {
  std::string label;  // "PAINT NOTES"
  int pattern = -1;   // the pattern the edit was made in (current then), -1 for none
  int tab = -1;       // the menu tab shown when the edit was made
};

// Opens a step. A gesture still open is committed first. Inside a step opened by
// begin or beginreplace, the begin and commit pairs and gestures of the edits it is
// made of are part of it (their touch must lie within its own).
void begin(std::string_view label, const touch& what);
// Opens a gesture's step, or goes on with the open gesture when it has the same
// label and touch (the drag goes on), or another label and a touch within its own
// (a pattern duplicated and dragged into the arrangement is one step).
void gesture(std::string_view label, const touch& what);
// Ends the step begin opened (the outermost): a step that changed nothing is
// dropped; otherwise it goes on the undo list and the redo list is cleared.
void commit();
// Commits an open gesture; nothing when none is open or the open step is no gesture.
void endgesture();
bool isopen();

// A whole-song replacement (NEW SONG, LOAD, IMPORT, a restored recovery copy) is a
// step like any other that also changes the song's file: `file` is the path the
// song now belongs to ("" for none), `saved` whether it equals that file.
void beginreplace(std::string_view label);
void commitreplace(std::string_view file, bool saved);

// begin on construction, commit at the end of the scope.
class scopededit {
 public:
  scopededit(std::string_view label, const touch& what) { begin(label, what); }
  ~scopededit() { commit(); }
  scopededit(const scopededit&) = delete;
  scopededit& operator=(const scopededit&) = delete;
};

// Takes back the last step, or does the last step taken back again; false when
// there is none. An open step is committed first. `shown` gets what changed.
bool undo(stepinfo& shown);
bool redo(stepinfo& shown);

// The song's file, "" while it has none.
const std::string& songfile();
// The song now equals the file at `file` (after a save).
void marksaved(std::string_view file);
// The song differs from what was last saved or loaded (or from the song the
// program started with).
bool modified();
// Bumped by every commit, undo, redo and save: a recovery writer compares it.
std::uint64_t changecount();

// Forgets every step; the song counts as saved with no file (start-up, tests).
void clear();
std::size_t bytes();      // held by the undo and redo lists
std::size_t undosteps();  // steps that can be undone
std::size_t redosteps();

}  // namespace history
