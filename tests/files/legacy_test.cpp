// Songs of versions 1 and 2 load into today's song state and save again as
// version 3; texts of any other version are refused.
#include <gtest/gtest.h>

#include <string>

#include "files/songtext.h"
#include "tests/files/songfiles_fixture.h"

namespace {

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Version 1: tempo 100, one slot on catalogue row 5 with colour 2, one pattern
// with one note (pitch 60, length 2, step 0) in bar 0.
constexpr const char* version1text =
    "1,100,16,4,1,5,0,2,128,0,1,0,0,0,2,1,60,2,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,";

// Version 2: swing -4, tempo 130, a voice slot and a drum-kit slot with
// volumes, a pattern with 16 graph steps and a drum pattern, two bars.
std::string version2graphs() {
  std::string g;
  for (int s = 0; s < 16; ++s)
    g += std::to_string(200 - s) + "," + std::to_string(100 + s) + "," + std::to_string(s % 10) + ",";
  return g;
}
std::string version2text() {
  return "2,-4,130,16,4,2,"
         "7,0,1,100,2,180,"
         "363,1,20,64,5,90,"
         "2,"
         "3,1,0,1,1,48,4,0,0,1," +
         version2graphs() +
         "0,0,1,20,2,0,1,0,0,3,1,4,0,0,"
         "2,0,2,"
         "0,1,-1,-1,-1,-1,-1,-1,"
         "-1,-1,-1,-1,-1,-1,-1,1,";
}

using legacy = songfiles;

TEST_F(legacy, version1loadsandsavesasversion3) {
  control::swing = 6;
  control::effecttype = 2;
  control::effectvalue = 90;
  slot(0).setvolume(77);  // version 1 stores no volume: the slot keeps its own
  const files::filestatus s = files::loadfilestring(version1text);
  ASSERT_TRUE(s.ok) << s.message;
  EXPECT_EQ(s.message, "SONG LOADED");
  EXPECT_EQ(control::bpm, 100);
  EXPECT_EQ(control::swing, 0);
  EXPECT_EQ(control::effecttype, 0);
  EXPECT_EQ(control::effectvalue, 0);
  EXPECT_EQ(control::version, 3);
  EXPECT_EQ(control::numinstrument, 1);
  EXPECT_EQ(slot(0).index, 5);
  EXPECT_EQ(slot(0).palette, 2);
  EXPECT_EQ(slot(0).name, control::voicelist.name[5]);
  EXPECT_EQ(slot(0).volume, 77);
  EXPECT_EQ(control::numboxes, 1);
  ASSERT_EQ(pattern(0).numnotes, 1);
  EXPECT_EQ(pattern(0).notes[0].pitch, 60);
  EXPECT_EQ(pattern(0).notes[0].length, 2);
  EXPECT_EQ(pattern(0).notes[0].position, 0);
  EXPECT_EQ(pattern(0).topnote, 60);
  EXPECT_EQ(cell(0, 0), 0);
  EXPECT_EQ(files::makefilestring(),
            "3,0,0,0,100,16,4,1,5,0,2,128,0,77,1,0,0,0,2,1,60,2,0,0,0,1,0,1,0,-1,-1,-1,-1,-1,-1,-1,");
}

// A version-1 drum-kit slot sets the kit's filter but leaves its volume.
TEST_F(legacy, version1drumkitgetsthefilteronly) {
  control::drumkit[0].updatevolume(150);
  ASSERT_TRUE(files::loadfilestring("1,120,16,4,1,363,1,20,70,6,0,0,0,1,").ok);
  EXPECT_EQ(slot(0).type, 1);
  for (const auto& v : control::drumkit[0].voicelist) {
    EXPECT_EQ(v.filter().cutoff, 70);
    EXPECT_EQ(v.filter().resonance, 6);
    EXPECT_EQ(v.velocity(), 150);
  }
}

TEST_F(legacy, version2loadsandsavesasversion3) {
  control::effecttype = 4;
  control::effectvalue = 60;
  const files::filestatus s = files::loadfilestring(version2text());
  ASSERT_TRUE(s.ok) << s.message;
  EXPECT_EQ(control::swing, -4);
  EXPECT_EQ(control::effecttype, 0);
  EXPECT_EQ(control::effectvalue, 0);
  EXPECT_EQ(control::bpm, 130);
  EXPECT_EQ(control::numinstrument, 2);
  EXPECT_EQ(slot(0).volume, 180);
  EXPECT_EQ(slot(1).type, 1);
  EXPECT_EQ(slot(1).volume, 90);
  for (const auto& v : control::drumkit[0].voicelist) {
    EXPECT_EQ(v.velocity(), 90);
    EXPECT_EQ(v.filter().cutoff, 64);
  }
  const musicphraseclass& p = pattern(0);
  EXPECT_EQ(p.recordfilter, 1);
  for (int step = 0; step < 16; ++step) {
    EXPECT_EQ(p.volumegraph[step], 200 - step);
    EXPECT_EQ(p.cutoffgraph[step], 100 + step);
    EXPECT_EQ(p.resonancegraph[step], step % 10);
  }
  for (int step = 16; step < 32; ++step) {
    EXPECT_EQ(p.volumegraph[step], 256);
    EXPECT_EQ(p.cutoffgraph[step], 128);
    EXPECT_EQ(p.resonancegraph[step], 0);
  }
  EXPECT_EQ(cell(1, 7), 1);
  EXPECT_EQ(files::makefilestring(),
            "3,-4,0,0,130,16,4,2,7,0,1,100,2,180,363,1,20,64,5,90,2,3,1,0,1,1,48,4,0,0,1," +
                version2graphs() + repeat("256,128,0,", 16) +
                "0,0,1,20,2,0,1,0,0,3,1,4,0,0,2,0,2,0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,1,");
}

// A text of no version we read leaves the song as it was, tempo included.
TEST_F(legacy, otherversionsarerefused) {
  struct versioncase {
    std::string text;
    const char* message;
  };
  const versioncase cases[] = {
      {"", "CANNOT LOAD: NOT A SONG FILE"},
      {"0,120,16,4,1,0,0,0,128,0,256,0,1,0,1,", "CANNOT LOAD: NOT A SONG FILE"},
      {"-1,", "CANNOT LOAD: NOT A SONG FILE"},
      {"7,", "CANNOT LOAD: SONG FROM A NEWER VERSION"},
      {"4,0,0,0,120,16,4,1,0,0,0,128,0,256,0,1,0,1,", "CANNOT LOAD: SONG FROM A NEWER VERSION"},
      {"Dear diary, today I wrote a song.\n", "CANNOT LOAD: NOT A SONG FILE"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "CANNOT LOAD: NOT A SONG FILE"},
  };
  control::bpm = 175;
  const std::string before = untouched();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const files::filestatus s = files::loadfilestring(c.text);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, c.message);
    EXPECT_EQ(untouched(), before);
  }
}

}  // namespace
