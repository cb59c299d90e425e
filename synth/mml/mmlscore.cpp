/*
 * Converts ticks to samples or seconds by walking the tempo map and adding up each segment before
 * the requested tick.
 */
#include "synth/mml/mmlscore.h"

#include <algorithm>

namespace synth {

std::int64_t mmlscore::end() const {
  std::int64_t last = 0;
  for (const auto& t : tracks) last = std::max(last, t.end);
  return last;
}

// A quarter note (480 ticks) lasts 60 / bpm seconds, so one tick is 1 / (8 * bpm) s.
std::int64_t mmlscore::sampleat(std::int64_t tick, int samplerate) const {
  std::int64_t at = 0;
  for (std::size_t i = 0; i < tempos.size() && tick > tempos[i].tick; ++i) {
    const std::int64_t to = i + 1 < tempos.size() ? std::min(tick, tempos[i + 1].tick) : tick;
    // Multiplying before dividing keeps the precision: 960 ticks at 120 bpm and 48000 Hz give 960
    // * 48000 / 960 = 48000 samples, one second.
    at += (to - tempos[i].tick) * samplerate / (8 * std::int64_t{tempos[i].bpm});
  }
  return at;
}

double mmlscore::secondsat(std::int64_t tick) const {
  double at = 0;
  for (std::size_t i = 0; i < tempos.size() && tick > tempos[i].tick; ++i) {
    const std::int64_t to = i + 1 < tempos.size() ? std::min(tick, tempos[i + 1].tick) : tick;
    at += static_cast<double>(to - tempos[i].tick) / (8.0 * tempos[i].bpm);
  }
  return at;
}

}  // namespace synth
