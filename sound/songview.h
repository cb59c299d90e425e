#pragma once
// A song view: what a sequencer plays. It points at a song's patterns, bars, slots, kits
// and settings, and at the transport the sequencer moves, so the same sequencer code plays
// the live song in control (liveview) or a copy of it (songcopy::view) that an offline
// render owns on another thread. Channel mute and solo are settings of the view.
//
// A view owns nothing: whatever it points at must outlive the sequencer that plays it.
// Each view's song is read and written by one thread at a time, under the rules of the
// song it points into (control's thread rule for the live view; the owner's thread for a
// copy).
#include <span>

#include "model/arrangementclass.h"
#include "model/barclass.h"
#include "model/drumkitclass.h"
#include "model/instrumentclass.h"
#include "model/musicphraseclass.h"

// Whether channel 0 to 7 starts notes under the mute and solo masks (bit k: channel k):
// a muted channel does not; while any channel is soloed, only soloed channels do (a soloed
// channel that is also muted stays quiet). A channel left out still plays its patterns'
// filter and volume steps on their slots, so the others sound as in the whole song.
bool channelaudible(int muted, int soloed, int channel);

struct songview {
  // The song.
  std::span<musicphraseclass> patterns;  // the whole table; the first *patterncount are in use
  const int* patterncount = nullptr;
  arrangementclass* arrange = nullptr;  // bars and loop region; its currentbar is the playing bar
  std::span<instrumentclass> slots;     // the instrument slots, 16
  std::span<drumkitclass> kits;         // kits 1, 2, 3
  const int* bpm = nullptr;             // beats per minute
  const int* swing = nullptr;           // -10 to 10
  const int* boxcount = nullptr;        // steps per bar, held to 1 to 32 when read
  const int* effecttype = nullptr;      // the global effect, as control's effecttype
  const int* effectvalue = nullptr;     // and strength
  const int* mastervolume = nullptr;    // the master stage's volume in dB, as control's
  // The transport the sequencer moves.
  bool* playing = nullptr;  // the sequencer advances
  int* looptime = nullptr;  // step within the playing bar
  int* swingoff = nullptr;  // 1 while a swung step interval is in force
  // True: the loop region plays once; at its end the sequencer stops (clears *playing)
  // and calls its loop-end hook. nullptr or false: it plays round.
  const bool* once = nullptr;
  // The mix: mute and solo masks, read at every step (see channelaudible).
  const int* muted = nullptr;
  const int* soloed = nullptr;
};

// The live song in control, its transport, control::nowexporting as `once` and
// control::mutedchannels and soloedchannels as the mix.
songview liveview();
