#pragma once
// A parsed MML text: what an engine needs to play it, in absolute time.
//
// Units:
//   tick    1/1920 of a whole note (480 per quarter note), counted from the song start.
//           Every note length of the dialect, dotted ones included, is a whole number of ticks.
//   pitch   MIDI note number 0..127, 60 = middle C (o5c), 69 = A4 (o5a).
//   voice   the number n of a #OPN@n{...} definition, 0..255; -1 when the track selected none.
//   volume  0..16 (16 = full level; an engine velocity of 0..256 is volume * 16).
//   cutoff  low-pass cutoff 0 (closed) .. 128 (open); resonance 0 (none) .. 9 (strongest).
//   bpm     quarter notes per minute.
// Everything here is plain data, read from any thread once parsing has returned.
#include <cstdint>
#include <map>
#include <vector>

#include "synth/fmpatch.h"

namespace synth {

inline constexpr int mmlticksperwhole = 1920;
inline constexpr int mmlticksperquarter = mmlticksperwhole / 4;
inline constexpr int mmldefaultbpm = 120;  // the tempo before any t command

struct mmlnote {
  int pitch = 60;           // MIDI note number 0..127
  std::int64_t start = 0;   // ticks from the song start
  std::int64_t length = 0;  // ticks, at least 1; ties already joined
  int voice = -1;           // #OPN@ number, -1 = no voice selected (the engine's default sound)
  int volume = 16;          // 0..16
  int cutoff = 128;         // 0..128
  int resonance = 0;        // 0..9
  bool legato = false;      // reached by a tie from a note of another pitch: glide into it
                            // from the note before, without a new attack
  bool operator==(const mmlnote&) const = default;
};

// One ';'-separated track: a monophonic line, notes in time order, never overlapping.
struct mmltrack {
  std::vector<mmlnote> notes;
  std::int64_t end = 0;  // tick after its last note or rest
  int line = 0;          // text line (1-based) of its first command, for messages
};

// From `tick` on, the song plays at `bpm` until the next entry.
struct mmltempo {
  std::int64_t tick = 0;
  int bpm = mmldefaultbpm;
  bool operator==(const mmltempo&) const = default;
};

struct mmlscore {
  std::map<int, fmpatch> voices;  // by #OPN@ number
  std::vector<mmltrack> tracks;   // in text order
  // The song's one tempo map, shared by all tracks: ticks strictly rising, the first at
  // tick 0, each entry a change of bpm from the one before.
  std::vector<mmltempo> tempos{mmltempo{}};

  // Tick after the last note or rest of any track.
  std::int64_t end() const;

  // The output sample at which `tick` falls at `samplerate` frames per second. Within
  // one tempo a tick lasts samplerate / (8 * bpm) samples; positions are rounded down,
  // each tempo segment counting from the rounded-down sample of its first tick, so the
  // result is exact integer arithmetic and the same on every machine.
  std::int64_t sampleat(std::int64_t tick, int samplerate) const;
  double secondsat(std::int64_t tick) const;
};

}  // namespace synth
