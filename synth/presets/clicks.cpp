#include "synth/presets/clicks.h"

#include <algorithm>
#include <cmath>

#include "synth/synthesizer.h"

namespace synth {

std::vector<std::size_t> clickevents(const std::vector<float>& x, const clickmeasure& m) {
  std::vector<std::size_t> out;
  const std::size_t n = x.size();
  if (n < 3) return out;
  constexpr int rate = synthesizer::samplerate;
  std::vector<float> curve(n, 0.0f);
  for (std::size_t i = 2; i < n; ++i) curve[i] = std::fabs(x[i] - 2.0f * x[i - 1] + x[i - 2]);
  const auto around = std::size_t(std::max(1.0, m.around * rate));
  const auto merge = std::size_t(std::max(0.0, m.merge * rate));
  constexpr std::size_t own = 2;  // a step's curvature spreads over two samples: not its surroundings
  // Whether any of [from, to) curves as much as `limit`. Only samples above the floor are
  // looked at, and in a noise or a buzz the search ends at once, so the scan stays quick.
  const auto reaches = [&](std::size_t from, std::size_t to, double limit) {
    for (std::size_t i = from; i < to; ++i)
      if (curve[i] >= limit) return true;
    return false;
  };
  bool any = false;
  std::size_t last = 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (curve[i] <= m.floor) continue;
    const double limit = curve[i] / m.ratio;
    const std::size_t a = i > around + own ? i - around - own : 0, oa = i > own ? i - own : 0;
    const std::size_t ob = std::min(n, i + own + 1), b = std::min(n, i + own + 1 + around);
    if (reaches(a, oa, limit) || reaches(ob, b, limit)) continue;
    if (!any || i - last > merge) out.push_back(i);
    any = true;
    last = i;
  }
  return out;
}

double clicksperminute(std::size_t events, std::size_t samples) {
  if (samples == 0) return 0.0;
  const double minutes = double(samples) / synthesizer::samplerate / 60.0;
  return double(events) / minutes;
}

double clicksperminute(const std::vector<float>& x, const clickmeasure& m) {
  return x.empty() ? 0.0 : clicksperminute(clickevents(x, m).size(), x.size());
}

}  // namespace synth
