#pragma once
// Song to extended tracker module. Every bar of the song becomes a pattern of `boxcount`
// rows and 8 tracks, one per channel, and more where the bar sounds more than 8 notes at
// once (up to 32; identical bars share one pattern), every instrument slot a module
// instrument whose samples the synthesizer renders offline: one note at pitch 60 for a
// synthesizer-voice slot, transposed by the player for every other pitch, and one sample
// per used drum, on a key of its own, for a drum kit slot. The result is `xm`, which then
// writes the file.
//
// Works on a song record (files::capturesong for the song in control), reading control's
// catalogue and kits only, and renders on synthesizers of its own: the live sound is
// never touched, so the slow part can run outside the audio lock.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/songrecord.h"
#include "model/drumkitclass.h"
#include "synth/voice.h"
#include "trackermodule/xmsong.h"

class TrackerModuleXM {
 public:
  static constexpr int tracks = 8;                         // one per arrangement channel, the fewest
  static constexpr int maxtracks = XMFormat::maxChannels;  // with the extra ones crowded bars take
  static constexpr int notevalues = 128;                   // note values a pattern may use, 0 to 127
  static constexpr int samplepitch = 60;                   // the pitch a voice slot's sample is rendered at
  static constexpr int firstdrumkey = 49;                  // XM note of a kit's first used drum
  static constexpr double defaultnoteseconds = 0.5;        // a quarter note at 120 bpm
  static constexpr double maxnoteseconds = 8.0;            // the longest note a sample holds
  using notemap = std::array<int, notevalues>;             // note value -> XM note 1 to 96, 0 none

  // Row speed and tempo of the module: a row lasts speed * 2.5 / bpm seconds.
  struct timing {
    int speed = 6;  // ticks per row, at least 1
    int bpm = 120;  // 32 to 255 wherever the song's tempo allows
  };

  // Builds `xm` from the song in control.
  void loadFromLiveZavoLirrumModel(std::string_view desiredSongName);
  // Builds `xm` from a song record that has passed files::checksong.
  void loadFromSong(const files::songrecord& song, std::string_view desiredSongName);
  // Appends the module to `stream`; the writer's refusal, if any (nothing appended then).
  [[nodiscard]] XMWriteError writeToStream(std::vector<uint8_t>& stream) const {
    return xm.writeToStream(stream);
  }

  XMSong xm;
  // Bars past what 256 song positions of at most 256 rows hold, left out of `xm`; 0 when
  // all fit, as they do for every song of 1000 bars.
  int barsLeftOut = 0;

  // For each slot, the ascending distinct note values 0 to 127 (drum numbers within the
  // kit for a kit slot) of every pattern of that slot, used in a bar or not.
  static std::vector<std::vector<int>> _notesUsedByEachInstrumentAcrossEntireSong(
      const files::songrecord& song);
  static notemap _zavoNoteToXMNoteMapForInstrument(const files::instrumentrecord& slot,
                                                   const std::vector<int>& used);
  // Pitch p plays XM note p + offset where that lies in 1 to 96: with the usual offset of
  // 13, pitches 0 to 83.
  static constexpr int usualoffset = 13;
  static notemap _zavoNoteToXMNoteMapLinear(int offset = usualoffset);
  // The offset for a voice slot's used pitches (ascending): 13, or less when the highest
  // would pass XM note 96, so that a slot whose notes span at most 96 keeps them all.
  static int _linearOffsetFor(const std::vector<int>& used);
  // The k-th used drum plays XM note 49 + k, for the drums that have a sample (the first 16).
  static notemap _zavoDrumkitToXMNoteMap(const std::vector<int>& used);

  // Bar `bar` as one pattern. A note goes to its channel's track when that track is free
  // from the note's start row to its key-off; else to the nearest free track of a channel
  // that has no pattern in the bar, to the right first; else to the first free track from
  // 8 on. It is left out when all 32 tracks are busy, when its value has no XM note, or
  // when it has no length. Lines hold 8 cells, or as many as the tracks the bar fills.
  static XMPattern xmPatternFromZavoBar(const files::songrecord& song, int bar,
                                        const std::vector<notemap>& maps);
  // Bars first to first + count - 1 (at least one) as one pattern: their patterns one
  // after the other, every line as wide as the widest.
  static XMPattern xmPatternFromZavoBars(const files::songrecord& song, int first, int count,
                                         const std::vector<notemap>& maps);
  // The cell that starts note `note` of `pattern`: its XM note (0 when it has none) and
  // the slot's instrument number.
  static XMPatternCell zavoBoxNoteToXMNote(const files::patternrecord& pattern, int note,
                                           const std::vector<notemap>& maps);

  // Per note value, the longest a note of slot `slot` with that value plays, in seconds
  // (its length in steps at the song's tempo); 0 for values no note has.
  using notetimes = std::array<double, notevalues>;
  static notetimes _secondsEachNoteIsHeld(const files::songrecord& song, int slot);
  // A voice slot's sample: its voice rendered at pitch 60, long enough for every note of
  // `held` at the speed its pitch plays the sample, played back at the rendered rate on
  // pitch 60's XM note in `map` (73 with the usual offset).
  static XMSample _zavoInstrumentToXMSample(const files::instrumentrecord& slot, const notetimes& held,
                                            const notemap& map);
  // One sample per used drum in ascending order (at most 16), each rendered at the drum's
  // own pitch for its longest note and played back at the rendered rate on its key.
  static std::vector<XMSample> _zavoDrumkitToXMSamples(const drumkitclass& kit, const std::vector<int>& used,
                                                       const files::instrumentrecord& slot,
                                                       const notetimes& held);
  // One note of `v` (its preset, and its filter), held `seconds`, rendered offline through
  // the MML text "<definition> %6,0@0 @fC,R <note>" and delta-coded as 16-bit
  // little-endian points.
  static std::vector<uint8_t> _playTolvarNoteTo16BitDeltaSamples(int note, const synth::voice& v,
                                                                 double seconds = defaultnoteseconds);
  // The note in MML form: 60 gives "o5c", 16 gives "o1e"; held to 0 to 127.
  static std::string _mmlNoteFromTolvarNoteNumber(int n);
  // The note held `seconds` at the dialect's tempo of 120: "o5c" (its default length, a
  // quarter note) up to half a second, else tied lengths to the next 64th, "o5c1&c8&c64",
  // at most 8 seconds.
  static std::string _mmlNoteOfLength(int n, double seconds);
  // Relative note number and finetune that make XM note `key` play a sample at the
  // synthesizer's output rate (linear frequency table).
  static void tunesample(XMSample& sample, int key);

  // The speed and BPM at which a row lasts one step (15 / songbpm seconds).
  static timing timingForTempo(int songbpm);
};
