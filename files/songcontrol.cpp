#include "files/songcontrol.h"

#include <algorithm>
#include <cstddef>

#include "sound/soundlock.h"

namespace files {

namespace {

instrumentclass& slot(std::size_t t) { return control::instrument[t]; }

void callhook(void (*hook)()) {
  if (hook != nullptr) hook();
}

// One graph between a pattern's table of steps and a record's plain numbers.
template <typename From, typename To>
void copygraph(const From& from, To& to) {
  std::copy(from.begin(), from.end(), to.begin());
}

}  // namespace

songrecord capturesong() {
  songrecord s;
  s.version = currentversion;
  s.swing = control::swing;
  s.effecttype = control::effecttype;
  s.effectvalue = control::effectvalue;
  s.bpm = control::bpm;
  s.boxcount = control::boxcount;
  s.barcount = control::barcount;

  const auto ni = static_cast<std::size_t>(std::clamp(control::numinstrument, 1, maxinstruments));
  s.instruments.resize(ni);
  for (std::size_t i = 0; i < ni; ++i) {
    s.instruments[i] = slot(i).settings();
  }

  const auto np = static_cast<std::size_t>(std::clamp(control::numboxes, 0, maxpatterns));
  s.patterns.resize(np);
  for (std::size_t i = 0; i < np; ++i) {
    const musicphraseclass& from = control::musicbox[i];
    patternrecord& p = s.patterns[i];
    p.key = from.key;
    p.scale = from.scale;
    p.instr = from.instr;
    p.palette = from.palette;
    const int n = std::clamp(from.numnotes, 0, maxnotes);
    p.notes.assign(from.notes.begin(), from.notes.begin() + n);
    p.recordfilter = from.recordfilter;
    copygraph(from.cutoffgraph, p.cutoffgraph);
    copygraph(from.resonancegraph, p.resonancegraph);
    copygraph(from.volumegraph, p.volumegraph);
  }

  const arrangementclass& a = control::arrange;
  const auto lb = static_cast<std::size_t>(std::clamp(a.lastbar, 0, maxbars));
  s.loopstart = a.loopstart;
  s.loopend = a.loopend;
  s.bars.resize(lb);
  for (std::size_t b = 0; b < lb; ++b) s.bars[b] = a.bar[b].channel;
  return s;
}

namespace {

// The step callback plays only patterns below numboxes: with none in use it reads no
// pattern, so the patterns can then be filled without the lock.
void silencepatterns() {
  soundlock hold;
  control::numboxes = 0;
}

// Patterns 0 to np - 1 from the record; no pattern may be in use meanwhile.
void fillpatterns(const songrecord& song, std::size_t np) {
  for (std::size_t i = 0; i < np; ++i) {
    const patternrecord& r = song.patterns[i];
    musicphraseclass& p = control::musicbox[i];
    p.clear();
    p.key = r.key;
    p.scale = r.scale;
    p.instr = r.instr;
    p.palette = r.palette;
    const std::size_t n = std::min(r.notes.size(), static_cast<std::size_t>(maxnotes));
    std::copy(r.notes.begin(), r.notes.begin() + static_cast<std::ptrdiff_t>(n), p.notes.begin());
    p.numnotes = static_cast<int>(n);
    p.setnotespan();
    p.recordfilter = r.recordfilter;
    copygraph(r.cutoffgraph, p.cutoffgraph);
    copygraph(r.resonancegraph, p.resonancegraph);
    copygraph(r.volumegraph, p.volumegraph);
  }
}

// The rest of the song, which the step callback reads, under one hold; the patterns
// filled come into use with it.
void swapin(const songrecord& song, std::size_t np) {
  soundlock hold;
  control::numinstrument = 1;
  control::numboxes = 0;
  control::arrange.clear();
  control::arrange.currentbar = 0;
  control::arrange.viewstart = 0;

  control::swing = song.swing;
  control::effecttype = song.effecttype;
  control::effectvalue = song.effectvalue;
  control::bpm = song.bpm;
  callhook(control::applytempo);
  control::setboxcount(song.boxcount);
  control::barcount = song.barcount;

  const std::size_t ni = std::min(song.instruments.size(), static_cast<std::size_t>(maxinstruments));
  control::numinstrument = static_cast<int>(ni);
  for (std::size_t i = 0; i < ni; ++i)
    control::putslot(static_cast<int>(i), song.instruments[i], song.hasvolumes);
  control::numboxes = static_cast<int>(np);

  arrangementclass& a = control::arrange;
  const std::size_t lb = std::min(song.bars.size(), static_cast<std::size_t>(maxbars));
  a.lastbar = static_cast<int>(lb);
  a.loopstart = song.loopstart;
  a.loopend = song.loopend;
  for (std::size_t b = 0; b < lb; ++b) a.bar[b].channel = song.bars[b];
  control::looptime = 0;
}

}  // namespace

void applysong(const songrecord& song) {
  const std::size_t np = std::min(song.patterns.size(), static_cast<std::size_t>(maxpatterns));
  silencepatterns();
  fillpatterns(song, np);
  swapin(song, np);
  // The effect is built outside the lock and swapped in by the hook.
  callhook(control::applyeffect);

  // Selections of the song before may point past this one's slots and patterns.
  control::currentinstrument = std::clamp(control::currentinstrument, 0, control::numinstrument - 1);
  control::instrumentmanagerview =
      std::clamp(control::instrumentmanagerview, 0, std::max(control::numinstrument - 6, 0));
  control::patternmanagerview =
      std::clamp(control::patternmanagerview, 0, std::max(control::numboxes - 6, 0));
  if (control::numboxes > 0) {
    control::changemusicbox(0);
  } else {
    control::currentbox = -1;
  }
  control::version = currentversion;
}

}  // namespace files
