#pragma once
// The song as Music Macro Language text of the synthesizer's dialect, readable by a person
// and playable by our MML player. Instrument slots become voice definitions; each of the
// 8 channels becomes as many monophonic tracks ("layers") as it needs notes at once, each
// running through every bar with one 6-character element per step, a note or a rest:
//   octave mark (2) + note name (2) + tie mark (2), or "  r   ".
// A note keeps to the layer it started in for as long as it sounds, across bar lines too,
// and a new note takes the lowest free layer; a channel has at most 32 layers, and a note
// that finds them all busy is left out. Each bar of a layer starts with an absolute
// octave, so every octave mark after it is relative to a note of the same layer.
//
// Works on a song record (files::capturesong for the song in control), reading control's
// catalogue and kits only.
#include <array>
#include <string>
#include <vector>

#include "files/songrecord.h"

class MMLSong {
 public:
  static constexpr int channels = 8;
  static constexpr const char* restElement = "  r   ";

  // Builds every text from the song in control.
  void loadFromLiveZavoLirrumModel();
  // Builds every text from a song record that has passed files::checksong.
  void loadFromSong(const files::songrecord& song);
  // Appends the whole text (ASCII, so also UTF-8) to `stream`.
  void writeToStream(std::string& stream) const;

  std::vector<std::string> instrumentDefinitions;  // one per slot, in slot order
  std::vector<std::string> mmlToUseInstrument;     // per slot: the command that selects it
  unsigned bpm = 120;                              // the song's tempo, 1 to 1000
  unsigned lengthOfPattern = 16;                   // steps per bar
  // Per channel, the text of each of its layers (none for a channel without notes).
  std::array<std::vector<std::string>, channels> monophonicTracksForZavoTrack;

  // The layer texts of channel `channel` over all the song's bars.
  static std::vector<std::string> _mmlTracksForZavoChannel(const files::songrecord& song, int channel);
  // "// instrument \"name\"", a line break, the voice's definition as #OPN@channel, a line break.
  static std::string _zavoInstrumentToMML(const files::instrumentrecord& slot, int channel);
  // The fixed stand-in definition of a drum kit slot, numbered `channel`.
  static std::string _drumkitPlaceholderMML(int channel);
  // "%6@channel v<volume / 16> @f<cutoff>,<resonance>", e.g. "%6@0 v16 @f128,0".
  static std::string _zavoInstrumentToMMLUse(const files::instrumentrecord& slot, int channel);
  // "c ", "c+", ... "b ": the name of pitch mod 12.
  static std::string _mmlNoteNameFromTolvarNoteNumber(int n);
  static int _octaveFromTolvarNoteNumber(int n);  // pitch / 12
  // "  " when equal, "< " one up, "> " one down, else "o" and the octave; a `from` of -1
  // (no note yet in this bar of the layer) always gives the absolute mark.
  static std::string _mmlTransitionFromOctaveToOctave(int from, int to);
};
