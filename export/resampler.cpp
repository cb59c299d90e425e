#include "export/resampler.h"

#include <cmath>
#include <numbers>

namespace audioexport {

namespace {

constexpr double cutoff = 20000.0 / 44100.0;  // pass band edge, in cycles per input frame
constexpr double beta = 8.0;                  // Kaiser window shape: about 80 dB stop band

double besseli0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 30; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

// Output frame n falls on input frame n * down / up; its taps are the input frames from
// floor of that minus (taps / 2 - 1) on.
constexpr int lead = resampler48k::taps / 2 - 1;

}  // namespace

resampler48k::resampler48k() : kernel_(up), input_(2 * std::size_t(lead), 0.0f), dropped_(-lead) {
  const double half = taps / 2.0;
  for (int p = 0; p < up; ++p) {
    double sum = 0;
    std::array<double, taps> h{};
    for (int k = 0; k < taps; ++k) {
      const double d = (k - lead) - double(p) / up;  // input frame minus output time
      const double x = 2 * cutoff * d;
      const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double w = d / half;
      const double window = std::abs(w) >= 1 ? 0 : besseli0(beta * std::sqrt(1 - w * w)) / besseli0(beta);
      h[std::size_t(k)] = 2 * cutoff * sinc * window;
      sum += h[std::size_t(k)];
    }
    for (int k = 0; k < taps; ++k) kernel_[std::size_t(p)][std::size_t(k)] = float(h[std::size_t(k)] / sum);
  }
}

void resampler48k::emit(std::vector<float>& out, std::int64_t available) {
  for (;;) {
    const std::int64_t num = outframes_ * down;
    const std::int64_t base = num / up;
    if (base - lead + taps > available) break;
    const auto& h = kernel_[std::size_t(num % up)];
    const float* x = input_.data() + 2 * (base - lead - dropped_);
    float l = 0, r = 0;
    for (int k = 0; k < taps; ++k) {
      l += x[2 * k] * h[std::size_t(k)];
      r += x[2 * k + 1] * h[std::size_t(k)];
    }
    out.push_back(l);
    out.push_back(r);
    ++outframes_;
  }
  // Keep the frames later outputs still need.
  const std::int64_t keepfrom = (outframes_ * down) / up - lead;
  if (keepfrom > dropped_) {
    input_.erase(input_.begin(), input_.begin() + 2 * (keepfrom - dropped_));
    dropped_ = keepfrom;
  }
}

void resampler48k::push(std::span<const float> interleaved, std::vector<float>& out) {
  const std::size_t frames = interleaved.size() / 2;
  input_.insert(input_.end(), interleaved.begin(), interleaved.begin() + std::ptrdiff_t(2 * frames));
  inframes_ += std::int64_t(frames);
  emit(out, inframes_);
}

void resampler48k::finish(std::vector<float>& out) {
  const std::int64_t want = (inframes_ * up + down - 1) / down;
  input_.insert(input_.end(), 2 * std::size_t(taps), 0.0f);
  const std::int64_t padded = inframes_ + taps;
  emit(out, padded);
  if (outframes_ > want) out.resize(out.size() - 2 * std::size_t(outframes_ - want));
  outframes_ = want;
}

}  // namespace audioexport
