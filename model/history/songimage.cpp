/*
 * Captures the parts of the song that a touch names into a songimage and writes such an image back
 * into the state held by control. The static touch builders, with and covers describe what an edit
 * may change; capture follows that description part by part, and the history compares the images
 * taken before and after to drop edits without effect. For undo or redo, apply hands each captured
 * part to its put function and then brings the selections in line with the restored counts.
 */
#include "model/history/songimage.h"

#include <algorithm>

namespace history {

namespace {

bool inpatterns(int t) { return t >= 0 && t < control::maxpatterns; }

musicphraseclass& phrase(int t) { return control::musicbox[static_cast<std::size_t>(t)]; }

// Field by field, leaving out the view row (no part of the song) and the play mark,
// which the step callback writes on the audio thread: what is read here only the
// interface thread writes, so a capture needs no lock. An image that differs only
// in the two is the same image.
patternimage patternat(int t) {
  patternimage p;
  p.index = t;
  const musicphraseclass& from = phrase(t);
  musicphraseclass& to = p.phrase;
  to.numnotes = from.numnotes;
  to.recordfilter = from.recordfilter;
  to.topnote = from.topnote;
  to.bottomnote = from.bottomnote;
  to.notespan = from.notespan;
  to.key = from.key;
  to.scale = from.scale;
  to.instr = from.instr;
  to.palette = from.palette;
  to.hash = from.hash;
  to.notes = from.notes;
  to.cutoffgraph = from.cutoffgraph;
  to.resonancegraph = from.resonancegraph;
  to.volumegraph = from.volumegraph;
  to.start = 0;
  to.isplayed = false;
  return p;
}

void putpattern(const patternimage& p) {
  if (!inpatterns(p.index)) return;
  musicphraseclass& to = phrase(p.index);
  // The image carries fixed values for these two fields, so the current ones are set aside before
  // the whole-pattern assignment overwrites them.
  const int start = to.start;
  const bool played = to.isplayed;
  to = p.phrase;
  to.start = start;
  to.isplayed = played;
}

int patternsinuse() { return std::clamp(control::numboxes, 0, control::maxpatterns); }

arrangementimage arrangementnow() {
  const arrangementclass& a = control::arrange;
  arrangementimage r;
  const int used = std::clamp(a.lastbar, 0, arrangementclass::maxbars);
  r.bars.assign(a.bar.begin(), a.bar.begin() + used);
  r.loopstart = a.loopstart;
  r.loopend = a.loopend;
  return r;
}

void putarrangement(const arrangementimage& r) {
  arrangementclass& a = control::arrange;
  const int used = std::clamp(a.lastbar, 0, arrangementclass::maxbars);
  // Bars past the end of the image are emptied, since the copy below only overwrites those it
  // holds. With 10 bars in use and an image of 4, bars 4 to 9 are cleared and bars 0 to 3 copied.
  for (int b = static_cast<int>(r.bars.size()); b < used; ++b) a.bar[static_cast<std::size_t>(b)].clear();
  std::copy(r.bars.begin(), r.bars.end(), a.bar.begin());
  // The song length stays at 1 or more even when the image holds no bars.
  a.lastbar = std::max(static_cast<int>(r.bars.size()), 1);
  a.loopstart = r.loopstart;
  a.loopend = r.loopend;
  // Playback goes on, inside the loop region it now has.
  a.currentbar = std::clamp(a.currentbar, a.loopstart, std::max(a.loopstart, a.loopend - 1));
}

slotsimage slotsnow() {
  slotsimage r;
  // Takes every slot, not just those in use, so a slot dropped by a lower count keeps its settings
  // through undo and redo.
  for (std::size_t t = 0; t < r.slot.size(); ++t) r.slot[t] = control::instrument[t].settings();
  r.count = control::numinstrument;
  return r;
}

void putslots(const slotsimage& r) {
  // Set before the loops, which use the count to tell slots in use from the others.
  control::numinstrument = std::clamp(r.count, 1, control::maxinstruments);
  // Slots out of use first, so a kit shared with a slot in use ends with that
  // slot's settings, as after a load.
  for (int t = control::maxinstruments - 1; t >= control::numinstrument; --t) {
    control::putslot(t, r.slot[static_cast<std::size_t>(t)]);
  }
  for (int t = 0; t < control::numinstrument; ++t) control::putslot(t, r.slot[static_cast<std::size_t>(t)]);
}

settingsimage settingsnow() {
  return {control::bpm,         control::swing,    control::effecttype,
          control::effectvalue, control::boxcount, control::barcount};
}

void callhook(void (*hook)()) {
  if (hook != nullptr) hook();
}

void putsettings(const settingsimage& s) {
  // Both comparisons must come before the assignments below; afterwards the values would be equal
  // and neither hook would run.
  const bool effect = s.effecttype != control::effecttype || s.effectvalue != control::effectvalue;
  const bool tempo = s.bpm != control::bpm;
  control::bpm = s.bpm;
  control::swing = s.swing;
  control::effecttype = s.effecttype;
  control::effectvalue = s.effectvalue;
  // Goes through the setter so that doublesize follows the restored length.
  control::setboxcount(s.boxcount);
  control::barcount = s.barcount;
  if (effect) callhook(control::applyeffect);
  if (tempo) callhook(control::applytempo);
}

// Selections may point past what is in use now; the current pattern's key,
// scale and roll follow its restored contents, its view row stays.
void settleselection() {
  control::currentinstrument = std::clamp(control::currentinstrument, 0, control::numinstrument - 1);
  control::instrumentmanagerview =
      std::clamp(control::instrumentmanagerview, 0, std::max(control::numinstrument - 6, 0));
  // With 10 patterns in use the view is held to 0 to 4; with 6 or fewer it goes back to 0.
  control::patternmanagerview =
      std::clamp(control::patternmanagerview, 0, std::max(control::numboxes - 6, 0));
  if (control::currentbox >= control::numboxes) control::currentbox = control::numboxes - 1;
  // With no current pattern there is nothing to take a key or scale from, so both stay as they
  // are.
  if (control::currentbox < 0) return;
  const musicphraseclass& p = phrase(control::currentbox);
  control::key = p.key;
  control::setscale(p.scale);
  control::updatepianoroll();
}

}  // namespace

touch touch::pattern(int t) {
  touch w;
  w.patterns.push_back(t);
  return w;
}

// A table from 3 on covers pattern 7 but not pattern 2, unless 2 is also listed singly. Listed
// patterns never cover a table, because a table also includes the pattern count.
bool touch::covers(const touch& o) const {
  const auto inside = [this](int t) {
    return (tablefrom >= 0 && t >= tablefrom) ||
           std::find(patterns.begin(), patterns.end(), t) != patterns.end();
  };
  return std::all_of(o.patterns.begin(), o.patterns.end(), inside) &&
         (o.tablefrom < 0 || (tablefrom >= 0 && tablefrom <= o.tablefrom)) &&
         (arrangement || !o.arrangement) && (slots || !o.slots) && (settings || !o.settings);
}

touch& touch::with(const touch& o) {
  for (const int t : o.patterns) {
    if (std::find(patterns.begin(), patterns.end(), t) == patterns.end()) patterns.push_back(t);
  }
  // The lower start wins, so 5 and 2 give 2; -1 means no table and must not take part in the
  // minimum.
  if (o.tablefrom >= 0) tablefrom = tablefrom < 0 ? o.tablefrom : std::min(tablefrom, o.tablefrom);
  arrangement = arrangement || o.arrangement;
  slots = slots || o.slots;
  settings = settings || o.settings;
  return *this;
}

touch touch::bars() {
  touch w;
  w.arrangement = true;
  return w;
}

touch touch::table(int from) {
  touch w;
  // A negative start would read as "no table", so it is raised to 0.
  w.tablefrom = std::max(from, 0);
  return w;
}

touch touch::song() {
  touch w = table(0);
  w.arrangement = w.slots = w.settings = true;
  return w;
}

std::size_t songimage::bytes() const {
  // Counts capacity rather than size, because reserved but unused elements take memory too.
  return sizeof(songimage) + patterns.capacity() * sizeof(patternimage) +
         arrangement.bars.capacity() * sizeof(barclass);
}

// Optional parts are compared only when both images have them; patterns must match in the same
// order, by number and contents.
bool songimage::operator==(const songimage& o) const {
  const auto samepattern = [](const patternimage& a, const patternimage& b) {
    return a.index == b.index && a.phrase == b.phrase;
  };
  return std::equal(patterns.begin(), patterns.end(), o.patterns.begin(), o.patterns.end(), samepattern) &&
         numboxes == o.numboxes && hasarrangement == o.hasarrangement &&
         (!hasarrangement ||
          (arrangement.bars == o.arrangement.bars && arrangement.loopstart == o.arrangement.loopstart &&
           arrangement.loopend == o.arrangement.loopend)) &&
         hasslots == o.hasslots && (!hasslots || slots == o.slots) && hassettings == o.hassettings &&
         (!hassettings || settings == o.settings);
}

songimage capture(const touch& what) {
  songimage r;
  for (const int t : what.patterns) {
    if (inpatterns(t)) r.patterns.push_back(patternat(t));
  }
  // When a pattern is added to 3 in use under table(3), the image before holds no patterns and a
  // count of 3, the one after holds pattern 3 and a count of 4. Undo then only lowers the count,
  // and redo writes the pattern back.
  if (what.tablefrom >= 0) {
    const int used = patternsinuse();
    r.patterns.reserve(r.patterns.size() + static_cast<std::size_t>(std::max(used - what.tablefrom, 0)));
    for (int t = what.tablefrom; t < used; ++t) r.patterns.push_back(patternat(t));
    r.numboxes = used;
  }
  if (what.arrangement) {
    r.hasarrangement = true;
    r.arrangement = arrangementnow();
  }
  if (what.slots) {
    r.hasslots = true;
    r.slots = slotsnow();
  }
  if (what.settings) {
    r.hassettings = true;
    r.settings = settingsnow();
  }
  return r;
}

// Selections are settled last because they depend on the restored slot count, pattern count and
// pattern contents.
void apply(const songimage& image) {
  if (image.hassettings) putsettings(image.settings);
  if (image.hasslots) putslots(image.slots);
  for (const patternimage& p : image.patterns) putpattern(p);
  if (image.numboxes >= 0) control::numboxes = image.numboxes;
  if (image.hasarrangement) putarrangement(image.arrangement);
  settleselection();
}

}  // namespace history
