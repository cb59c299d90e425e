/*
 * Checks the settings stores: filesettings, backed by a file of key=value lines, and
 * memorysettings, which starts from a text given to its constructor. Values are changed in memory
 * with set() and setint(), and flush() saves them, returning an empty string or an error text. To
 * see what really reached the disk, the tests flush one store and build another on the same path.
 * getint() turns missing, malformed or out-of-range text into the caller's fallback, so a damaged
 * file still gives usable numbers.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/paths.h"
#include "testfolder.h"

namespace {

namespace key = platform::settingkey;
using platformtest::envsetting;
using platformtest::readfile;
using platformtest::testfolder;
using platformtest::writefile;

// The store as the program reads its audio buffer size: a number in 64..65536, else 2048.
int buffersizeof(const platform::settingsstore& s) {
  // The arguments after the key are fallback, lowest and highest. A value outside the range is not
  // clamped: -4096 gives 2048, not 64.
  return platform::getint(s, key::buffersize, 2048, 64, 65536);
}

TEST(settingsfile, lookedupintheuserconfigfolder) {
  testfolder dir;
  {
    envsetting config("XDG_CONFIG_HOME", dir / "cfg");
    EXPECT_EQ(platform::filesettings::defaultpath(), dir / "cfg/zavolirrum/zavolirrum_settings");
  }
  envsetting home("HOME", dir.path());
  for (const std::optional<std::string>& v : {std::optional<std::string>(), std::optional<std::string>(""),
                                              std::optional<std::string>("relative/cfg")}) {
    SCOPED_TRACE(v.value_or("(unset)"));
    envsetting config("XDG_CONFIG_HOME", v);  // unset, empty or relative: the default applies
    EXPECT_EQ(platform::filesettings::defaultpath(), dir / ".config/zavolirrum/zavolirrum_settings");
  }
}

// What a first run leaves behind: the folder is made, the keys are written in the order
// they were first set, and the next run reads them back.
TEST(settingsfile, firstrunwritesandthenextrunreads) {
  testfolder dir;
  envsetting config("XDG_CONFIG_HOME", dir / "cfg");
  {
    platform::filesettings s;
    EXPECT_FALSE(s.has(key::buffersize));
    EXPECT_TRUE(s.loadproblem().empty());  // a missing file is a normal first run
    platform::setint(s, key::buffersize, 2048);
    platform::setint(s, key::fullscreen, 0);
    platform::setint(s, key::windowsize, 2);
    platform::setint(s, key::firstrun, 1);
    platform::setint(s, key::scalemode, 0);
    platform::setint(s, key::windowwidth, 768);
    platform::setint(s, key::windowheight, 560);
    // Neither cfg nor the folder below it exists yet, so the save has to make both.
    EXPECT_EQ(s.flush(), "");
  }
  EXPECT_EQ(readfile(dir / "cfg/zavolirrum/zavolirrum_settings"),
            "buffersize=2048\nfullscreen=0\nwindowsize=2\nfirstrun=1\nscalemode=0\nwindowwidth="
            "768\nwindowheight=560\n");
  EXPECT_EQ(dir.names("cfg/zavolirrum"), std::vector<std::string>{"zavolirrum_settings"});
  platform::filesettings again;
  EXPECT_EQ(platform::getint(again, key::windowwidth), 768);
  EXPECT_EQ(platform::getint(again, key::firstrun), 1);
  platform::setint(again, key::buffersize, 4096);
  EXPECT_EQ(again.flush(), "");
  // A fresh store sees only what is in the file, so this proves the second save and not just the
  // value in memory.
  EXPECT_EQ(platform::getint(platform::filesettings(), key::buffersize), 4096);
}

TEST(settingsfile, unknownkeysarekept) {
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  writefile(path, "colour=deep blue\nbuffersize=8192\nlast.folder=/home/a b\n");
  platform::filesettings s(path);
  EXPECT_EQ(s.get("colour"), "deep blue");
  // A key that is already there keeps its place and only its value changes; scalemode is new and
  // goes to the end.
  platform::setint(s, key::buffersize, 4096);
  platform::setint(s, key::scalemode, 1);
  ASSERT_EQ(s.flush(), "");
  EXPECT_EQ(readfile(path), "colour=deep blue\nbuffersize=4096\nlast.folder=/home/a b\nscalemode=1\n");
}

// Whatever is in the file, the program starts: unusable lines are skipped, good lines
// around them still count.
TEST(settingsfile, damagedfilesgivedefaults) {
  using namespace std::string_literals;
  std::string junk(3000, '\0');
  // As 7919 is odd, every run of 256 bytes holds each byte value once. The junk therefore contains
  // NULs and also line ends, which cut it into many short lines.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 256);
  // Some literals need care: the s suffix keeps the bytes after a NUL, and the byte order mark
  // stands in a literal of its own because "\xBFb" would read the b as another hex digit.
  struct testcase {
    const char* name;
    // Size is judged on two levels. One overlong line is skipped and the line after it still
    // counts, but a file of 70000 bytes is refused whole, good line included.
    std::string contents;
    int want;  // buffer size as read, 2048 when missing or unusable
  } cases[] = {
      {"empty", "", 2048},
      {"binary junk", junk, 2048},
      {"nul bytes in the line",
       "buffersize=40\0"
       "96\n"s,
       2048},
      {"no equals sign", "buffersize 4096\n", 2048},
      {"no key", "=4096\n", 2048},
      {"key with a space inside", "buffer size=4096\n", 2048},
      {"not a number", "buffersize=lots\n", 2048},
      {"number and junk", "buffersize=4096x\n", 2048},
      {"too large for an int", "buffersize=99999999999999999999\n", 2048},
      {"out of range", "buffersize=-4096\n", 2048},
      {"overlong line", "buffersize=" + std::string(5000, '4') + "\n", 2048},
      {"byte order mark on the key",
       "\xEF\xBB\xBF"
       "buffersize=4096\n",
       2048},
      {"whole file too large", std::string(70000, '#') + "\nbuffersize=4096\n", 2048},
      {"good line among junk", "\x01\x02\x03\nbuffersize\nbuffersize=4096\n"s + junk.substr(0, 200), 4096},
      {"windows line ends and spaces", "buffersize = 8192 \r\nfullscreen=1\r\n", 8192},
      {"last of repeated keys", "buffersize=4096\nbuffersize=8192\n", 8192},
      {"no final line end", "buffersize=4096", 4096},
      {"line after an overlong one", std::string(2000, 'x') + "\nbuffersize=4096\n", 4096},
  };
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writefile(path, c.contents);
    platform::filesettings s(path);
    EXPECT_EQ(buffersizeof(s), c.want);
    // The program carries on with such a store: it can set and save over the damage.
    platform::setint(s, key::firstrun, 1);
    EXPECT_EQ(s.flush(), "");
    // Reads back through a new store: what was saved over the damage has to be a file that loads
    // again.
    EXPECT_EQ(platform::getint(platform::filesettings(path), key::firstrun), 1);
  }
}

TEST(settingsfile, unusablefilegivesanemptystore) {
  testfolder dir;
  std::filesystem::create_directories(dir / "cfg/zavolirrum_settings");  // a folder where the file should be
  platform::filesettings s(dir / "cfg/zavolirrum_settings");
  EXPECT_FALSE(s.has(key::buffersize));
  // Unlike a missing file, which is silent, a file that exists but cannot be read has to be
  // reported.
  EXPECT_FALSE(s.loadproblem().empty());
  platform::setint(s, key::buffersize, 2048);
  const std::string error = s.flush();
  EXPECT_EQ(error, "CANNOT SAVE SETTINGS: IT IS A FOLDER");
  EXPECT_EQ(platform::getint(s, key::buffersize), 2048);  // kept in memory for this run
}

TEST(settingsfile, configfolderthatcannotbemade) {
  testfolder dir;
  writefile(dir / "cfg", "a file, not a folder");
  envsetting config("XDG_CONFIG_HOME", dir / "cfg");
  // XDG_CONFIG_HOME points at a plain file, so no folder can be made below it. Building the store
  // must still work; the trouble comes out of flush().
  platform::filesettings s;
  platform::setint(s, key::buffersize, 2048);
  EXPECT_EQ(s.flush(), "CANNOT SAVE SETTINGS: NO CONFIG FOLDER");
  EXPECT_EQ(readfile(dir / "cfg"), "a file, not a folder");
}

TEST(settingsfile, unreadablefile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permission bits";
  testfolder dir;
  writefile(dir / "s", "buffersize=4096\n");
  ::chmod((dir / "s").c_str(), 0);
  platform::filesettings s(dir / "s");
  EXPECT_FALSE(s.has(key::buffersize));
  EXPECT_FALSE(s.loadproblem().empty());
}

// A value cannot smuggle a second key into the file, nor break its lines.
TEST(settingsstore, valuesstayononeline) {
  testfolder dir;
  const std::string path = dir / "s";
  platform::filesettings s(path);
  s.set(key::windowwidth, "768\nfullscreen=1");
  // The length 5 is needed, as a plain literal would end at the NUL. The NUL and the carriage
  // return each become one space.
  s.set("lastsong", std::string("a\0b\rc", 5));
  // "scalemode=" takes 10 of the 1024 bytes, so 1014 digits are left of the 3000.
  s.set(key::scalemode, std::string(3000, '1'));
  ASSERT_EQ(s.flush(), "");
  platform::filesettings back(path);
  EXPECT_FALSE(back.has(key::fullscreen));
  EXPECT_EQ(back.get(key::windowwidth), "768 fullscreen=1");
  EXPECT_EQ(back.get("lastsong"), "a b c");
  EXPECT_EQ(back.get(key::scalemode), std::string(1024 - 10, '1'));  // held to one 1024-byte line
  // Without a fallback getint() returns an optional, empty here because "768 fullscreen=1" is not
  // a whole number.
  EXPECT_FALSE(platform::getint(back, key::windowwidth).has_value());
}

TEST(settingsstore, badkeysareignored) {
  platform::memorysettings s;
  const std::vector<std::string> bad{
      "", "a=b", "two words", "line\nbreak", std::string(65, 'k'), std::string("nul\0", 4)};
  for (const auto& k : bad) s.set(k, "1");
  EXPECT_TRUE(s.entries().empty());
  // 64 characters is the longest key accepted; the 65 in the list above are one too many.
  s.set(std::string(64, 'k'), "1");
  EXPECT_EQ(s.entries().size(), 1u);
}

// Fallbacks are chosen to tell them from clamping: "2" in 0..1 must give the fallback 0 where
// clamping would give 1, and "-1" must give 1 where clamping would give 0. Spaces around the
// number and a leading plus are allowed, fractions and hex are not. The last two rows sit at the
// edges of int: its minimum is read, one past its maximum falls back.
TEST(settingsstore, integersinrange) {
  struct testcase {
    const char* stored;  // nullptr: missing
    int lo, hi, fallback;
    int want;
  } cases[] = {
      {nullptr, 0, 1, 0, 0},
      {"1", 0, 1, 0, 1},
      {"2", 0, 1, 0, 0},
      {"-1", 0, 1, 1, 1},
      {" 768 ", 1, 10000, 768, 768},
      {"+4096", 64, 65536, 2048, 4096},
      {"4096.5", 64, 65536, 2048, 2048},
      {"0x1000", 64, 65536, 2048, 2048},
      {"", 0, 9, 5, 5},
      {"-2147483648", std::numeric_limits<int>::min(), 0, 7, std::numeric_limits<int>::min()},
      {"2147483648", 0, std::numeric_limits<int>::max(), 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    platform::memorysettings s;
    if (c.stored) s.set("k", c.stored);
    EXPECT_EQ(platform::getint(s, "k", c.fallback, c.lo, c.hi), c.want);
  }
}

TEST(settingsstore, memorystoreflushes) {
  platform::memorysettings s("buffersize=4096\njunk\nwindowwidth=900\n");
  EXPECT_EQ(buffersizeof(s), 4096);
  platform::setint(s, key::fullscreen, 1);
  EXPECT_EQ(s.flush(), "");
  s.failflushes("CANNOT SAVE SETTINGS: DISK FULL");
  EXPECT_EQ(s.flush(), "CANNOT SAVE SETTINGS: DISK FULL");
  // The failed flush counts as well. The junk line from the constructor's text is gone from the
  // text below, and the new key stands last.
  EXPECT_EQ(s.flushes(), 2);
  EXPECT_EQ(s.text(), "buffersize=4096\nwindowwidth=900\nfullscreen=1\n");
}

}  // namespace
