// MIDI files shipped by an installed Debian package (openttd-openmsx, a music
// set of 31 General MIDI files): read each, compare its channel events with
// midicsv's listing when that tool is there, and write it back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "midi/smf.h"
#include "tests/midi/externaltools.h"

namespace {

const char* const realfolder = "/usr/share/games/openttd/baseset/openmsx";

std::vector<std::filesystem::path> realfiles() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(realfolder, ec)) {
    if (e.path().extension() == ".mid") out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(smfrealfiles, readlikemidicsvandroundtrip) {
  const auto files = realfiles();
  if (files.empty()) GTEST_SKIP() << "no MIDI files in " << realfolder;
  const bool csv = havetool("midicsv");
  const auto dir = scratchdir("realfiles");
  std::size_t notes = 0;
  for (const auto& p : files) {
    SCOPED_TRACE(p.filename().string());
    const bytevec bytes = readfile(p);
    const smfreadresult r = readsmf(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    const smfnotes n = pairnotes(r.file);
    EXPECT_FALSE(n.notes.empty());
    notes += n.notes.size();
    const smfreadresult again = readsmf(writesmf(r.file));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.file, r.file);
    if (csv) {
      ASSERT_EQ(runtool("midicsv", p, dir / "out.csv"), 0);
      const bytevec text = readfile(dir / "out.csv");
      EXPECT_EQ(csvlisting(r.file), csvcomparable(std::string(text.begin(), text.end())));
    }
  }
  std::cout << "read " << files.size() << " files from " << realfolder << ", " << notes << " notes\n";
  std::filesystem::remove_all(dir);
}

}  // namespace
