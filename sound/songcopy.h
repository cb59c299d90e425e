#pragma once
// A copy of the live song that a sequencer can play on any thread while the live song
// plays and is edited: its patterns in use, bars, slots, kits, settings and a transport
// of its own (stopped, at step 0 of the loop region's first bar).
#include <array>
#include <vector>

#include "model/control.h"
#include "sound/songview.h"

class songcopy {
 public:
  // Copies the song in control. Interface thread, without the audio lock: the patterns
  // and settings are copied unlocked (no other thread writes them); the bars, slots and
  // kits, whose playing bar and voices the audio thread writes, under one short hold.
  songcopy();
  songcopy(const songcopy&) = delete;
  songcopy& operator=(const songcopy&) = delete;

  // A view of this copy, with its own transport and mix. The copy must outlive its sequencer.
  songview view();

  // The copied song; change it freely before a render (one thread at a time).
  std::vector<musicphraseclass> patterns;
  int patterncount = 0;
  arrangementclass arrange;
  std::array<instrumentclass, control::maxinstruments> slots;
  std::array<drumkitclass, drumkitclass::numkits> kits;
  int bpm = 120, swing = 0, boxcount = 16, effecttype = 0, effectvalue = 0, mastervolume = 0;
  bool playing = false;
  int looptime = 0;
  int swingoff = 0;
  bool once = false;
  int mutedchannels = 0;   // the mix of this copy: bit k mutes channel k
  int soloedchannels = 0;  // bit k solos channel k
};
