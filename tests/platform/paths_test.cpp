/*
 * Checks where the program looks for the user's desktop, config and cache folders. Each test sets
 * the environment variables, and for the desktop also builds a small home folder with a
 * user-dirs.dirs file, then compares the path that comes back.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testfolder.h"

namespace {

using platformtest::envsetting;
using platformtest::testfolder;
using platformtest::writefile;

// Where the file dialogs open: the desktop the user's own settings name, if it exists.
TEST(desktopfolder, followstheuserdirectories) {
  // Where two folders are made, both candidates exist and the choice itself is tested. The command
  // substitution and unterminated cases make only "a", so taking the line after all would give /a
  // instead of the home folder.
  struct testcase {
    const char* name;
    const char* userdirs;              // contents of user-dirs.dirs; nullptr: no such file
    std::vector<const char*> folders;  // made below the home folder
    const char* want;                  // below the home folder; "" is the home folder itself
  } cases[] = {
      {"named desktop",
       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
       {"Schreibtisch", "Desktop"},
       "/Schreibtisch"},
      {"absolute path", "XDG_DESKTOP_DIR=\"@/elsewhere\"\n", {"elsewhere"}, "/elsewhere"},
      {"quotes and escapes",
       "# comment\n  XDG_DESKTOP_DIR=\"$HOME/my \\\"desk\\\"\"\n",
       {"my \"desk\""},
       "/my \"desk\""},
      {"last line wins", "XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n", {"a", "b"}, "/b"},
      {"named folder missing", "XDG_DESKTOP_DIR=\"$HOME/Gone\"\n", {"Desktop"}, "/Desktop"},
      {"another variable", "XDG_DESKTOP_DIR=\"$HOMEX/a\"\n", {"a", "Desktop"}, "/Desktop"},
      {"command substitution is not run", "XDG_DESKTOP_DIR=\"$(echo $HOME)/a\"\n", {"a"}, ""},
      {"unterminated", "XDG_DESKTOP_DIR=\"$HOME/a\n", {"a"}, ""},
      {"no file, Desktop", nullptr, {"Desktop"}, "/Desktop"},
      {"no file, no Desktop", nullptr, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testfolder dir;
    const std::string home = dir / "home";
    envsetting h("HOME", home);
    // Unset, so that the lookup falls back to $HOME/.config, where the file is written below.
    envsetting cfg("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directories(home + "/.config");
    for (const char* f : c.folders) std::filesystem::create_directories(home + "/" + f);
    if (c.userdirs) {
      std::string text = c.userdirs;
      // Home differs from case to case, so a literal cannot hold an absolute path: "@/elsewhere"
      // becomes home + "/elsewhere". Only the first @ is replaced.
      if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, home);
      writefile(home + "/.config/user-dirs.dirs", text);
    }
    EXPECT_EQ(platform::desktopfolder(), home + c.want);
  }
}

TEST(configfolder, xdgelsehome) {
  envsetting h("HOME", "/home/someone");
  {
    envsetting cfg("XDG_CONFIG_HOME", "/etc/cfg");
    envsetting cache("XDG_CACHE_HOME", "/var/cache/me");
    EXPECT_EQ(platform::configfolder(), "/etc/cfg");
    EXPECT_EQ(platform::cachefolder(), "/var/cache/me");
  }
  // A relative or empty value counts as unset, so both folders fall back to their places below
  // HOME.
  envsetting cfg("XDG_CONFIG_HOME", "not/absolute");
  envsetting cache("XDG_CACHE_HOME", "");
  EXPECT_EQ(platform::configfolder(), "/home/someone/.config");
  EXPECT_EQ(platform::cachefolder(), "/home/someone/.cache");
}

}  // namespace
