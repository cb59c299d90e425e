// zavolirrum-cli likeness: the measure finds every voice when it is its own reference, reports
// the sixteen families against the sampled reference set when fluidsynth and the set are
// installed, and refuses a sound font that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/tools/clirun.h"

namespace {

using namespace clirun;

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
  for (const char* family : {"piano ", "chromatic percussion ", "ensemble ", "synth pad ", "sound effects "})
    EXPECT_TRUE(std::regex_search(r.out, std::regex(std::string("\n") + family + " *[0-8]/8\n"))) << family;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("total ([0-9]+)/128")));
  EXPECT_GT(std::stoi(m[1]), 8) << "chance is 8 of 128";
  EXPECT_TRUE(std::filesystem::exists(f.at("cache") + "/likeness_reference.wav")) << "the cache is kept";
}

TEST(likeness, amissingsoundfontisrefused) {
  const folder f;
  const auto r = cli(f, "likeness --soundfont '" + f.at("none.sf2") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no such sound font"), std::string::npos) << r.err;
}

}  // namespace
