#pragma once
// A song view: what a sequencer plays. It points at a song's patterns, bars, slots, kits
// and settings, and at the transport the sequencer moves, so the same sequencer code plays
// the live song in control (liveview) or a copy of it (songcopy::view) that an offline
// render owns on another thread. Channel mute and solo are settings of the view itself.
//
// A view owns nothing: whatever it points at must outlive the sequencer that plays it.
// Each view's song is read and written by one thread at a time, under the rules of the
// song it points into (control's thread rule for the live view; the owner's thread for a
// copy).
#include <array>
#include <span>

#include "model/arrangementclass.h"
#include "model/barclass.h"
#include "model/drumkitclass.h"
#include "model/instrumentclass.h"
#include "model/musicphraseclass.h"

// Which of the eight channels sound: a muted channel starts no notes; while any channel
// is soloed, only soloed channels sound (a soloed channel that is also muted stays quiet).
struct channelmix {
  std::array<bool, barclass::channels> mute{};
  std::array<bool, barclass::channels> solo{};
  bool audible(int channel) const;
};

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
  // The transport the sequencer moves.
  bool* playing = nullptr;  // the sequencer advances
  int* looptime = nullptr;  // step within the playing bar
  int* swingoff = nullptr;  // 1 while a swung step interval is in force
  // True: the loop region plays once; at its end the sequencer stops (clears *playing)
  // and calls its loop-end hook. nullptr or false: it plays round.
  const bool* once = nullptr;
  channelmix mix;
};

// The live song in control, its transport and control::nowexporting as `once`, with every
// channel sounding.
songview liveview();
