#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "export/trackermodulexm.h"

namespace {
constexpr int minbpm = 32;     // the lowest BPM players take
constexpr int maxbpm = 255;    // BPM above this is not a tempo for most players
constexpr int maxspeed = 31;   // ticks per row; larger speed values mean BPM in effects
constexpr int usualspeed = 6;  // preferred among speeds that fit equally well
}  // namespace

TrackerModuleXM::timing TrackerModuleXM::timingForTempo(int songbpm) {
  // A row lasts speed * 2.5 / bpm seconds and a step 15 / songbpm, so the row is one step
  // long at bpm = speed * songbpm / 6. Of the speeds whose BPM lands in range, take the
  // one nearest that exactly, then the one nearest the usual speed.
  const double song = std::max(1, songbpm);
  timing best{};
  double besterror = -1.0;
  for (int speed = 1; speed <= maxspeed; ++speed) {
    const double exact = speed * song / 6.0;
    const long bpm = std::lround(exact);
    if (bpm < minbpm || bpm > maxbpm) continue;
    const double error = std::fabs(static_cast<double>(bpm) - exact) / exact;
    const bool better =
        besterror < 0.0 || error < besterror - 1e-12 ||
        (error < besterror + 1e-12 && std::abs(speed - usualspeed) < std::abs(best.speed - usualspeed));
    if (better) {
      best = {speed, static_cast<int>(bpm)};
      besterror = error;
    }
  }
  if (besterror >= 0.0) return best;
  // Too slow or too fast for any speed: the nearest the module can come.
  return song * maxspeed / 6.0 < minbpm ? timing{maxspeed, minbpm} : timing{1, maxbpm};
}
