#pragma once
// The likeness measure of the General MIDI voices: how a note of each program compares with
// the same program of a reference set. For each program a C4 at velocity 100 held 1 s, then
// released, gives 64 features: 40 log-spaced band powers from 60 Hz to 16 kHz over the first
// second (Hann window, normalised to their sum, dB floored at -80) and the RMS level of 24
// slices over 3 s (dB against the loudest slice, floored at -80). Each feature is z-scored over
// the reference programs; a program scores when its nearest reference program (Euclidean
// distance) lies in its own family of eight.
#include <array>
#include <string>
#include <vector>

namespace likeness {

inline constexpr int bands = 40;
inline constexpr int slices = 24;
inline constexpr int featurecount = bands + slices;
inline constexpr int programs = 128;
inline constexpr double notehold = 1.0;  // seconds the note is held
inline constexpr double span = 3.0;      // seconds measured from the note's start

using features = std::array<double, featurecount>;

// The features of one note: mono samples at 44100 Hz from the note's start (shorter is padded
// with silence).
features measure(const std::vector<float>& mono);

// For each of `ours`, its Euclidean distance to each of `reference` after z-scoring every
// feature over `reference` (a feature that does not vary there is left unscaled).
std::vector<std::vector<double>> distances(const std::vector<features>& ours,
                                           const std::vector<features>& reference);
// For each of `ours`, the index of the nearest of `reference` after z-scoring every feature
// over `reference` (a feature that does not vary there is left unscaled).
std::vector<int> nearest(const std::vector<features>& ours, const std::vector<features>& reference);

// A few readable figures of a note's features, for a person comparing two notes: the power
// centroid of the bands in Hz, the slice (of 0.125 s) where the level first comes within 3 dB
// of its loudest, and the level in dB at 0.5, 1.0, 1.5 and 2.0 s.
struct summary {
  double centroidhz = 0.0;
  int attackslice = 0;
  std::array<double, 4> levels{};
};
summary summarise(const features& f);

// The General MIDI family names, by program / 8: "piano", "chromatic percussion", ...
const std::array<const char*, 16>& familynames();

}  // namespace likeness
