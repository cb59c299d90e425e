#pragma once
// Keys played live on the song's synthesizer: the computer keyboard's keys (from the
// interface thread) and a MIDI keyboard's (from the MIDI input thread), each held until
// it comes up, and every key as the audio thread took it, with the step of the song it
// fell on, for recording.
//
// What a MIDI key plays is the instrument of the current pattern (of the current slot
// when no pattern is selected): its voice at the key's note, or for a drum kit the drum
// whose General MIDI note the key is. keymap() sets that up in every logic step.
#include <cstdint>

namespace synth {
class voice;
}

namespace liveplay {

// A key as the audio thread took it.
struct playedkey {
  int source = 0;           // 0: the computer keyboard, 1: a MIDI keyboard
  bool on = true;           // down or up
  int key = 0;              // within its source; a MIDI key is its note number
  int velocity = 127;       // 1..127
  int write = -1;           // what a computer key writes into the pattern (a pitch or drum), -1 for MIDI
  double step = 0;          // the song's step it fell on: looptime as it was plus the part of the step gone
  std::int64_t sample = 0;  // the synthesizer's sample it was taken at
  bool playing = false;     // the song was playing
};

// [interface, locked] Computer key `key` (0..127) goes down: `v` at `pitch` until it comes
// up; `write` is what recording stores for it. Nothing without a synthesizer.
void press(int key, const synth::voice& v, int pitch, int write, int velocity = 110);
void lift(int key);  // [interface, locked]
// [interface, locked] Points the synthesizer's MIDI key map at the current pattern's
// instrument, and the MIDI input at the synthesizer; every logic step.
void keymap();
// [interface] MIDI keys go nowhere from now on (before the synthesizer goes).
void detach();
// [MIDI input thread] A MIDI note on (velocity 1..127) or off. Nothing before keymap() ran.
void midikey(bool on, int note, int velocity);
// [interface] The next key the audio thread took; false when there is none.
bool nextplayed(playedkey& out);

}  // namespace liveplay
