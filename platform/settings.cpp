/*
 * Keeps settings as an ordered list of key and value pairs, parsed from key=value lines and
 * written back whole. Entries with an empty key carry lines that are no valid setting, so that
 * they survive a rewrite. A set raises changed_ only when the cleaned value differs, and flush
 * lowers it only on success. A file with unreadable contents is moved aside at load; when that
 * fails, flush refuses to write over it.
 */
#include "platform/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

constexpr std::size_t maxline = 1024;  // bytes per stored line, key and '=' included
constexpr std::size_t maxkey = 64;
constexpr std::size_t maxfile = 64 * 1024;  // a settings file is a few hundred bytes; larger is junk

bool isspace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isspace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isspace(s.back())) s.remove_suffix(1);
  return s;
}

// The value as stored: control characters become spaces, and it is cut so that the
// whole "key=value" line fits maxline (a longer line would be skipped when read back).
std::string cleanvalue(std::string_view key, std::string_view v) {
  // The subtraction cannot wrap, since set lets through only keys of at most 64 bytes. A 6-byte
  // key leaves 1024 - 6 - 1 = 1017 bytes for the value.
  std::string out(v.substr(0, maxline - key.size() - 1));
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
  return out;
}

// The first entry with the key is changed in place, so a repeated key keeps its first position and
// its last value: a=1, b=2, a=3 is stored as a=3, b=2.
void put(settingslist& list, std::string_view key, std::string value) {
  for (auto& [k, v] : list) {
    if (k.empty()) continue;  // a line kept as it stands
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  list.emplace_back(std::string(key), std::move(value));
}

// Makes each missing folder of path with mode 0700; true when it exists afterwards.
bool makefolders(const std::string& path) {
  // Starts at 1 to pass over a leading slash: /a/b makes /a, then /a/b. EEXIST also comes for a
  // plain file, hence the isfolder check at the end.
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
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

bool readablesettings(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f) return false;
  }
  return true;
}

settingslist parsesettings(std::string_view text) {
  settingslist list;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view() : trim(line.substr(0, eq));
    // Blank lines, lines without an equals sign and those over maxline go under the empty key,
    // which no valid setting can have.
    if (line.size() > maxline || !readablesettings(line) || !validsettingkey(key)) {
      list.emplace_back(std::string(), std::string(line));  // kept as it stands
      continue;
    }
    put(list, key, std::string(trim(line.substr(eq + 1))));
  }
  return list;
}

std::string formatsettings(const settingslist& entries) {
  std::string text;
  for (const auto& [k, v] : entries) text += k.empty() ? v + "\n" : k + "=" + v + "\n";
  return text;
}

std::optional<int> getint(const settingsstore& s, std::string_view key) {
  const auto text = s.get(key);
  if (!text) return std::nullopt;
  std::string_view t = trim(*text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be one number in the range of int: 12x stops early and 3000000000
  // overflows, and both give nothing.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

// A number outside lo..hi gives the fallback and is not clamped: 500 with 0..100 and fallback 80
// gives 80.
int getint(const settingsstore& s, std::string_view key, int fallback, int lo, int hi) {
  const auto v = getint(s, key);
  return (v && *v >= lo && *v <= hi) ? *v : fallback;
}

void setint(settingsstore& s, std::string_view key, int value) { s.set(key, std::to_string(value)); }

std::optional<std::string> listsettings::get(std::string_view key) const {
  // This also keeps an empty key from matching the lines kept as they stand.
  if (!validsettingkey(key)) return std::nullopt;
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  return std::nullopt;
}

void listsettings::set(std::string_view key, std::string_view value) {
  if (!validsettingkey(key)) return;
  std::string v = cleanvalue(key, trim(value));
  // Compared after cleaning, so setting a value that is stored the same does not mark the list as
  // changed.
  if (const auto old = get(key); old && *old == v) return;
  put(entries_, key, std::move(v));
  changed_ = true;
}

filesettings::filesettings(std::string path) : path_(std::move(path)) {
  const readresult r = readwholefile(path_, maxfile);
  const std::string_view text(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  if (r.ok() && readablesettings(text)) {
    entries_ = parsesettings(text);
    return;
  }
  if (r.error == fileerror::notfound) return;  // a first run
  if (r.error == fileerror::isfolder) {
    loadproblem_ = r.message;  // nothing to move; the flush reports it
    return;
  }
  loadproblem_ = r.ok() ? std::string("NOT A TEXT FILE") : r.message;
  moveaside();
}

void filesettings::moveaside() {
  const std::string bad = path_ + ".bad";
  const std::string name = bad.substr(bad.rfind('/') + 1);
  // On success an earlier .bad file is replaced, so only the latest one is kept.
  if (std::rename(path_.c_str(), bad.c_str()) == 0) {
    loadmessage_ = "SETTINGS UNREADABLE, MOVED TO " + name;
  } else {
    // It stays where it is: the next flush would replace it, so none is allowed.
    loadmessage_ = "SETTINGS UNREADABLE AND NOT MOVED: " + std::string(std::strerror(errno));
    keepfile_ = true;
  }
}

std::string filesettings::defaultpath() { return configfolder() + "/zavolirrum/zavolirrum_settings"; }

std::string filesettings::flush() {
  if (!changed_) return {};
  if (keepfile_) return "CANNOT SAVE SETTINGS: THE OLD FILE COULD NOT BE MOVED ASIDE";
  const auto slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makefolders(path_.substr(0, slash)))
    return "CANNOT SAVE SETTINGS: NO CONFIG FOLDER";
  const writeresult w = atomicwrite(path_, formatsettings(entries_));
  // Swaps the prefix of the message: CANNOT WRITE FILE: DISK FULL becomes CANNOT SAVE SETTINGS:
  // DISK FULL.
  if (!w.ok()) return "CANNOT SAVE SETTINGS: " + w.message.substr(w.message.find(": ") + 2);
  changed_ = false;
  return {};
}

// Counts each call, even with nothing changed. A non-empty failure_ is returned as the error and
// leaves changed_ as it was, just as a failed save to a file does.
std::string memorysettings::flush() {
  ++flushes_;
  if (!failure_.empty()) return failure_;
  changed_ = false;
  return {};
}

}  // namespace platform
