// Instrument slots, the catalogue rows they point at, and the drum kits.
#include <algorithm>

#include "model/control.h"

namespace {

bool isslot(int t) { return t >= 0 && t < control::maxinstruments; }
bool iskit(int t) { return t >= 0 && t < drumkitclass::numkits; }

randomsource& fallbackrandom() {
  static clockrandom source;
  return source;
}

instrumentclass& slot(int t) { return control::instrument[static_cast<std::size_t>(t)]; }

// Pattern p is in use, step lies in its graphs, and a slot in use plays it.
bool recordable(int p, int step) {
  if (p < 0 || p >= control::numboxes || p >= control::maxpatterns) return false;
  if (step < 0 || step >= musicphraseclass::graphsteps) return false;
  const int t = control::musicbox[static_cast<std::size_t>(p)].instr;
  return isslot(t) && t < control::numinstrument;
}

}  // namespace

void control::setrandomsource(randomsource* source) { randomness = source; }

int control::randomrow() {
  randomsource& r = randomness != nullptr ? *randomness : fallbackrandom();
  const int row = static_cast<int>(r.uniform() * voicelist.listsize);
  return std::clamp(row, 0, std::max(voicelist.listsize - 1, 0));  // a source that strays past [0, 1)
}

void control::freshslot(int t, int row) {
  if (!isslot(t)) return;
  slot(t).clear();
  slot(t).index = row;
  setinstrumenttoindex(t);
}

void control::recolourpatterns(int t) {
  const int used = std::clamp(numboxes, 0, maxpatterns);
  for (int i = 0; i < used; ++i) {
    musicphraseclass& p = musicbox[static_cast<std::size_t>(i)];
    if (p.instr == t) p.palette = slot(t).palette;
  }
}

void control::setinstrumenttoindex(int t) {
  if (!isslot(t)) return;
  instrumentclass& s = slot(t);
  s.settorow(voicelist, drumkit, s.index);  // a row outside the catalogue becomes row 0
  voicelist.index = s.index;
}

void control::putslot(int t, const slotsettings& r, bool withvolume) {
  if (!isslot(t)) return;
  instrumentclass& s = slot(t);
  s.index = r.index;
  setinstrumenttoindex(t);
  s.type = r.type;
  s.palette = r.palette;
  s.cutoff = r.cutoff;
  s.resonance = r.resonance;
  if (withvolume) s.volume = r.volume;
  s.updatefilter();
  if (drumkitclass* k = s.kit(drumkit)) {
    k->updatefilter(s.cutoff, s.resonance);
    if (withvolume) k->updatevolume(s.volume);
  }
}

void control::setslotfilter(int t, int cutoff, int resonance) {
  if (!isslot(t)) return;
  instrumentclass& s = slot(t);
  s.setfilter(cutoff, resonance);
  s.updatefilter();
  if (drumkitclass* k = s.kit(drumkit)) k->updatefilter(cutoff, resonance);
}

void control::setslotvolume(int t, int volume) {
  if (!isslot(t)) return;
  instrumentclass& s = slot(t);
  s.setvolume(volume);
  s.updatefilter();
  if (drumkitclass* k = s.kit(drumkit)) k->updatevolume(volume);
}

void control::recordslotfilter(int p, int step, int cutoff, int resonance) {
  if (!recordable(p, step)) return;
  musicphraseclass& m = musicbox[static_cast<std::size_t>(p)];
  const auto at = static_cast<std::size_t>(step);
  m.cutoffgraph[at] = cutoff;
  m.resonancegraph[at] = resonance;
  instrumentclass& s = slot(m.instr);
  s.changefilterto(cutoff, resonance, m.volumegraph[at]);
  if (drumkitclass* k = s.kit(drumkit)) k->updatefilter(s.cutoff, s.resonance);
}

void control::recordslotvolume(int p, int step, int volume) {
  if (!recordable(p, step)) return;
  musicphraseclass& m = musicbox[static_cast<std::size_t>(p)];
  m.volumegraph[static_cast<std::size_t>(step)] = volume;
  instrumentclass& s = slot(m.instr);
  s.changevolumeto(volume);
  if (drumkitclass* k = s.kit(drumkit)) k->updatevolume(volume);
}

