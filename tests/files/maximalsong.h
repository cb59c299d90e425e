#pragma once
// The largest song the song state holds, built in control with its own
// operations: 16 slots, 4096 patterns of 128 notes (a third with filter
// recording), 1000 bars of 8 cells, every song-wide value off its default.
// Shared by the round-trip tests and the save/load benchmark.
#include "model/control.h"

namespace songfixture {

inline void filtergraphs(musicphraseclass& p, int seed) {
  p.recordfilter = 1;
  for (int s = 0; s < musicphraseclass::graphsteps; ++s) {
    p.cutoffgraph[s] = (seed * 7 + s * 5) % 129;
    p.resonancegraph[s] = (seed + s) % 10;
    p.volumegraph[s] = (seed * 11 + s * 9) % 257;
  }
}

// Points slot t at catalogue row `row` as the instrument editor does, then sets its filter and volume.
inline void setslot(int t, int row, int cutoff, int resonance, int volume) {
  instrumentclass& s = control::instrument[static_cast<std::size_t>(t)];
  control::currentinstrument = t;
  control::changeinstrumentvoice(row);
  s.setfilter(cutoff, resonance);
  s.setvolume(volume);
  s.updatefilter();
  if (drumkitclass* k = s.kit(control::drumkit)) {
    k->updatefilter(cutoff, resonance);
    k->updatevolume(volume);
  }
}

inline void buildmaximalsong() {
  control::swing = -7;
  control::effecttype = 3;
  control::effectvalue = 130;
  control::bpm = 215;
  control::setboxcount(32);
  control::barcount = 8;
  while (control::addinstrument()) {
  }
  for (int t = 0; t < control::maxinstruments; ++t)
    setslot(t, (t * 23) % 366, 128 - t * 8, t % 10, 256 - t * 16);
  control::numboxes = 0;
  for (int i = 0; i < control::maxpatterns; ++i) {
    control::currentinstrument = i % control::maxinstruments;
    if (!control::addmusicbox()) return;
    musicphraseclass& p = control::musicbox[static_cast<std::size_t>(i)];
    p.key = i % 12;
    p.scale = i % control::numscales;
    for (int n = 0; n < musicphraseclass::maxnotes; ++n) p.addnote(n % 32, 20 + (i + n) % 80, 1 + n % 5);
    if (i % 3 == 0) filtergraphs(p, i);
  }
  for (int b = 0; b < arrangementclass::maxbars; ++b)
    for (int c = 0; c < barclass::channels; ++c)
      control::arrange.addpattern(b, c, (b + c) % 5 == 0 ? -1 : (b * 8 + c) % control::maxpatterns);
  control::arrange.loopstart = 120;
  control::arrange.loopend = 1000;
}

}  // namespace songfixture
