#include "gui/patterneditor/noteselection.h"

#include <algorithm>
#include <string>

#include "gui/patterneditor/patterneditor.h"
#include "gui/patterneditor/patternview.h"
#include "input/keypoll.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

constexpr int keybackspace = 8, keydelete = 46, keyup = 38, keydown = 40;
constexpr int keya = 65, keyc = 67, keyd = 68, keyv = 86, keyx = 88;
constexpr int keycontrol = 17, keycommand = 15;

enum class gesture { none, box, move };

songedit::noteset selected;
int selectedpattern = -1;  // the pattern `selected` belongs to
gesture now = gesture::none;
int boxstep = 0;               // where the box or the move began: step ...
long long boxindex = 0;        // ... and roll index
int overstep = 0;              // where the mouse is now
long long overindex = 0;       //
musicphraseclass before;       // the pattern as the move found it
songedit::noteclip clipboard;  // copied or cut notes, for any pattern
bool keyheld = false;          // a selection key acted; waits until its keys are up

int currentcount() {
  const patternview v = patternview::current();
  return v.pattern == nullptr ? 0 : std::clamp(v.pattern->numnotes, 0, musicphraseclass::maxnotes);
}

// "1 NOTE" or "3 NOTES".
std::string notes(int n) { return std::to_string(n) + (n == 1 ? " NOTE" : " NOTES"); }

void say(const std::string& text) {
  control::showmessage(text);
  gfx::updatebackground = 5;
}

// "3 NOTES PASTED", ", 2 LEFT OUT" added when some did not fit.
void report(const songedit::placed& p, const char* verb) {
  std::string text = notes(static_cast<int>(p.notes.count())) + " " + verb;
  if (p.leftout > 0) text += ", " + std::to_string(p.leftout) + " LEFT OUT";
  say(text);
}

// The selected notes touching the box from (s0, i0) to (s1, i1).
songedit::noteset touching(int s0, int s1, long long i0, long long i1) {
  songedit::noteset out;
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return out;
  const int first = std::min(s0, s1), last = std::max(s0, s1);
  const long long low = std::min(i0, i1), high = std::max(i0, i1);
  for (int i = 0; i < currentcount(); i++) {
    const noterecord& n = v.pattern->notes[static_cast<std::size_t>(i)];
    const long long row = v.rowofnote(n.pitch);
    if (row < low || row > high) continue;
    const long long end = static_cast<long long>(n.position) + std::max(n.length, 1) - 1;
    if (n.position > last || end < first) continue;
    out.set(static_cast<std::size_t>(i));
  }
  return out;
}

// The selected note covering the cell (step, roll index), or -1.
int selectedat(int step, long long index) {
  const patternview v = patternview::current();
  if (v.pattern == nullptr) return -1;
  const songedit::noteset sel = noteselection::current();
  for (int i = 0; i < currentcount(); i++) {
    const noterecord& n = v.pattern->notes[static_cast<std::size_t>(i)];
    if (sel.test(static_cast<std::size_t>(i)) && v.rowofnote(n.pitch) == index && n.covers(step, n.pitch))
      return i;
  }
  return -1;
}

bool ctrl(const KeyPoll& key) { return key.isDown(keycontrol) || key.isDown(keycommand); }

}  // namespace

songedit::noteset noteselection::current() {
  if (selectedpattern != control::currentbox) return {};
  songedit::noteset in = selected;
  for (int i = currentcount(); i < musicphraseclass::maxnotes; i++) in.reset(static_cast<std::size_t>(i));
  return in;
}

bool noteselection::isselected(int record) {
  return record >= 0 && record < musicphraseclass::maxnotes &&
         current().test(static_cast<std::size_t>(record));
}

void noteselection::set(const songedit::noteset& notes) {
  if (notes != current()) gfx::updatebackground = 5;
  selected = notes;
  selectedpattern = control::currentbox;
}

void noteselection::clear() { set({}); }

void noteselection::reset() {
  selected.reset();
  selectedpattern = -1;
  now = gesture::none;
  clipboard = {};
  keyheld = false;
}

songedit::noteroll noteselection::roll() {
  const patternview v = patternview::current();
  if (v.kit != nullptr) return {v.kit->size, nullptr};
  return {std::clamp(control::pianorollsize, 0, control::rolltablesize), control::pianoroll.data()};
}

