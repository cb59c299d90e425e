// The effect registry: one row per kind, in the kinds' order, each making its own effect
// from the parameters it gives for a strength, and makeeffect going through the same rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "synth/effect.h"
#include "synth/effects/registry.h"

namespace {

TEST(effectregistry, onerowperkindinorder) {
  std::set<std::string> names;
  for (int i = 0; i < synth::effectcount; ++i) {
    const synth::effectentry& row = synth::effectregistry()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(row.kind), i);
    EXPECT_TRUE(names.insert(row.name).second) << "names are unique";
    std::array<double, synth::maxeffectparams> p{};
    const int n = row.parameters(1.0, p);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, synth::maxeffectparams);
    EXPECT_NE(row.make(std::span<const double>(p.data(), static_cast<std::size_t>(n))), nullptr);
    EXPECT_NE(synth::makeeffect(row.kind, {}), nullptr);
  }
  EXPECT_EQ(synth::makeeffect(static_cast<synth::effectkind>(synth::effectcount), {}), nullptr);
}

}  // namespace
