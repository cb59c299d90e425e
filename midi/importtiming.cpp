#include "midi/importtiming.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace importtiming {

namespace {

constexpr double microsecondsperminute = 60'000'000.0;
constexpr std::uint32_t defaulttempo = 500000;  // 120 bpm, before a file's first tempo

// Calls f(from, to, value) for the spans of [0, end) that each entry of `list` holds,
// the value before the first entry being `before`; of entries on one tick the last
// holds. A span may be empty.
template <typename T, typename V, typename F>
void eachspan(const std::vector<T>& list, std::int64_t end, V before, V (*value)(const T&), F f) {
  std::int64_t from = 0;
  V current = before;
  for (const T& e : list) {
    const std::int64_t at = std::clamp<std::int64_t>(e.tick, 0, end);
    f(from, at, current);
    from = at;
    current = value(e);
  }
  f(from, end, current);
}

std::uint32_t tempoof(const smftempo& t) { return t.microsecondsperquarter; }
std::pair<int, int> meterof(const smftimesig& t) { return {t.numerator, t.denominator}; }

// The value held longest, by the weight f gives a span; `count` gets how many values held
// for some weight.
template <typename V>
V longest(const std::map<V, double>& weights, int& count) {
  V best{};
  double most = -1;
  count = 0;
  for (const auto& [v, w] : weights) {
    if (w <= 0) continue;
    ++count;
    if (w > most) most = w, best = v;
  }
  return best;
}

}  // namespace

prevailing findprevailing(const smfnotes& n) {
  prevailing p;
  const std::int64_t end = std::max<std::int64_t>(n.lasttick, 0);
  if (!n.tempos.empty()) {
    std::map<std::uint32_t, double> seconds;  // by microseconds per quarter
    eachspan(n.tempos, end, defaulttempo, &tempoof, [&](std::int64_t a, std::int64_t b, std::uint32_t t) {
      seconds[t] += static_cast<double>(b - a) * t;
    });
    std::uint32_t tempo = longest(seconds, p.tempos);
    if (p.tempos == 0) tempo = n.tempoat(0);  // nothing lasts: the tempo at the start
    p.bpm = microsecondsperminute / std::max<std::uint32_t>(tempo, 1);
  }
  if (!n.timesigs.empty()) {
    std::map<std::pair<int, int>, double> ticks;
    eachspan(n.timesigs, end, std::pair{4, 4}, &meterof,
             [&](std::int64_t a, std::int64_t b, std::pair<int, int> m) {
               ticks[m] += static_cast<double>(b - a);
             });
    std::pair<int, int> meter = longest(ticks, p.meters);
    if (p.meters == 0) meter = meterof(n.timesigs.back());
    p.numerator = meter.first;
    p.denominator = meter.second;
  }
  return p;
}

tickwarp::tickwarp(const std::vector<smftempo>& tempos, double bpm) {
  const double song = bpm > 0 ? bpm : 120.0;
  const auto ratio = [&](std::uint32_t t) { return song * static_cast<double>(t) / microsecondsperminute; };
  segments.push_back({0, 0.0, tempos.empty() ? 1.0 : ratio(defaulttempo)});
  for (const smftempo& t : tempos) {
    const std::int64_t at = std::max<std::int64_t>(t.tick, 0);
    segment& last = segments.back();
    if (at == last.tick) {
      last.ratio = ratio(t.microsecondsperquarter);
      continue;
    }
    const double warped = last.warped + static_cast<double>(at - last.tick) * last.ratio;
    segments.push_back({at, warped, ratio(t.microsecondsperquarter)});
  }
}

std::int64_t tickwarp::at(std::int64_t tick) const {
  auto s = std::upper_bound(segments.begin(), segments.end(), tick,
                            [](std::int64_t t, const segment& g) { return t < g.tick; });
  if (s != segments.begin()) --s;
  return std::llround(s->warped + static_cast<double>(tick - s->tick) * s->ratio);
}

}  // namespace importtiming
