#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform {

namespace {

std::string envpath(const char* name) {
  const char* v = std::getenv(name);
  return (v != nullptr && v[0] == '/') ? std::string(v) : std::string();
}

// One line of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Desktop". The file is meant to be
// sourced by a shell; we take only the two forms it is documented to hold ("$HOME/..."
// or an absolute path), with \" and \\ escapes, and never run anything.
std::string desktopfromline(std::string_view line, const std::string& home) {
  constexpr std::string_view prefix = "XDG_DESKTOP_DIR=\"";
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (!line.starts_with(prefix)) return {};
  line.remove_prefix(prefix.size());
  std::string value;
  bool closed = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (c == '"') {
      closed = true;
      break;
    } else {
      value += c;
    }
  }
  if (!closed) return {};
  if (value.starts_with("$HOME")) {
    const std::string rest = value.substr(5);
    if (!rest.empty() && rest[0] != '/') return {};  // "$HOMEX" is another variable
    return home + rest;
  }
  return value.starts_with('/') ? value : std::string();
}

}  // namespace

bool isfolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string homefolder() {
  std::string home = envpath("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::geteuid());
      pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/')
    return pw->pw_dir;
  return "/";
}

std::string configfolder() {
  std::string config = envpath("XDG_CONFIG_HOME");
  if (!config.empty()) return config;
  const std::string home = homefolder();
  return (home == "/" ? std::string() : home) + "/.config";
}

std::string cachefolder() {
  std::string cache = envpath("XDG_CACHE_HOME");
  if (!cache.empty()) return cache;
  const std::string home = homefolder();
  return (home == "/" ? std::string() : home) + "/.cache";
}

std::string desktopfolder() {
  const std::string home = homefolder();
  std::ifstream dirs(configfolder() + "/user-dirs.dirs");
  std::string line;
  std::string fromfile;
  // A line longer than any path is junk; getline would still take it whole, so cap it.
  while (dirs && std::getline(dirs, line)) {
    if (line.size() > 8192) continue;
    std::string d = desktopfromline(line, home == "/" ? std::string() : home);
    if (!d.empty()) fromfile = std::move(d);  // the last assignment wins, as in a shell
  }
  if (isfolder(fromfile)) return fromfile;
  const std::string desktop = (home == "/" ? std::string() : home) + "/Desktop";
  if (isfolder(desktop)) return desktop;
  return home;
}

}  // namespace platform
