#pragma once
// Midiexporter: builds the MIDI file of a song export, track by track, on the
// file library's builder. Format 1, 120 ticks per quarter note (one step, a
// sixteenth note, is 30 ticks). Interface thread; it reads nothing of the song
// itself (midicontrol::convertvebotomidi feeds it).
#include <cstdint>
#include <string_view>
#include <vector>

#include "midi/smf.h"

class Midiexporter {
 public:
  static constexpr int ticksperquarter = 120;
  static constexpr int ticksperstep = ticksperquarter / 4;

  Midiexporter();  // a new, empty file: format 1, division 120, no tracks

  void addnewtrack();  // appends an empty track; the current track stays
  void nexttrack();    // appends an empty track and makes it the current one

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
  // A note of `length` ticks from tick `time`, velocity volume / 2 held to 1..127
  // (a slot's volume 0 to 256; velocity 0 would end the note).
  // Within a track, notes ending on a tick are written before the notes that
  // start on it, so a note that ends where the next one of its pitch begins
  // never silences that one; a note of length 0 ends after the starts of its tick.
  void writenote(int channel, int pitch, std::int64_t time, std::int64_t length, int volume);

  std::vector<std::uint8_t> bytes();  // the whole file

  smfbuilder midifile;    // the file being built
  int currenttrack = -1;  // the track the write operations append to; -1 before the first

 private:
  struct pendingnote {
    int channel;
    int pitch;
    int velocity;
    std::int64_t start;   // ticks, 0 or more
    std::int64_t length;  // ticks, 0 or more
  };
  void flushnotes();                 // puts the current track's notes into the file, in order
  std::vector<pendingnote> pending;  // notes of the current track not yet in midifile
};
