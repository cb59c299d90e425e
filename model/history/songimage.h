#pragma once
// Images of parts of the song in control: what one edit may change, captured
// before and after it, so the edit can be taken back and done again. A part not
// named in a `touch` is neither captured nor restored.
// Interface thread. capture reads only what the interface thread alone writes (not
// the patterns' play marks, the transport or the voices), so it needs no lock;
// apply rewrites what the step callback reads and runs holding the audio lock.
#include <array>
#include <cstddef>
#include <vector>

#include "model/arrangementclass.h"
#include "model/barclass.h"
#include "model/control.h"
#include "model/instrumentclass.h"
#include "model/musicphraseclass.h"

namespace history {

// What one edit may change.
struct touch {
  std::vector<int> patterns;  // single patterns by number, 0 to 4095
  int tablefrom = -1;         // 0 or more: the patterns in use from this one on, and their count
                              // (adding, deleting and renumbering patterns); -1: not touched
  bool arrangement = false;   // the bars in use, the song length and the loop region
  bool slots = false;         // the 16 instrument slots, the count in use and the kits' settings
  bool settings = false;      // tempo, swing, effect, pattern length and beat division

  static touch pattern(int t);
  static touch bars();           // the arrangement alone
  static touch table(int from);  // the pattern table from pattern `from` on
  static touch song();           // every part: a whole-song replacement
  // Every part of `o` is a part of this one.
  bool covers(const touch& o) const;
  touch& with(const touch& o);  // adds o's parts to this one
  bool operator==(const touch&) const = default;
};

// The song-wide settings a saved song carries.
struct settingsimage {
  int bpm = 0, swing = 0, effecttype = 0, effectvalue = 0, boxcount = 0, barcount = 0;
  bool operator==(const settingsimage&) const = default;
};

struct patternimage {
  int index = 0;            // where it sits in control::musicbox
  musicphraseclass phrase;  // the whole pattern; its view row and play flag are not restored
};

struct slotsimage {
  std::array<slotsettings, control::maxinstruments> slot;
  int count = 1;  // control::numinstrument
  bool operator==(const slotsimage&) const = default;
};

struct arrangementimage {
  std::vector<barclass> bars;  // bars 0 to lastbar - 1; the rest are empty
  int loopstart = 0, loopend = 1;
};

// The captured parts; an empty optional part was not named by the touch.
struct songimage {
  std::vector<patternimage> patterns;  // the single patterns, or every pattern in use
  int numboxes = -1;                   // with the pattern table: the count in use, else -1
  bool hasarrangement = false;
  arrangementimage arrangement;
  bool hasslots = false;
  slotsimage slots;
  bool hassettings = false;
  settingsimage settings;

  // The heap and inline bytes this image holds, for the history's memory bound.
  std::size_t bytes() const;
  bool operator==(const songimage& o) const;
};

songimage capture(const touch& what);

// Puts the captured parts back into control: patterns keep the view row and play
// flag they have now; slots are set up from their catalogue rows as a load does;
// the tempo and effect reach the synthesizer through control's hooks. Then the
// selections are held to what is in use and the current pattern's roll follows it.
void apply(const songimage& image);

}  // namespace history
