#pragma once
// One sounding note: the running state of its source, envelopes and filter. Notes live in a
// preallocated pool of the synthesizer and are reused; start() takes everything a note needs
// and nothing here allocates.
//
// Output is computed in chunks on a grid of `chunkframes` samples counted from the
// synthesizer's first sample (the first chunk of a note runs to the next grid line, a chunk
// is cut short at the end of the note's length), so the result never depends on how the
// caller splits the rendering, and notes sounding together begin their chunks together: the
// synthesizer computes the serial feedback operator of many FM notes at once (feedbackbatch).
#include <array>
#include <cmath>
#include <cstdint>

#include "synth/engine/constants.h"
#include "synth/engine/envelope.h"
#include "synth/engine/filter.h"
#include "synth/engine/noise.h"
#include "synth/engine/presetentry.h"
#include "synth/voice.h"

namespace synth::engine {

// Where notes add their output: centred notes into mono, panned ones into left and right.
struct mixbus {
  float* mono;
  float* left;
  float* right;
};

class alignas(64) note {  // a cache line of its own: notes of different parts render on different threads
 public:
  // Starts `e` for voice `v` (which must outlive the note or be forgotten first) at `pitch`;
  // after `gateframes` samples the release begins. `seed` varies noise between notes.
  // `startsample` is the synthesizer's sample the note starts on (it places the chunk grid).
  void start(const voice& v, const presetentry& e, int pitch, std::int64_t gateframes, std::uint32_t seed,
             std::int64_t startsample);

  // Adds up to `frames` samples at bus + offset. Returns false once the note has ended (it
  // then adds nothing more).
  bool render(const mixbus& bus, int offset, int frames);

  void release();  // ends the note's length now
  // A played key's strength: the note's level times `gain` (0..1); 1 from start().
  void setkeygain(float gain) { keygain_ = gain; }
  bool released() const { return released_; }
  // Moves a note still within its length on to `pitch` without a new attack, gliding there
  // over a few milliseconds, and gives it `gateframes` more samples before its release.
  // False (and nothing changes) once it has been released.
  bool legato(int pitch, std::int64_t gateframes);
  std::uint32_t serial() const { return serial_; }
  bool centred() const { return centred_; }  // adds to the mono bus; else to left and right

  // At a grid line: begins the next chunk now if the last one has ended (render would begin
  // it on its first sample anyway).
  void beginchunkifdue() {
    if (alive_ && cpos_ == clen_) beginchunk();
  }
  // True for an FM note with a sounding feedback operator that has just begun a whole chunk:
  // feedbackbatch can compute that operator for it.
  bool wantsfeedbackbatch() const;
  static constexpr int batchlanes = 8;
  // Notes of `p` start with a pitch sweep (which runs their control blocks four times as often).
  static bool sweeps(const preset& p) {
    return std::isfinite(p.pitchenv.start) && std::isfinite(p.pitchenv.decay) && p.pitchenv.decay > 0.0 &&
           p.pitchenv.start != 0.0;
  }
  // Notes of `e` have a feedback operator, which feedbackbatch computes for several at once
  // (once no sweep cuts their chunks short); the second form, for a sounding note.
  static bool batchesfeedback(const presetentry& e) {
    return e.p.kind == sourcekind::fm && e.p.fm.feedback > 0 && !sweeps(e.p);
  }
  bool batchesfeedback() const {
    return alive_ && kind_ == sourcekind::fm && feedback_ > 0.0f && sweep_ == 0.0;
  }
  // A feedback batch's serial loop costs about this much, whatever its lanes hold (and so
  // does the loop of one note whose sweep keeps it out of the batches).
  static constexpr int batchwork = 16;
  // The work of rendering the note for a while, in rough units (1, one more with the filter
  // on, and for an FM note one per operator it hears and one for its noise layer; a sweeping
  // FM note three more, and its own feedback loop): what the synthesizer balances its mix
  // parts by. From the note's state, so the same whatever thread renders it; the first form
  // is the guess for a note about to start.
  static int workestimate(const presetentry& e) {
    if (e.p.kind != sourcekind::fm) return 1;
    return sweeps(e.p) ? 8 + (e.p.fm.feedback > 0 ? batchwork : 0) : 5;
  }
  int workestimate() const;
  // Computes the feedback operator over the whole current chunk of 1..batchlanes notes that
  // want it, side by side; fmgenerate then reads the result. Bit-identical to the one-note loop.
  static void feedbackbatch(note* const* notes, int count);
  void forgetvoice() { voice_ = nullptr; }  // keeps the last velocity from here on
  const voice* owner() const { return voice_; }
  bool alive() const { return alive_; }
  // Peak amplitude reached at the end of the current chunk (for choosing a note to steal).
  float loudness() const { return loudness_; }

