/*
 * Keeps settings as an ordered list of key and value texts, and converts that list to and from the
 * lines of the settings file. Both stores share get and set from listsettings and differ in flush:
 * one writes the file through atomicwrite, the other only counts and can be told to fail. changed_
 * links the two halves: set raises it when a value really changes, and a successful flush clears
 * it.
 */
#include "platform/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

constexpr std::size_t maxline = 1024;  // bytes per stored line, key and '=' included
constexpr std::size_t maxkey = 64;
constexpr std::size_t maxfile = 64 * 1024;  // a settings file is a few hundred bytes; larger is junk

bool isspace(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text, which must outlive it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isspace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isspace(s.back())) s.remove_suffix(1);
  return s;
}

// The value as stored: control characters become spaces, and it is cut so that the
// whole "key=value" line fits maxline (a longer line would be skipped when read back).
std::string cleanvalue(std::string_view key, std::string_view v) {
  // The subtraction cannot wrap, because set admits only keys of at most 64 bytes. A key of 10
  // bytes leaves 1024 - 10 - 1 = 1013 bytes for the value.
  std::string out(v.substr(0, maxline - key.size() - 1));
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
  return out;
}

// An existing key is changed where it stands, which keeps both the order and one entry per key.
void put(settingslist& list, std::string_view key, std::string value) {
  for (auto& [k, v] : list) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  list.emplace_back(std::string(key), std::move(value));
}

// Makes each missing folder of path with mode 0700; true when it exists afterwards.
bool makefolders(const std::string& path) {
  // For "/a/b" this makes "/a" and then "/a/b"; starting at 1 skips the leading slash.
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also reported when a plain file has the name, so the loop alone does not prove that
  // the folder is there.
  return isfolder(path);
}

}  // namespace

bool validsettingkey(std::string_view key) {
  if (key.empty() || key.size() > maxkey) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

settingslist parsesettings(std::string_view text) {
  settingslist list;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack its line break: the view above then runs to the end, and the whole
    // rest is removed here so that the loop ends.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // This must come before the control character test, which would otherwise skip every line of a
    // file with CR LF endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > maxline) continue;
    bool control = false;
    for (char c : line) {
      const auto u = static_cast<unsigned char>(c);
      if ((u < 0x20 && c != '\t') || u == 0x7f) control = true;
    }
    if (control) continue;
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, eq));
    if (!validsettingkey(key)) continue;
    put(list, key, std::string(trim(line.substr(eq + 1))));
  }
  return list;
}

std::string formatsettings(const settingslist& entries) {
  std::string text;
  for (const auto& [k, v] : entries) text += k + "=" + v + "\n";
  return text;
}

std::optional<int> getint(const settingsstore& s, std::string_view key) {
  const auto text = s.get(key);
  if (!text) return std::nullopt;
  std::string_view t = trim(*text);
  // from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The number must use up the whole text: "12x" is refused, and so is one too large for an int.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

int getint(const settingsstore& s, std::string_view key, int fallback, int lo, int hi) {
  const auto v = getint(s, key);
  // A value out of range is not moved to the nearest limit: a stored 5 with limits 0 to 1 and
  // fallback 0 gives 0.
  return (v && *v >= lo && *v <= hi) ? *v : fallback;
}

void setint(settingsstore& s, std::string_view key, int value) { s.set(key, std::to_string(value)); }

std::optional<std::string> listsettings::get(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  return std::nullopt;
}

void listsettings::set(std::string_view key, std::string_view value) {
  if (!validsettingkey(key)) return;
  std::string v = cleanvalue(key, trim(value));
  // The comparison uses the cleaned value, so setting the same text again gives flush no new work.
  if (const auto old = get(key); old && *old == v) return;
  put(entries_, key, std::move(v));
  changed_ = true;
}

filesettings::filesettings(std::string path) : path_(std::move(path)) {
  const readresult r = readwholefile(path_, maxfile);
  if (r.ok()) {
    entries_ = parsesettings(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()));
  } else if (r.error != fileerror::notfound) {
    loadproblem_ = r.message;
  }
}

std::string filesettings::defaultpath() { return configfolder() + "/zavolirrum/zavolirrum_settings"; }

std::string filesettings::flush() {
  if (!changed_) return {};
  // A bare name or a file directly under "/" has no folder to make.
  const auto slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makefolders(path_.substr(0, slash)))
    return "CANNOT SAVE SETTINGS: NO CONFIG FOLDER";
  const writeresult w = atomicwrite(path_, formatsettings(entries_));
  // Swaps the prefix: "CANNOT WRITE FILE: DISK FULL" becomes "CANNOT SAVE SETTINGS: DISK FULL".
  // This relies on the ": " that each write error text contains.
  if (!w.ok()) return "CANNOT SAVE SETTINGS: " + w.message.substr(w.message.find(": ") + 2);
  // Reached only after a successful write, so a failed flush is tried again by the next one.
  changed_ = false;
  return {};
}

// Counts calls even when nothing has changed, and keeps changed_ as it was when told to fail.
std::string memorysettings::flush() {
  ++flushes_;
  if (!failure_.empty()) return failure_;
  changed_ = false;
  return {};
}

}  // namespace platform
