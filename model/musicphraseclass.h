#pragma once
// One pattern: the notes one instrument plays during one pass of the pattern
// length, with the key and scale they are edited in and the per-step filter and
// volume automation. The song's 4096 patterns live in control::musicbox; nothing
// here allocates, so the sequencer may call every query freely. A fresh pattern is all zero
// bytes (the fields whose start-up value is not zero are zeroreads), so the table's patterns
// that no song uses are never written and stay out of memory.
#include <array>
#include <atomic>

#include "model/zeroreads.h"

// One note. The four fields keep this order everywhere, the song file included.
struct noterecord {
  zeroreads<int, -1> pitch;  // MIDI note number for a voice, drum index for a kit; -1 never sounds
  int length = 0;            // in steps; 0 covers no cell; may run past the pattern's end
  int position = 0;          // start step, 0 to boxcount-1 when placed in the editor
  int reserved = 0;          // 0 for notes we create; kept through copy and file, read by nothing

  // True when this note sounds at (step, pitch).
  bool covers(int step, int note) const;
  bool operator==(const noterecord&) const = default;
};

// A mark the sequencer sets on the audio thread while the interface may copy or read
// the pattern unlocked: a relaxed atomic, so such a read is no data race. Copies and
// reads like a bool.
class playedmark {
 public:
  constexpr playedmark(bool v = false) : on_(v) {}  // NOLINT: reads as the bool it stands for
  playedmark(const playedmark& o) : on_(o) {}
  playedmark& operator=(const playedmark& o) { return *this = static_cast<bool>(o); }
  playedmark& operator=(bool v) {
    on_.store(v, std::memory_order_relaxed);
    return *this;
  }
  operator bool() const { return on_.load(std::memory_order_relaxed); }  // NOLINT

 private:
  std::atomic<bool> on_;
};

class musicphraseclass {
 public:
  static constexpr int maxnotes = 128;        // records 0..127 may be in use
  static constexpr int graphsteps = 32;       // one graph entry per step of the longest pattern
  static constexpr int defaultcutoff = 128;   // filter fully open
  static constexpr int defaultresonance = 0;  // no resonance
  static constexpr int defaultvolume = 256;   // full level
  static constexpr int nonote = -1;           // topnote when there are no notes
  static constexpr int nobottom = 250;        // bottomnote when there are no notes

  // Empties the notes, resets the graphs and every field to its start-up value.
  void clear();

  // Appends a note at step `noteindex`, pitch `note`, length `time` steps; ignored when full.
  void addnote(int noteindex, int note, int time);
  // True when some note in use covers (step `noteindex`, pitch `note`).
  bool noteat(int noteindex, int note) const;
  // Removes every note in use covering (step, pitch), then refreshes top, bottom and span.
  void removenote(int noteindex, int note);
  // Removes record t; later records move down. Leaves top, bottom, span and hash alone.
  void deletenote(int t);

  void findtopnote();
  void findbottomnote();
  // findtopnote, findbottomnote, then notespan = topnote - bottomnote.
  void setnotespan();

  // Moves every note by `amount` rows of control's current piano roll; notes that
  // would leave the roll, or are not on it, stay. Pitches end in 0..104.
  void transpose(int amount);

  bool operator==(const musicphraseclass&) const = default;

  zeroreads<int, 48> start;             // piano-roll row at the bottom of the editor; -1 shows the filter row
  int numnotes = 0;                     // 0 to 128
  int recordfilter = 0;                 // 1: the three graphs are played and edited
  zeroreads<int, nonote> topnote;       // highest pitch in use, -1 when empty
  zeroreads<int, nobottom> bottomnote;  // lowest pitch in use, 250 when empty
  zeroreads<double, nonote - nobottom> notespan;  // topnote - bottomnote, scales the thumbnails
  int key = 0;                                    // root of the roll, 0 (C) to 11 (B)
  int scale = 0;                                  // scale number, 0 to 22
  int instr = 0;                                  // instrument slot, 0 to 15
  int palette = 0;                                // colour family, copied from the instrument
  playedmark isplayed = false;                    // set by the sequencer while the pattern sounds in this bar
  int hash = 0;  // order-independent checksum of the notes, kept below 2147483647

  std::array<noterecord, maxnotes + 1> notes;                         // record 128 always reads as empty
  std::array<zeroreads<int, defaultcutoff>, graphsteps> cutoffgraph;  // per step, 0 to 128
  std::array<zeroreads<int, defaultresonance>, graphsteps> resonancegraph;  // per step, 0 to 9
  std::array<zeroreads<int, defaultvolume>, graphsteps> volumegraph;        // per step, 0 to 256
};
