#pragma once
// Fixed rates and sizes of the engine.
#include <cstdint>

namespace synth::engine {

inline constexpr int samplerate = 44100;      // Hz, output and internal
inline constexpr int chunkframes = 32;        // control block: envelopes, gains and table choice
                                              // are updated once per chunk and ramped inside it
inline constexpr int sweepchunkframes = 8;    // control block while a pitch sweep runs
inline constexpr float notelevel = 0.25f;     // peak of a full-velocity note of gain 1 (-12 dBFS)
inline constexpr float silentdb = 96.0f;      // attenuation at which an envelope counts as silent
inline constexpr int fadeframes = 128;        // fade of a stolen or cut note (2.9 ms)
inline constexpr int onsetframes = 64;        // shortest rise of an FM note (1.5 ms), a raised cosine
inline constexpr double legatoglide = 0.008;  // seconds for a legato glide to close to 1/e

// Samples per step at `bpm`: a step is a sixteenth note, 15 / bpm seconds.
inline constexpr double stepsamples(double bpm) { return 15.0 * samplerate / bpm; }

// Phase increment (32-bit fraction of a cycle per sample) for a frequency in Hz; wraps for
// frequencies past the sample rate, like the phase itself.
std::uint32_t phaseincrement(double hz);

// Frequency in Hz of a note number (69 = A4 = 440 Hz, equal temperament), plus a fraction of
// semitones; kept within 4 Hz .. 16 kHz.
double notefrequency(double note);

}  // namespace synth::engine
