/*
 * Stores recovery copies as files in one folder, picks the one to offer and puts it back into the
 * program. Writing names a copy after song and time, writes it atomically and then prunes the
 * oldest. Offering looks at the newest copy alone and compares it with the answered file and with
 * its origin's modification time. Restoring strips the two header lines, parses the rest as a song
 * and applies it only if that succeeds.
 */
#include "files/recovery.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "files/songreader.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/files.h"

namespace files {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view firstline = "zavolirrum recovery";
constexpr std::string_view originkey = "origin=";
constexpr std::string_view extension = ".recovery";
constexpr std::string_view answeredfile = "answered";

// A file whose time cannot be read counts as the oldest possible, so it sorts first and is pruned
// first.
fs::file_time_type modified(const fs::path& p) {
  std::error_code e;
  const fs::file_time_type t = fs::last_write_time(p, e);
  return e ? fs::file_time_type::min() : t;
}

// Uses localtime_r because the recovery worker thread gets here, and localtime shares one static
// buffer. The result has 15 characters, such as "20261226-001500".
std::string stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first two lines of a copy: false when it does not start as one.
bool readheader(const fs::path& copy, std::string& origin) {
  std::ifstream in(copy, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || line != firstline) return false;
  // The origin is set only when both lines match; an empty one is valid and means the song had no
  // file.
  if (!std::getline(in, line) || !line.starts_with(originkey)) return false;
  origin = line.substr(originkey.size());
  return true;
}

// Without an answered file this returns an empty name, which equals no copy's file name.
std::string answered(const fs::path& folder) {
  std::ifstream in(folder / answeredfile);
  std::string name;
  std::getline(in, name);
  return name;
}

std::string restorefailure(std::string_view why) {
  constexpr std::string_view load = "CANNOT LOAD: ";
  // Swaps the loader's prefix for this one: "CANNOT LOAD: X" becomes "CANNOT RESTORE: X". A
  // message without that prefix is kept whole.
  if (why.starts_with(load)) why.remove_prefix(load.size());
  return "CANNOT RESTORE: " + std::string(why);
}

}  // namespace

fs::path recoveryfolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // An empty path is not absolute, so an empty variable falls through to HOME as an unset one
  // does.
  if (state != nullptr && fs::path(state).is_absolute()) return fs::path(state) / "zavolirrum" / "recovery";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return fs::path(home) / ".local" / "state" / "zavolirrum" / "recovery";
  return {};
}

std::string recoverytext(std::string_view origin, std::string_view songtext) {
  std::string t;
  // The fixed parts take 28 bytes: 19 for the first line, 7 for the origin key and 2 line breaks.
  t.reserve(songtext.size() + origin.size() + 32);
  t.append(firstline).append("\n").append(originkey).append(origin).append("\n").append(songtext);
  return t;
}

std::string writerecovery(const fs::path& folder, std::string_view origin, std::string_view songtext,
                          std::time_t when) {
  if (folder.empty()) return "CANNOT WRITE RECOVERY COPY: NO FOLDER";
  std::error_code e;
  fs::create_directories(folder, e);
  const std::string song = origin.empty() ? "untitled" : fs::path(origin).filename().string();
  const std::string base = song + "-" + stamp(when);
  fs::path target = folder / (base + std::string(extension));
  // A second copy of the same song within one second gets "-2" before the extension, the next
  // "-3", so no earlier copy is overwritten.
  for (int n = 2; fs::exists(target, e); ++n)
    target = folder / (base + "-" + std::to_string(n) + std::string(extension));
  const platform::writeresult w = platform::atomicwrite(target.string(), recoverytext(origin, songtext));
  if (!w.ok()) return w.message;

  std::vector<fs::path> copies = recoverycopies(folder);
  // Runs only after a good write, so a failed one costs no older copy. Adding on the left avoids
  // unsigned wrap-around: 7 copies lose indexes 0 and 1, while 3 copies lose none.
  for (std::size_t i = 0; i + keepcopies < copies.size(); ++i) fs::remove(copies[i], e);
  return {};
}

std::vector<fs::path> recoverycopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  std::error_code e;
  // The error_code forms keep a missing or unreadable folder from throwing; the list then holds
  // what was found so far, perhaps nothing.
  for (fs::directory_iterator it(folder, e), end; !e && it != end; it.increment(e)) {
    if (it->is_regular_file(e) && it->path().extension() == extension) copies.push_back(it->path());
  }
  std::sort(copies.begin(), copies.end(), [](const fs::path& a, const fs::path& b) {
    const auto ta = modified(a), tb = modified(b);
    // Equal times fall back to the name, so the order does not depend on how the directory is
    // listed.
    return ta != tb ? ta < tb : a.filename() < b.filename();
  });
  return copies;
}

std::optional<fs::path> recoverytooffer(const fs::path& folder) {
  const std::vector<fs::path> copies = recoverycopies(folder);
  if (copies.empty()) return std::nullopt;
  const fs::path& newest = copies.back();
  // Older copies are not considered once the newest has been answered for.
  if (answered(folder) == newest.filename().string()) return std::nullopt;
  std::string origin;
  // A damaged copy is offered too: the answer then says why it cannot be restored.
  if (readheader(newest, origin) && !origin.empty()) {
    std::error_code e;
    // Equal times count as saved since. An origin that no longer exists does not hold the offer
    // back.
    if (fs::exists(origin, e) && modified(origin) >= modified(newest)) return std::nullopt;
  }
  return newest;
}

void markanswered(const fs::path& copy) {
  // The file holds a single name, so each answer replaces the one before.
  platform::atomicwrite((copy.parent_path() / answeredfile).string(), copy.filename().string() + "\n");
}

filestatus readrecovery(const fs::path& copy, songrecord& song, std::string& origin) {
  // The extra bytes leave room for the header lines ahead of a song of the largest size.
  const platform::readresult r = platform::readwholefile(copy.string(), maxsongfilebytes + 4096);
  if (!r.ok()) return filestatus::failure(restorefailure(r.message));
  const std::string_view text(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  if (!readheader(copy, origin)) return filestatus::failure("CANNOT RESTORE: NOT A RECOVERY COPY");
  const std::size_t first = text.find('\n');
  // Tests first before adding 1, since npos + 1 would wrap to 0 and search from the start. With an
  // empty origin the breaks are at 19 and 27, and the song begins at 28.
  const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
  if (second == std::string_view::npos) return filestatus::failure("CANNOT RESTORE: NOT A RECOVERY COPY");
  const filestatus s = readsongtext(text.substr(second + 1), song);
  if (!s.ok) return filestatus::failure(restorefailure(s.message));
  return s;
}

filestatus restorerecovery(const fs::path& copy) {
  songrecord song;
  std::string origin;
  filestatus status = readrecovery(copy, song, origin);
  if (status.ok) {
    history::beginreplace("RESTORE SONG");
    applysong(song);
    // Passes the origin, not the copy's path, and false where a load passes true: the song comes
    // back as unsaved changes.
    history::commitreplace(origin, false);
    // The synthesizer starts again with no sequence data, as at start-up, so its step
    // callback restarts; whether the song plays is left as it was.
    control::restartstreaming();
    status = filestatus::success("SONG RESTORED");
  }
  control::showmessage(status.message);
  return status;
}

}  // namespace files
