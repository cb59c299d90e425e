#pragma once
// Midiexporter: builds the MIDI file of a song export, track by track, on the
// file library's stream writer. Format 1, 120 ticks per quarter note (one step, a
// sixteenth note, is 30 ticks). Interface thread; it reads nothing of the song
// itself (midicontrol::convertvebotomidi feeds it).
//
// The file is written as it is built, so that it holds little more than its bytes:
// a track is final once the next one is made, and a track's notes wait only until
// releasebefore says that no earlier note can come.
#include <cstdint>
#include <queue>
#include <string_view>
#include <vector>

#include "midi/smf.h"

class Midiexporter {
 public:
  static constexpr int ticksperquarter = 120;
  static constexpr int ticksperstep = ticksperquarter / 4;

  Midiexporter();  // a new, empty file: format 1, division 120, no tracks

  // Appends an empty track; the current track stays (the new one follows it in the file).
  void addnewtrack();
  void nexttrack();  // appends an empty track and makes it the current one

  // The events below are appended to the current track (a new one when there is none).
  // Time signature numerator/denominator (a note value 1, 2, 4, 8 or 16), a click
  // on every beat, 8 thirty-second notes a quarter, at tick 0.
  void writetimesig(int numerator = 4, int denominator = 4);
  // The name of the current track, at tick 0.
  void writetrackname(std::string_view name);
  // Tempo at tick 0: 60,000,000 / tempo microseconds per quarter note, high
  // byte first. A tempo of 0 or less is written as 120 bpm.
  void writetempo(int tempo);
  // Program change to `instr` on `channel` (0..15) at tick 0.
  void writeinstrument(int instr, int channel);
  // These four come before the track's notes, written before the first releasebefore
  // past tick 0 (later, they land at the end of what the track holds so far).

  // A note of `length` ticks from tick `time`, velocity volume / 2 held to 1..127
  // (a slot's volume 0 to 256; velocity 0 would end the note).
  // Within a track, notes ending on a tick are written before the notes that
  // start on it, so a note that ends where the next one of its pitch begins
  // never silences that one; a note of length 0 ends after the starts of its tick.
  // Notes may come in any order; at equal places, in the order they were written.
  void writenote(int channel, int pitch, std::int64_t time, std::int64_t length, int volume);
  // No note written from now on in the current track starts before `tick`: the
  // note-ons and note-offs before it are put into the file.
  void releasebefore(std::int64_t tick);

  std::vector<std::uint8_t> bytes();  // the whole file; nothing more can be written afterwards

  smfstreamwriter midifile;  // the file being written
  int currenttrack = -1;     // the track the write operations append to; -1 before the first

 private:
  // A note-on or note-off waiting for its place. Within a tick: ends of notes that
  // last (rank 0), then starts (rank 1), then ends of notes of length 0 (rank 2); at
  // equal ranks in the order the notes were written.
  struct edge {
    std::int64_t tick;
    std::uint64_t note;  // the note's place in the order of writing, within its track
    std::uint8_t rank;
    bool on;
    std::uint8_t channel;   // 0..15
    std::uint8_t pitch;     // 0..127
    std::uint8_t velocity;  // 1..127
  };
  struct later {
    bool operator()(const edge& a, const edge& b) const;
  };
  void track();                                 // makes the current track if there is none
  void release(bool all, std::int64_t before);  // into the file: every waiting edge, or those before `before`
  void endcurrent();  // puts the rest of the current track into the file and ends it
  std::priority_queue<edge, std::vector<edge>, later> waiting;  // the current track's, earliest on top
  std::uint64_t notes = 0;                                      // notes written to the current track
  int emptytracks = 0;  // made by addnewtrack, to follow the current track
};
