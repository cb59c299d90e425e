#pragma once
// A drum kit: a fixed, ordered list of drum sounds. A pattern played by a kit
// slot stores drum numbers (positions in these arrays) where a melodic pattern
// stores pitches. The song state owns the three kits; they are filled once at
// start-up, before any note sounds, and never change (sounding notes point at
// the drum voices, so the arrays never grow after that).
// Interface thread, or the step callback under the audio lock.
#include <string>
#include <string_view>
#include <vector>

#include "synth/voice.h"

class drumkitclass {
 public:
  static constexpr int numkits = 3;
  static constexpr int defaultexportnote = 35;  // General MIDI bass drum, for any drum without its own note

  // Drums in kit t (0, 1, 2 for kits 1, 2, 3): 8, 38 and 61; 0 for any other t.
  static int kitsize(int t);

  // Appends one drum. For kit 3 (t == 2) a pitch of 60 becomes 16, and the
  // General MIDI drum note is read from the key ("gmdrum.N" gives N).
  // exportnote -1: kit 3 exports its General MIDI note when it lies in 35 to 81,
  // every other case 35.
  void adddrumkitnote(int t, std::string_view label, std::string_view key, int note = 60,
                      int exportnote = -1);
  // Fills this kit with the drums of kit t (0, 1, 2) in table order. Does nothing
  // for another t or when the kit already has drums.
  void createdrumkit(int t);

  // One filter for all drums: sets the filter of every drum voice whose cutoff
  // or resonance differs (cutoff 0 to 128, resonance 0 to 9).
  void updatefilter(int cutoff, int resonance);
  // Sets every drum voice whose velocity differs to `volume` (0 to 256), with
  // sounding notes following.
  void updatevolume(int volume);

  bool hasdrum(int d) const { return d >= 0 && d < size; }
  // The General MIDI drum note MIDI export writes for drum d; 35 for a drum
  // number outside the kit.
  int drumexportnote(int d) const;

  int size = 0;                         // number of drums
  std::vector<synth::voice> voicelist;  // the voice of each drum
  std::vector<std::string> voicename;   // label of each drum, shown in the pattern editor's key column
  std::vector<int> voicenote;           // pitch (MIDI-style note number) the drum's voice is started at
  std::vector<int> midivoice;           // General MIDI drum note of each drum; kit 3 only, empty otherwise
  std::vector<int> exportnote;          // General MIDI drum note MIDI export writes for each drum
};
