#include "model/history/history.h"

#include <deque>
#include <optional>
#include <utility>

namespace history {

namespace {

struct step {
  std::uint64_t id = 0;  // unique, rising
  stepinfo info;
  touch what;
  songimage before, after;
  bool gesture = false;  // open until endgesture
  bool replace = false;  // a whole-song replacement: the file and saved state below change too
  std::string filebefore, fileafter;
  std::uint64_t savedbefore = 0, savedafter = 0;
  std::size_t bytes = 0;
};

struct state {
  std::deque<step> undolist, redolist;
  std::optional<step> open;
  int nested = 0;  // begin calls inside the open step still to be committed
  std::uint64_t nextid = 1;
  std::uint64_t baseid = 0;   // id of the last step dropped for memory, 0 for none
  std::uint64_t savedid = 0;  // the step on top when the song was last saved or loaded
  std::string file;
  std::size_t held = 0;  // bytes of both lists
  std::uint64_t changes = 0;
};

state& s() {
  static state st;
  return st;
}

std::uint64_t topid() { return s().undolist.empty() ? s().baseid : s().undolist.back().id; }

std::size_t measure(const step& t) {
  return sizeof(step) + t.info.label.capacity() + t.before.bytes() + t.after.bytes() +
         t.filebefore.capacity() + t.fileafter.capacity() + t.what.patterns.capacity() * sizeof(int);
}

// An edit inside a step opened by begin: part of that step.
bool inside() { return s().open && !s().open->gesture; }

void open(std::string_view label, const touch& what, bool gesture, bool replace) {
  if (s().open) commit();
  step t;
  t.info = {std::string(label), control::currentbox, control::currenttab};
  if (what.patterns.size() == 1) t.info.pattern = what.patterns.front();
  t.what = what;
  t.gesture = gesture;
  t.replace = replace;
  t.filebefore = s().file;
  t.savedbefore = s().savedid;
  t.before = capture(what);
  s().open = std::move(t);
}

void dropoldest() {
  while (s().held > memorybound && s().undolist.size() > 1) {
    s().held -= s().undolist.front().bytes;
    s().baseid = s().undolist.front().id;
    s().undolist.pop_front();
  }
}

void clearredo() {
  for (const step& t : s().redolist) s().held -= t.bytes;
  s().redolist.clear();
}

}  // namespace

void begin(std::string_view label, const touch& what) {
  if (inside()) {
    ++s().nested;
    return;
  }
  open(label, what, false, false);
}

void gesture(std::string_view label, const touch& what) {
  if (inside()) return;
  const std::optional<step>& o = s().open;
  // The drag goes on; or a gesture that takes over from the one open (a duplicated
  // pattern dropped in the arrangement) within a part of what that one touches.
  if (o && o->gesture &&
      (o->info.label == label ? o->what == what : o->what != what && o->what.covers(what))) {
    return;
  }
  open(label, what, true, false);
}

void commit() {
  if (!s().open) return;
  if (s().nested > 0) {
    --s().nested;
    return;
  }
  step t = std::move(*s().open);
  s().open.reset();
  t.after = capture(t.what);
  if (t.replace) {
    t.fileafter = s().file;
  } else if (t.before == t.after) {
    return;  // nothing changed: no step
  }
  t.id = s().nextid++;
  t.savedafter = s().savedid;
  t.bytes = measure(t);
  clearredo();
  s().held += t.bytes;
  s().undolist.push_back(std::move(t));
  ++s().changes;
  dropoldest();
}

void endgesture() {
  if (s().open && s().open->gesture) commit();
}

bool isopen() { return s().open.has_value(); }

void beginreplace(std::string_view label) {
  if (inside()) {
    ++s().nested;
    return;
  }
  open(label, touch::song(), false, true);
}

void commitreplace(std::string_view file, bool saved) {
  if (!s().open || !s().open->replace) return;
  if (s().nested > 0) {
    --s().nested;
    return;
  }
  s().file = std::string(file);
  const std::uint64_t id = s().nextid;  // the id commit gives the step
  s().savedid = saved ? id : s().savedid;
  commit();
}

namespace {

// Undo and redo come from the keys, between edits: whatever is open ends here.
void closeall() {
  s().nested = 0;
  commit();
}

// Moves the newest step of `from` onto `to`, putting the song as it was before the
// step (undo) or after it (redo).
bool shift(std::deque<step>& from, std::deque<step>& to, bool after, stepinfo& shown) {
  closeall();
  if (from.empty()) return false;
  step t = std::move(from.back());
  from.pop_back();
  apply(after ? t.after : t.before);
  if (t.replace) {
    s().file = after ? t.fileafter : t.filebefore;
    s().savedid = after ? t.savedafter : t.savedbefore;
  }
  shown = t.info;
  to.push_back(std::move(t));
  ++s().changes;
  return true;
}

}  // namespace

bool undo(stepinfo& shown) { return shift(s().undolist, s().redolist, false, shown); }

bool redo(stepinfo& shown) { return shift(s().redolist, s().undolist, true, shown); }

const std::string& songfile() { return s().file; }

void marksaved(std::string_view file) {
  s().file = std::string(file);
  s().savedid = topid();
  ++s().changes;
}

bool modified() { return s().savedid != topid(); }

std::uint64_t changecount() { return s().changes; }

void clear() { s() = state{}; }

std::size_t bytes() { return s().held; }
std::size_t undosteps() { return s().undolist.size(); }
std::size_t redosteps() { return s().redolist.size(); }

}  // namespace history