bool noteselection::press(KeyPoll& key, long long index) {
  const int step = control::cursorx;
  if (key.click) {
    now = gesture::none;
    if (key.shiftheld && index >= 0) {
      now = gesture::box;
    } else if (selectedat(step, index) >= 0) {
      now = gesture::move;
      before = *patternview::current().pattern;
    } else {
      clear();
    }
    boxstep = step;
    boxindex = index;
  }
  if (now == gesture::none) return false;
  overstep = step;
  overindex = std::max(index, 0LL);
  if (now == gesture::box) {
    set(touching(boxstep, overstep, boxindex, overindex));
  } else {
    songedit::movenotes(control::currentbox, before, current(), overstep - boxstep,
                        static_cast<int>(overindex - boxindex), roll(), control::boxcount);
  }
  gfx::updatebackground = 5;
  return true;
}

void noteselection::follow(KeyPoll& key) {
  if (!key.leftheld()) now = gesture::none;
}

bool noteselection::box(int& step0, int& step1, long long& index0, long long& index1) {
  if (now != gesture::box) return false;
  step0 = std::min(boxstep, overstep);
  step1 = std::max(boxstep, overstep);
  index0 = std::min(boxindex, overindex);
  index1 = std::max(boxindex, overindex);
  return true;
}

bool noteselection::overeditor() { return control::my > patterneditor::top; }

bool noteselection::keys(KeyPoll& key) {
  const int codes[] = {keybackspace, keydelete, keyup, keydown, keya, keyc, keyd, keyv, keyx};
  if (std::none_of(std::begin(codes), std::end(codes), [&](int c) { return key.isDown(c); })) keyheld = false;
  const patternview v = patternview::current();
  if (keyheld || v.pattern == nullptr) return false;
  const int pattern = control::currentbox;
  const songedit::noteset sel = current();
  if (!ctrl(key)) {
    if ((key.isDown(keydelete) || key.isDown(keybackspace)) && sel.any()) {
      keyheld = true;
      songedit::deletenotes(pattern, sel);
      clear();
      say(notes(static_cast<int>(sel.count())) + " DELETED");
      return true;
    }
    return false;
  }
  if (key.isDown(keyup) || key.isDown(keydown)) {
    keyheld = true;
    const int rows = (key.shiftheld ? std::max(control::scalesize, 1) : 1) * (key.isDown(keyup) ? 1 : -1);
    const int stayed = songedit::transposenotes(pattern, sel, rows, roll());
    if (stayed > 0) {
      say(notes(stayed) + (stayed == 1 ? " STAYS" : " STAY") + " PUT: NO ROOM ON THE ROLL");
    } else {
      gfx::updatebackground = 5;
    }
    return true;
  }
  if (key.isDown(keya)) {
    keyheld = true;
    songedit::noteset all;
    for (int i = 0; i < currentcount(); i++) all.set(static_cast<std::size_t>(i));
    set(all);
    return true;
  }
  if (key.isDown(keyd)) {
    keyheld = true;
    if (sel.none()) return true;
    const songedit::placed p = songedit::duplicatenotes(pattern, sel, control::boxcount);
    set(p.notes);
    report(p, "DUPLICATED");
    return true;
  }
  // Copy, cut and paste of notes belong to the pattern editor; above it the keys copy bars.
  if (!overeditor()) return false;
  if (key.isDown(keyc) || key.isDown(keyx)) {
    keyheld = true;
    control::copykeyheld = true;
    if (sel.none()) return true;
    const bool cut = key.isDown(keyx);
    clipboard = cut ? songedit::cutnotes(pattern, sel) : songedit::copynotes(pattern, sel);
    if (cut) clear();
    say(notes(static_cast<int>(clipboard.notes.size())) + (cut ? " CUT" : " COPIED"));
    return true;
  }
  if (key.isDown(keyv)) {
    keyheld = true;
    control::copykeyheld = true;
    if (clipboard.empty()) {
      say("NO NOTES COPIED");
      return true;
    }
    const int at = control::cursorx >= 0 ? control::cursorx : 0;
    const songedit::placed p = songedit::pastenotes(pattern, clipboard, at, control::boxcount);
    set(p.notes);
    report(p, "PASTED");
    return true;
  }
  return false;
}

bool noteselection::wheel(KeyPoll& key) {
  if (key.mousewheel == 0 || !key.shiftheld || !patterneditor::ongridcell()) return false;
  const patternview v = patternview::current();
  if (v.pattern == nullptr || selectedat(control::cursorx, v.indexofrow(control::cursory)) < 0) return false;
  songedit::resizenotes(control::currentbox, current(), key.mousewheel < 0 ? -1 : 1);
  key.mousewheel = 0;
  gfx::updatebackground = 5;
  return true;
}
