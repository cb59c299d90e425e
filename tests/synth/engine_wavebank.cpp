// Band-limited wave tables made on demand: the same bits whenever, in whatever order and on
// whichever thread a table is first asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

#include "synth/engine/wavebank.h"

namespace {

using synth::engine::wavebank;

constexpr std::size_t tablebytes = (wavebank::tablesize + 1) * sizeof(float);

// Each table's harmonic limit, found by asking for every count of harmonics.
std::vector<int> limitsof(const wavebank& b) {
  std::vector<int> out;
  const float* last = nullptr;
  for (int h = 1; h <= wavebank::maxharmonics; ++h)
    if (const float* t = b.tablewith(h); t != last) {
      out.push_back(h);
      last = t;
    }
  return out;
}

TEST(wavebank, tablesaremadeonlywhenasked) {
  const wavebank b(wavebank::sawcoefficient);
  EXPECT_EQ(b.tablesmade(), 0);
  (void)b.tablewith(1);
  EXPECT_EQ(b.tablesmade(), 2);  // the richest came first, for the scale
  (void)b.tablefor(440.0);
  (void)b.tablefor(441.0);
  EXPECT_EQ(b.tablesmade(), 3);
}

TEST(wavebank, atableisthesamewhateverorderorthreadmakesit) {
  const wavebank inorder(wavebank::squarecoefficient);
  const std::vector<int> limits = limitsof(inorder);
  ASSERT_EQ(int(limits.size()), inorder.tablecount());

  const wavebank backwards(wavebank::squarecoefficient);
  for (auto it = limits.rbegin(); it != limits.rend(); ++it) (void)backwards.tablewith(*it);

  // Eight threads race for every table of a third bank, each in its own order.
  const wavebank raced(wavebank::squarecoefficient);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (std::size_t i = 0; i < limits.size(); ++i)
        (void)raced.tablewith(limits[(i * 7 + std::size_t(t)) % limits.size()]);
    });
  for (auto& t : threads) t.join();

  for (int h : limits) {
    SCOPED_TRACE(h);
    EXPECT_EQ(std::memcmp(inorder.tablewith(h), backwards.tablewith(h), tablebytes), 0);
    EXPECT_EQ(std::memcmp(inorder.tablewith(h), raced.tablewith(h), tablebytes), 0);
  }
}

TEST(wavebank, therichesttablepeaksatoneandeverytablewraps) {
  const wavebank b(wavebank::sawcoefficient);
  for (int h : limitsof(b)) {
    const float* t = b.tablewith(h);
    EXPECT_EQ(t[wavebank::tablesize], t[0]);
    const float peak = std::fabs(*std::max_element(
        t, t + wavebank::tablesize, [](float x, float y) { return std::fabs(x) < std::fabs(y); }));
    if (h == wavebank::maxharmonics) {
      EXPECT_NEAR(peak, 1.0f, 1e-6f);
    } else {
      EXPECT_LE(peak, 1.25f) << h;  // fewer harmonics, less of the saw's overshoot at its edge
    }
  }
}

TEST(wavebank, steppedcoefficientsmatchthestepsumdirectly) {
  const std::vector<double> levels = {0, 3, 15, 7, 7, 1, 12, 4, 9};
  const auto c = wavebank::steppedcoefficients(levels);
  // The levels centred and scaled to -1..1, as the function does, then each step's integral.
  const double mid = 7.5, half = 7.5, m = double(levels.size());
  for (int h : {1, 2, 8, 9, 10, 17, 100, 1535}) {
    std::complex<double> sum;
    for (std::size_t j = 0; j < levels.size(); ++j) {
      const double a0 = -2.0 * std::numbers::pi * h * double(j) / m;
      const double a1 = -2.0 * std::numbers::pi * h * double(j + 1) / m;
      sum += (levels[j] - mid) / half * (std::polar(1.0, a0) - std::polar(1.0, a1));
    }
    const std::complex<double> want = sum / std::complex<double>(0.0, 2.0 * std::numbers::pi * h);
    EXPECT_NEAR(c(h).real(), want.real(), 1e-12) << h;
    EXPECT_NEAR(c(h).imag(), want.imag(), 1e-12) << h;
  }
}

}  // namespace
