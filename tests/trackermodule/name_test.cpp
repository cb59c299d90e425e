// Names are cut or blank-filled to their field and written one byte per character.
#include <gtest/gtest.h>

#include <string>

#include "trackermodule/xmsong.h"

namespace {

// Checks how instrument, sample, song and tracker names become fixed-width text. Each table row
// goes through the setters of both XMInstrument and XMSample, which must agree, and the getters
// must return the full padded field.
struct namecase {
  const char* name;
  std::string in;
  std::string want22;  // as a 22-byte instrument or sample name
};

// A character of two to four UTF-8 bytes becomes one question mark, so the cut counts characters,
// not bytes: 21 letters, one two-byte character and a tail give 21 letters and one mark. In the
// stray bytes row, two bytes that cannot start a sequence give one mark each.
const namecase namecases[] = {
    {"short", "abc", "abc                   "},
    {"empty", "", std::string(22, ' ')},
    {"exact", "abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstuv"},
    {"thirty cut to 22", "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuv"},
    {"two-byte character", "Caf\xC3\xA9", "Caf?                  "},
    {"three-byte characters", "\xE9\x9F\xB3\xE6\xA5\xBD", "??                    "},
    {"four-byte character", "a\xF0\x9F\x8E\xB5z", "a?z                   "},
    {"stray bytes", "\xFF\x80q", "??q                   "},
    {"truncated sequence", "x\xE6\xA5", "x?                    "},
    {"multibyte counts once near the end", std::string(21, 'n') + "\xC3\xA9" + "tail",
     std::string(21, 'n') + "?"},
};

TEST(xmname, instrumentandsamplenamesare22bytes) {
  for (const auto& c : namecases) {
    SCOPED_TRACE(c.name);
    XMInstrument ins;
    ins.setName(c.in);
    EXPECT_EQ(ins.name(), c.want22);
    XMSample s;
    s.setName(c.in);
    EXPECT_EQ(s.name(), c.want22);
  }
}

TEST(xmname, defaultsareblank) {
  EXPECT_EQ(XMInstrument().name(), std::string(22, ' '));
  EXPECT_EQ(XMSample().name(), std::string(22, ' '));
  EXPECT_EQ(XMSong().songname(), std::string(20, ' '));
  EXPECT_EQ(XMSong().trackerName(), "FastTracker v2.00   ");
}

TEST(xmname, songnameis20bytes) {
  XMSong song;
  song.setSongname("abc");
  EXPECT_EQ(song.songname(), "abc" + std::string(17, ' '));
  // The 24-character title loses its last four characters to fit the 20-byte field.
  song.setSongname("a very long song name.xm");
  EXPECT_EQ(song.songname(), "a very long song nam");
  song.setTrackerName("ours");
  EXPECT_EQ(song.trackerName(), "ours" + std::string(16, ' '));
}

}  // namespace