 private:
  void beginchunk();
  void updatefrequency();  // phase increments and wave tables for the chunk about to start
  float targetgain() const;

  void fmstart(int pitch);
  void fmbegin();
  void fmbandlimit(double hz);  // turns modulation and feedback down so no sideband folds over
  void fmgenerate(float* out, int n);
  void chipstart();
  void chipgenerate(float* out, int n);
  void noisegenerate(float* out, int n);

  // --- what the note plays
  const voice* voice_ = nullptr;
  const presetentry* entry_ = nullptr;
  std::uint32_t serial_ = 0;  // the seed start() was given: names the note to its player
  sourcekind kind_ = sourcekind::chip;
  double basenote_ = 69.0;     // note number the source plays (fixed pitch applied)
  float pangain_[2] = {1, 1};  // left, right
  bool centred_ = true;

  // --- timing
  std::int64_t startsample_ = 0;  // synthesizer sample of the note's first sample
  bool alive_ = false;
  bool released_ = false;
  bool endafterchunk_ = false;       // the envelope reached silence at this chunk's end
  std::int64_t gate_ = 0;            // samples left until the release
  std::int64_t age_ = 0;             // samples from the note's start to the current chunk's start
  int clen_ = 0;                     // samples in the current chunk
  int cpos_ = 0;                     // samples of it already rendered
  float amp0_ = 0.0f, amp1_ = 0.0f;  // note gain at the chunk's start and end
  float loudness_ = 0.0f;
  int velocity_ = 256;    // 0..256, refreshed from the voice while volume update is on
  float keygain_ = 1.0f;  // 0..1: how hard a live key was struck

  // --- pitch
  double sweep_ = 0.0;       // current pitch-envelope offset, semitones
  double sweepdecay_ = 1.0;  // its factor per sample
  double hz_ = 440.0;        // frequency of the chunk
  double pitch_ = -1.0;      // note number (with sweep) that hz_ and the increments are for

  // --- chip and noise
  chipenvelope ampenv_;
  std::uint32_t phase_[2] = {0, 0};  // 32-bit fraction of a cycle
  std::uint32_t inc_[2] = {0, 0};    // per sample
  std::uint32_t pulseoffset_ = 0;    // pulse: phase of the second, subtracted saw
  const float* table_ = nullptr;     // chunk's band-limited table
  double detuneratio_[2] = {1, 1};   // dual waves
  noisegen noise_;

  // --- FM
  struct fmop {
    fmenvelope env;
    std::uint32_t phase = 0;  // 32-bit fraction of a cycle
    std::uint32_t inc = 0;
    double ratio = 1.0;                  // frequency / note frequency (multiple and detune)
    float tldb = 0.0f;                   // total level, dB
    float amsdb = 0.0f;                  // LFO depth, dB
    float level0 = 0.0f, level1 = 0.0f;  // amplitude at the chunk's start and end
  };
  std::array<fmop, 4> op_{};
  int algorithm_ = 0;
  float feedback_ = 0.0f;          // cycles of phase per unit of operator 1's averaged output
  float fbhistory_[2] = {0, 0};    // operator 1's last two outputs, scaled to 2^-24 cycles of phase
  bool fbready_ = false;           // fbout_ holds operator 1 for the whole current chunk
  float fbout_[chunkframes] = {};  // operator 1's output, by chunk position
  double lfophase_ = 0.0;          // cycles
  double lfostep_ = 0.0;           // cycles per sample
  bool lfoheard_ = false;          // some operator has ams > 0
  float breath_ = 0.0f;            // noise layer: share of the loudest carrier's level (0: none)
  float breathpole_ = 0.0f;        // its band: one-pole low-pass coefficient at breathhz...
  float breathlowpole_ = 0.0f;     // ...less what lies two octaves below it
  bool breathsteep_ = false;       // a second pole at breathhz
  float breathstate_ = 0.0f, breathtop_ = 0.0f, breathlow_ = 0.0f;  // the three low-passes' states
  float breath0_ = 0.0f, breath1_ = 0.0f;  // noise level at the chunk's start and end

  // --- filter
  lowpass filter_;
};

}  // namespace synth::engine
