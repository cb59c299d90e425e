// zavolirrum-cli likeness: the measure finds every voice when it is its own reference, reports
// the sixteen families against the sampled reference set when fluidsynth and the set are
// installed, and refuses a sound font that is not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

// The count of a family's line of the report ("piano      5/8"), or -1 when the line is missing.
int familyscore(const std::string& out, const std::string& family) {
  const auto at = out.find("\n" + family + " ");
  if (at == std::string::npos) return -1;
  const auto end = out.find('\n', at + 1);
  const auto line = out.substr(at + 1, end - at - 1);
  const auto slash = line.rfind("/8");
  if (slash == std::string::npos || slash + 2 != line.size() || slash == 0) return -1;
  const char digit = line[slash - 1];
  return digit >= '0' && digit <= '8' ? digit - '0' : -1;
}

// The N of the report's "total N/128" line, or -1.
int totalscore(const std::string& out) {
  const auto at = out.find("total ");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

constexpr const char* font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

TEST(likeness, everyvoicefindsitselfagainstitsown) {
  const folder f;
  const auto r = cli(f, "likeness --self --programs");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("program   0 nearest   0 family"), std::string::npos);
  EXPECT_NE(r.out.find("program 127 nearest 127 family"), std::string::npos);
  EXPECT_NE(r.out.find("total 128/128 (100%)"), std::string::npos) << r.out;
}

TEST(likeness, reportsthefamiliesagainstthesampledset) {
  if (!std::filesystem::exists(font) || std::system("command -v fluidsynth >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "fluidsynth or the FluidR3 set is not installed";
  const folder f;
  const auto r = cli(f, "likeness --cache '" + f.at("cache") + "'", "mkdir -p '" + f.at("cache") + "' &&");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* family : {"piano", "chromatic percussion", "ensemble", "synth pad", "sound effects"})
    EXPECT_GE(familyscore(r.out, family), 0) << family << "\n" << r.out;
  EXPECT_GT(totalscore(r.out), 8) << "chance is 8 of 128";
  EXPECT_TRUE(std::filesystem::exists(f.at("cache") + "/likeness_reference.wav")) << "the cache is kept";
}

TEST(likeness, amissingsoundfontisrefused) {
  const folder f;
  const auto r = cli(f, "likeness --soundfont '" + f.at("none.sf2") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no such sound font"), std::string::npos) << r.err;
}

}  // namespace
