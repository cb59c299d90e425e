#pragma once
// An instrument slot: one of the song's 16 instruments. It plays one catalogue
// row, either a synthesizer voice (type 0) or one of the three drum kits
// (type 1 to 3), and carries a low-pass filter and a volume for all its notes.
// The stored settings reach the synthesizer only through updatefilter,
// changefilterto and changevolumeto (and the kit's own operations).
// Interface thread, or the step callback under the audio lock.
#include <span>
#include <string>

#include "model/drumkitclass.h"
#include "model/voicelistclass.h"
#include "synth/voice.h"

// What a saved song keeps of a slot: its catalogue row and the settings over it.
struct slotsettings {
  int index = 0;  // catalogue row, 0 to 365
  int type = 0;   // 0 a synthesizer voice, 1 to 3 the drum kit of that number
  int palette = 0;
  int cutoff = 128;   // 0 to 128
  int resonance = 0;  // 0 to 9
  int volume = 256;   // 0 to 256
  bool operator==(const slotsettings&) const = default;
};

class instrumentclass {
 public:
  static constexpr int defaultcutoff = 128;
  static constexpr int defaultresonance = 0;
  static constexpr int defaultvolume = 256;

  instrumentclass() { clear(); }

  void clear();  // the defaults: row 0 "Grand Piano", open filter, full volume; `voice` untouched

  void setfilter(int c, int r);  // stores cutoff and resonance only
  void setvolume(int v);         // stores volume only

  // Hands the stored volume, cutoff and resonance to the voice, writing only
  // what differs.
  void updatefilter();
  // Automation: puts volume v and filter (0, c, r) on the voice at once,
  // leaving the stored settings alone, so the next updatefilter restores them.
  void changefilterto(int c, int r, int v);
  void changevolumeto(int v);  // automation of the volume alone

  // Points the slot at catalogue row `row` by its number: index, name, category
  // and palette from the row; a drum kit row sets `type` to its kit number and
  // hands the slot's filter to that kit; any other row sets `type` 0 and the
  // row's preset on the voice; then the stored settings go to the voice. A row
  // outside the catalogue is taken as row 0. The song state's slot operations
  // (setting a slot to its stored index, choosing or stepping a voice) are
  // built on this; it does not touch patterns or the catalogue's `index`.
  void settorow(const voicelistclass& list, std::span<drumkitclass> kits, int row);

  slotsettings settings() const { return {index, type, palette, cutoff, resonance, volume}; }

  // The kit this slot plays, or nullptr for a voice slot or a kit number past the table.
  drumkitclass* kit(std::span<drumkitclass> kits) const;

  std::string category;              // category of the slot's catalogue row
  std::string name;                  // display name of the slot's catalogue row
  int type = 0;                      // 0: plays `voice`; 1 to 3: plays drum kit `type`
  int index = 0;                     // catalogue row, 0 to 365
  int palette = 0;                   // colour family, copied from the row
  int cutoff = defaultcutoff;        // low-pass cutoff, 0 (closed) to 128 (open)
  int resonance = defaultresonance;  // filter resonance, 0 to 9
  int volume = defaultvolume;        // loudness, 0 to 256; becomes the voice's velocity unchanged
  synth::voice voice;  // plays the slot's notes while type is 0; never replaced, sounding notes point at it
};
