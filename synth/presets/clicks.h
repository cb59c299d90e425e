#pragma once
// Click-like events in a rendered signal. A click is a step, a corner or a lone spike: for an
// instant the signal's curvature (its second difference, a high-pass of 12 dB per octave that
// a smooth wave barely passes) stands far above the largest curvature of the 20 ms before it
// and of the 20 ms after it. A tone, a buzz (whose corners come again every period) or a
// noise, however loud, curves as much all round and never counts;
// a tone that starts at a non-zero sample, a low sound whose level jumps between two samples
// or a filter that starts from a stale state does. Used by the tests and the command line.
#include <cstddef>
#include <vector>

namespace synth {

struct clickmeasure {
  double ratio = 4.0;     // how far the curvature must stand above the largest on either side
  double floor = 0.002;   // and above this (full scale 1): -54 dBFS, quieter steps go unheard
  double around = 0.020;  // seconds on each side that are compared: a period of the lowest notes
  double merge = 0.010;   // seconds within which detections count as one event
};

// The sample index of each click event in x (44100 Hz), in order.
std::vector<std::size_t> clickevents(const std::vector<float>& x, const clickmeasure& m = {});
// Events per minute of x.
double clicksperminute(const std::vector<float>& x, const clickmeasure& m = {});
// `events` found in `samples` samples, per minute (for events already counted).
double clicksperminute(std::size_t events, std::size_t samples);

}  // namespace synth