void control::changeinstrumentvoice(int row) {
  if (!isslot(currentinstrument) || !voicelist.isrow(row)) return;
  instrumentclass& s = slot(currentinstrument);
  voicelist.index = row;
  s.settorow(voicelist, drumkit, row);
  if (const drumkitclass* k = s.kit(drumkit)) {
    // A view scrolled past the kit's last drum would show no drum at all.
    if (currentbox > -1 && currentbox < maxpatterns) {
      musicphraseclass& p = musicbox[static_cast<std::size_t>(currentbox)];
      if (p.instr == currentinstrument && p.start >= k->size) p.start = 0;
    }
  }
  recolourpatterns(currentinstrument);
}

void control::changeinstrumentvoice(std::string_view name) {
  changeinstrumentvoice(voicelist.getvoice(name));
}

void control::fixlengths(const std::function<int(std::string_view)>& width) {
  voicelist.fixlengths(width);
  for (instrumentclass& s : instrument) {
    if (voicelist.isrow(s.index)) s.name = voicelist.name[static_cast<std::size_t>(s.index)];
  }
}

// Stepping goes by the slot's row number, never its name: names repeat
// ("Marimba", "Trumpet") and may have been cut to fit the screen.
void control::nextinstrument() {
  if (!isslot(currentinstrument)) return;
  changeinstrumentvoice(voicelist.getnext(slot(currentinstrument).index));
}

void control::previousinstrument() {
  if (!isslot(currentinstrument)) return;
  changeinstrumentvoice(voicelist.getprevious(slot(currentinstrument).index));
}

bool control::addinstrument() {
  if (numinstrument < 0 || numinstrument >= maxinstruments) return false;
  ++numinstrument;
  instrumentmanagerview = std::max(numinstrument - 6, 0);
  currentinstrument = numinstrument - 1;
  return true;
}

void control::deleteinstrument(int t) {
  if (numinstrument <= 1 || numinstrument > maxinstruments || t < 0 || t >= numinstrument) return;
  for (int i = t; i + 1 < numinstrument; ++i) {
    // Each slot keeps its own voice object (sounding notes point at it) and
    // takes the next slot's row and settings.
    const instrumentclass& from = slot(i + 1);
    instrumentclass& to = slot(i);
    to.cutoff = from.cutoff;
    to.resonance = from.resonance;
    to.volume = from.volume;
    to.index = from.index;
    setinstrumenttoindex(i);
  }
  const int oldcount = numinstrument;
  freshslot(oldcount - 1, randomrow());
  --numinstrument;

  bool currentmoved = false;
  const int used = std::clamp(numboxes, 0, maxpatterns);
  for (int i = 0; i < used; ++i) {
    musicphraseclass& p = musicbox[static_cast<std::size_t>(i)];
    // The deleted slot's patterns, and any naming a slot not in use, go to slot 0.
    const bool orphan = p.instr == t || p.instr < 0 || p.instr >= oldcount;
    if (orphan && i == currentbox) currentmoved = true;
    p.instr = orphan ? 0 : (p.instr > t ? p.instr - 1 : p.instr);
    p.palette = slot(p.instr).palette;
  }

  if (currentinstrument > t) --currentinstrument;
  currentinstrument = std::clamp(currentinstrument, 0, numinstrument - 1);
  instrumentmanagerview = std::clamp(instrumentmanagerview, 0, std::max(numinstrument - 6, 0));
  // A pattern now played by another kind of instrument needs its view placed again.
  if (currentmoved) changemusicbox(currentbox);
}

void control::createdrumkit(int t) {
  if (iskit(t)) drumkit[static_cast<std::size_t>(t)].createdrumkit(t);
}

void control::adddrumkitnote(int t, std::string_view name, std::string_view key, int note) {
  if (!iskit(t) || startup != 0) return;
  drumkit[static_cast<std::size_t>(t)].adddrumkitnote(t, name, key, note);
}
