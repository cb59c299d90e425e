#pragma once
// The parser of our MML dialect (Music Macro Language text).
//
// The dialect
// -----------
// Text is ASCII; comments may hold any bytes. Blanks, tabs, line breaks, "// ..." (to the
// end of the line) and "/* ... */" may stand between any two parts of the text: between
// commands, and between a command and its number, comma or dots. Commands are lower case.
//
// Voice definitions, before the first command of a track (normally at the top):
//   #OPN@n{ AL,FB, then AR,DR,SR,RR,SL,TL,KS,ML,DT,AMS for operators 1 to 4 }
// n is 0..255 and written right after "#OPN@"; the 42 integers are separated by commas
// and/or blanks (one comma may follow the last) and may carry comments between them.
// Ranges: AL 0..7, FB 0..7, AR DR SR 0..31, RR SL 0..15, TL 0..127, KS 0..3, ML 0..15,
// DT 0..7, AMS 0..3 (synth/fmpatch.h says what they mean). A ';' right after the '}'
// belongs to the definition and ends no track. A voice number may be defined once.
//
// Tracks are separated by ';'. Each is one monophonic line starting at tick 0 with
// o5 l4 v16 @f128,0 and no voice; a section holding only blanks and comments is no track.
//   %6        selects the FM module, the only one there is; other numbers are errors.
//   %6,c      the same on module channel c (0..255); the channel has no effect here,
//             the voice is chosen by @n alone.
//   @n        selects voice n (0..255) for the notes that follow; it must be defined
//             somewhere in the text by #OPN@n. "%6@n" is %6 followed by @n.
//   v0..v16   volume of the notes that follow.
//   @fC,R     low-pass cutoff C 0..128 and resonance R 0..9 of the notes that follow.
//   t1..t1000 tempo in bpm (quarter notes per minute), from this point of the track on.
//             The tempo is one for the whole song: a t in any track changes it for all
//             tracks at that tick; of several t at the same tick the last one in the
//             text wins. Before any t the tempo is 120.
//   lN        default length: N is 1, 2, 4, 8, 16, 32 or 64 (1/N of a whole note) or a
//             triplet length 3, 6, 12, 24 or 48; dots may follow ("l8.").
//   o0..o10   octave. The note c of octave k is MIDI note k*12 (o5c = 60, middle C);
//             o10 reaches the top notes 120..127.
//   <  >      one octave up / one octave down (the octave stays within 0..10).
//   c d e f g a b   a note; directly after the letter any number of '+' or '#' (sharp)
//             and '-' (flat); then an optional length N as for l, then dots. Without N
//             the default length is used. Each dot adds half of what the one before
//             added (the first adds half the undotted length); a dot that would leave a
//             fraction of a tick is an error. The note must fall in MIDI 0..127.
//   r         a rest, with optional length and dots as a note.
//   &         tie, after a note. If the next note has the same pitch it is joined to
//             this one into one longer note (keeping this note's voice, volume and
//             filter). If it has another pitch the two are a legato join: the next note
//             starts when this one ends and carries legato = true, so the engine glides
//             to it without a new attack. Commands other than notes and rests may stand
//             between '&' and the next note; a rest, a ';' or the end of the text after
//             '&' ends the tie without effect.
//
// Limits (more is refused with an error, so no text can make the parser allocate
// without bound): 2,000,000 notes and tempo changes together, 65,536 tracks, and a
// track end of 1,000,000 whole notes.
//
// Errors: the first fault stops parsing and gives its line and column (1-based, columns
// in bytes) and a short message. Voices may be defined after the tracks that use them,
// so an @n of a voice never defined is reported (at that @n) once the whole text has
// been read. Any byte sequence gives a score or an error; the parser does not throw,
// and its time and memory grow linearly with the text.
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

#include "synth/mml/mmlerror.h"
#include "synth/mml/mmlscore.h"

namespace synth {

inline constexpr std::int64_t mmlmaxevents = 2'000'000;
inline constexpr std::int64_t mmlmaxtracks = 65'536;
inline constexpr std::int64_t mmlmaxticks = std::int64_t{mmlticksperwhole} * 1'000'000;

// A score or the error that stopped parsing.
class mmlresult {
 public:
  mmlresult(mmlscore s) : v_(std::move(s)) {}
  mmlresult(mmlerror e) : v_(std::move(e)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  const mmlscore& score() const& { return std::get<0>(v_); }
  mmlscore&& score() && { return std::get<0>(std::move(v_)); }
  // Only when !ok().
  const mmlerror& error() const { return std::get<1>(v_); }

 private:
  std::variant<mmlscore, mmlerror> v_;
};

// Parses a whole text. Any thread; no shared state.
mmlresult parsemml(std::string_view text);

}  // namespace synth
