/*
 * Drives the settings store against files in throwaway folders, plus a store held in memory. A
 * typical test writes a text, opens a store on it, reads through getint or has, sets some keys,
 * flushes, and compares the file byte for byte with what is expected. Setting a key changes the
 * store in memory; the file changes at flush, which returns an empty string on success and a
 * message for the user on failure. Tests that build a store without a path set the environment
 * first, because the file's place is derived from it.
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
  // The argument order is fallback, low, high. Both a missing key and a number outside the limits
  // end in 2048, so a caller cannot tell the two apart.
  return platform::getint(s, key::buffersize, 2048, 64, 65536);
}

TEST(settingsfile, lookedupintheuserconfigfolder) {
  testfolder dir;
  {
    // This setting lives in a block of its own so that it is gone before the cases below, which
    // need the variable unset or unusable.
    envsetting config("XDG_CONFIG_HOME", dir / "cfg");
    EXPECT_EQ(platform::filesettings::defaultpath(), dir / "cfg/zavolirrum/zavolirrum_settings");
  }
  envsetting home("HOME", dir.path());
  // An empty or relative folder counts as no folder at all. With "relative/cfg" the path is still
  // built from HOME, so the place of the file never depends on the directory the program was
  // started in.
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
  // Has to stand before the first store is built: the stores below are given no path and find
  // their file through this variable.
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
    EXPECT_EQ(s.flush(), "");
  }
  EXPECT_EQ(readfile(dir / "cfg/zavolirrum/zavolirrum_settings"),
            "buffersize=2048\nfullscreen=0\nwindowsize=2\nfirstrun=1\nscalemode=0\nwindowwidth="
            "768\nwindowheight=560\n");
  // The settings file is alone in its folder, so saving leaves no helper file behind.
  EXPECT_EQ(dir.names("cfg/zavolirrum"), std::vector<std::string>{"zavolirrum_settings"});
  // The first store went out of scope above, so these values can have come from nowhere but the
  // file.
  platform::filesettings again;
  EXPECT_EQ(platform::getint(again, key::windowwidth), 768);
  EXPECT_EQ(platform::getint(again, key::firstrun), 1);
  platform::setint(again, key::buffersize, 4096);
  EXPECT_EQ(again.flush(), "");
  // A fresh temporary store reads the file again. Asking the store that was just set would prove
  // nothing about the save.
  EXPECT_EQ(platform::getint(platform::filesettings(), key::buffersize), 4096);
}

// Keys the program does not know survive a load and save unchanged. A known key is rewritten on
// its own line, and a key new to the file goes to the end, which is why scalemode follows
// last.folder.
TEST(settingsfile, unknownkeysarekept) {
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  writefile(path, "colour=deep blue\nbuffersize=8192\nlast.folder=/home/a b\n");
  platform::filesettings s(path);
  EXPECT_EQ(s.get("colour"), "deep blue");
  platform::setint(s, key::buffersize, 4096);
  platform::setint(s, key::scalemode, 1);
  ASSERT_EQ(s.flush(), "");
  EXPECT_EQ(readfile(path), "colour=deep blue\nbuffersize=4096\nlast.folder=/home/a b\nscalemode=1\n");
}

// Whatever is in a settings text, the program starts: unusable lines are passed over,
// good lines around them still count, and every line is written back as it stood.
TEST(settingsfile, damagedlinesgivedefaultsandstay) {
  struct testcase {
    const char* name;
    std::string contents;
    // 2048 also marks the cases without any usable line, and the loop that looks for lost lines
    // relies on that. A new case whose good value happens to be 2048 would be checked as if all
    // its lines were damaged.
    int want;  // buffer size as read, 2048 when missing or unusable
  } cases[] = {
      {"empty", "", 2048},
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
      {"good line among bad ones", "buffersize\nbuffersize=4096\n=\n", 4096},
      {"spaces round key and value", "buffersize = 8192 \nfullscreen=1\n", 8192},
      {"last of repeated keys", "buffersize=4096\nbuffersize=8192\n", 8192},
      {"no final line end", "buffersize=4096", 4096},
      {"line after an overlong one", std::string(2000, 'x') + "\nbuffersize=4096\n", 4096},
  };
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rounds share one path, and the round before saved into it, so the text is written anew
    // each time.
    writefile(path, c.contents);
    platform::filesettings s(path);
    EXPECT_EQ(buffersizeof(s), c.want);
    // Damaged lines are not worth a message to the user; that is kept for a file that cannot be
    // used as a whole.
    EXPECT_EQ(s.loadmessage(), "");
    // The program carries on with such a store: it saves beside the damage, which stays.
    platform::setint(s, key::firstrun, 1);
    EXPECT_EQ(s.flush(), "");
    const std::string written = readfile(path).value_or("");
    EXPECT_EQ(platform::getint(platform::filesettings(path), key::firstrun), 1);
    // Splits the original text into lines. Without a final line end, find gives npos and min
    // brings it back to the size: for "buffersize=4096" nl is 15, the line is the whole text, and
    // at becomes 16, which ends the loop.
    for (std::size_t at = 0, nl = 0; at < c.contents.size(); at = nl + 1) {
      nl = std::min(c.contents.find('\n', at), c.contents.size());
      const std::string line = c.contents.substr(at, nl - at);
      // Lines with an equals sign are checked only where nothing was usable. In the good cases
      // such a line may be written back in another form, for example without the spaces round its
      // key and value.
      if (line.find('=') == std::string::npos || c.want == 2048) {
        // The message is cut to 40 characters because one case has a line of over 5000.
        EXPECT_NE(written.find(line), std::string::npos) << "lost: " << line.substr(0, 40);
      }
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
  }
}

// A file that is no settings text at all is moved aside whole before the defaults are
// written, so whatever it held can still be looked at.
TEST(settingsfile, unreadablefileismovedaside) {
  using namespace std::string_literals;
  std::string junk(3000, '\0');
  // The multiplier is odd, so any 256 neighbouring bytes run through all 256 values, nul included.
  // The bytes start 13, 252 and are the same on every run, which keeps a failure repeatable.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 256);
  const struct {
    const char* name;
    // A std::string, since contents may hold nul bytes. The case with a nul in its line needs the
    // s suffix: a plain literal would be cut at the nul and look like a harmless short line.
    std::string contents;
    // Only a part of the load problem, searched for within the whole text. The case of 70000 '#'
    // is plain text, so its size alone has to get it refused.
    std::string problem;
  } cases[] = {
      {"binary junk", junk, "NOT A TEXT FILE"},
      {"a junk tail after good lines", "buffersize=4096\nscalemode=1\n" + junk, "NOT A TEXT FILE"},
      {"nul bytes in a line",
       "buffersize=40\0"
       "96\n"s,
       "NOT A TEXT FILE"},
      {"larger than a settings file can be", "buffersize=4096\n" + std::string(70000, '#'), "TOO LARGE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testfolder dir;
    const std::string path = dir / "zavolirrum_settings";
    // An older bad file already has the name, so the move must replace it. The check on the .bad
    // contents below would otherwise find this text.
    writefile(path + ".bad", "an older bad file");
    writefile(path, c.contents);
    platform::filesettings s(path);
    // The file is refused as a whole: even the case that starts with a good buffersize line yields
    // no value from it.
    EXPECT_FALSE(s.has(key::buffersize));
    EXPECT_NE(s.loadproblem().find(c.problem), std::string::npos) << s.loadproblem();
    EXPECT_EQ(s.loadmessage(), "SETTINGS UNREADABLE, MOVED TO zavolirrum_settings.bad");
    EXPECT_EQ(readfile(path + ".bad"), c.contents);
    platform::setint(s, key::buffersize, 2048);
    EXPECT_EQ(s.flush(), "");
    // The new file holds just what was set after loading. Nothing of the refused text is carried
    // over, unlike with damaged lines.
    EXPECT_EQ(readfile(path), "buffersize=2048\n");
    EXPECT_EQ(readfile(path + ".bad"), c.contents);
  }
}

// When the bad file cannot be moved, it is never overwritten either.
TEST(settingsfile, unreadablefilethatcannotbemovedstays) {
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  std::filesystem::create_directories(path + ".bad/inside");  // rename cannot replace it
  // The length is given because the text is compared byte for byte at the end. The control bytes
  // are what makes it no settings text.
  writefile(path, std::string("\x01\x02junk", 6));
  platform::filesettings s(path);
  EXPECT_TRUE(s.loadmessage().starts_with("SETTINGS UNREADABLE AND NOT MOVED")) << s.loadmessage();
  platform::setint(s, key::buffersize, 2048);
  // The save has to fail here, since the file still holds the only copy of the unreadable
  // contents.
  EXPECT_NE(s.flush(), "");
  EXPECT_EQ(readfile(path), std::string("\x01\x02junk", 6));
}

// Comments and blank lines hold their position while values around them change in place, and the
// indent before the second '#' is kept. A carriage return at a line's end is not:
// "colour=blue\r\n" comes back as "colour=blue\n".
TEST(settingsfile, commentsblanklinesandunknownkeyskeeptheirplace) {
  testfolder dir;
  const std::string path = dir / "zavolirrum_settings";
  writefile(path, "# my settings\n\nbuffersize=8192\n  # the scale I like\nscalemode=1\ncolour=blue\r\n");
  platform::filesettings s(path);
  platform::setint(s, key::buffersize, 4096);
  platform::setint(s, key::scalemode, 0);
  platform::setint(s, key::firstrun, 1);
  ASSERT_EQ(s.flush(), "");
  EXPECT_EQ(readfile(path),
            "# my settings\n\nbuffersize=4096\n  # the scale I like\nscalemode=0\ncolour=blue\nfirstrun=1\n");
}

// A folder in the file's place is reported when loading and again when saving, yet the store goes
// on working in memory. The program can therefore run with the user's choices even though they
// will not last.
TEST(settingsfile, unusablefilegivesanemptystore) {
  testfolder dir;
  std::filesystem::create_directories(dir / "cfg/zavolirrum_settings");  // a folder where the file should be
  platform::filesettings s(dir / "cfg/zavolirrum_settings");
  EXPECT_FALSE(s.has(key::buffersize));
  EXPECT_FALSE(s.loadproblem().empty());
  platform::setint(s, key::buffersize, 2048);
  const std::string error = s.flush();
  EXPECT_EQ(error, "CANNOT SAVE SETTINGS: IT IS A FOLDER");
  EXPECT_EQ(platform::getint(s, key::buffersize), 2048);  // kept in memory for this run
}

TEST(settingsfile, configfolderthatcannotbemade) {
  testfolder dir;
  // A plain file takes the name of the config folder, so no folder can be made beneath it. The
  // last check shows that the failed save did not replace that file.
  writefile(dir / "cfg", "a file, not a folder");
  envsetting config("XDG_CONFIG_HOME", dir / "cfg");
  platform::filesettings s;
  platform::setint(s, key::buffersize, 2048);
  EXPECT_EQ(s.flush(), "CANNOT SAVE SETTINGS: NO CONFIG FOLDER");
  EXPECT_EQ(readfile(dir / "cfg"), "a file, not a folder");
}

// A file without read permission gives an empty store and a load problem, not a crash. Root has to
// skip this, as permission bits would not stop it and the value would be read.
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
  // Written as it stands, this would become two lines and switch fullscreen on at the next load.
  // The line break turns into a space instead.
  s.set(key::windowwidth, "768\nfullscreen=1");
  // The length of 5 keeps the nul and what follows it in the value. The nul and the carriage
  // return each come back as a space.
  s.set("lastsong", std::string("a\0b\rc", 5));
  s.set(key::scalemode, std::string(3000, '1'));
  ASSERT_EQ(s.flush(), "");
  platform::filesettings back(path);
  EXPECT_FALSE(back.has(key::fullscreen));
  EXPECT_EQ(back.get(key::windowwidth), "768 fullscreen=1");
  EXPECT_EQ(back.get("lastsong"), "a b c");
  // "scalemode=" takes 10 of the 1024 bytes, which leaves 1014 of the 3000 digits.
  EXPECT_EQ(back.get(key::scalemode), std::string(1024 - 10, '1'));  // held to one 1024-byte line
  // The joined value "768 fullscreen=1" is no longer a whole number, and the leading 768 is not
  // picked out of it.
  EXPECT_FALSE(platform::getint(back, key::windowwidth).has_value());
}

// A key that could not be read back from a line is dropped without an error. The longest key
// accepted has 64 bytes; 65 are refused, not cut short.
TEST(settingsstore, badkeysareignored) {
  platform::memorysettings s;
  const std::vector<std::string> bad{
      "", "a=b", "two words", "line\nbreak", std::string(65, 'k'), std::string("nul\0", 4)};
  for (const auto& k : bad) s.set(k, "1");
  EXPECT_TRUE(s.entries().empty());
  s.set(std::string(64, 'k'), "1");
  EXPECT_EQ(s.entries().size(), 1u);
}

// A stored value counts only if all of it is a decimal integer within the limits. A sign is
// accepted, so "+4096" gives 4096, while "0x1000" and "4096.5" give the fallback. Values outside
// the limits are not pulled to the nearest one: "2" in 0..1 gives the fallback 0, not 1.
TEST(settingsstore, integersinrange) {
  struct testcase {
    const char* stored;  // nullptr: missing
    // The table lists the limits before the fallback, whereas getint takes the fallback first. The
    // last two rows sit at the edges of int: the lowest value is accepted as its own limit, and
    // one above the highest gives 7.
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

// The store in memory parses and writes text like the one on disk, and a failing disk can be
// played with failflushes. A failed flush counts as a flush too, hence 2.
TEST(settingsstore, memorystoreflushes) {
  platform::memorysettings s("buffersize=4096\njunk\nwindowwidth=900\n");
  EXPECT_EQ(buffersizeof(s), 4096);
  platform::setint(s, key::fullscreen, 1);
  EXPECT_EQ(s.flush(), "");
  s.failflushes("CANNOT SAVE SETTINGS: DISK FULL");
  EXPECT_EQ(s.flush(), "CANNOT SAVE SETTINGS: DISK FULL");
  EXPECT_EQ(s.flushes(), 2);
  EXPECT_EQ(s.text(), "buffersize=4096\njunk\nwindowwidth=900\nfullscreen=1\n");  // the odd line stays
}

}  // namespace
