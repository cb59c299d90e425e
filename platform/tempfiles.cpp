/*
 * Keeps temporary files from outliving the program. watchtempfile enters a path in a fixed table,
 * which the SIGINT and SIGTERM handler walks to unlink the files, and records it in a journal note
 * named after the process id. forgettempfile gives up both once the file needs no watching. For
 * runs that ended without that, removestaletemps goes through the notes and the given folders and
 * unlinks temporary files whose process is gone.
 */
#include "platform/tempfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <mutex>

#include "platform/fileio.h"
#include "platform/paths.h"

namespace platform {

namespace {

// When all slots are taken, watchtempfile returns -1 and the file goes unwatched.
constexpr int maxwatched = 64;  // files being written at once: a save, an export and its stems

// A slot goes from free to filling to watched, then through filling back to free. Whoever wins the
// exchange to filling has the slot to itself.
enum : int { freeslot = 0, filling = 1, watched = 2 };

// One watched file. The signal handler reads slots in the `watched` state only, so a slot
// being filled or emptied on another thread is never half-read.
struct slot {
  std::atomic<int> state{freeslot};
  std::array<char, PATH_MAX> path{};  // the temporary file
  std::array<char, PATH_MAX> note{};  // its journal note; empty without a journal
};

std::array<slot, maxwatched>& slots() {
  static std::array<slot, maxwatched> s;
  return s;
}

std::mutex journalguard;  // the journal folder and the note counter
std::string journalfolder;
unsigned long notecounter = 0;

// The closing zero must fit too; otherwise the result is false and `to` is unchanged.
bool copyinto(std::array<char, PATH_MAX>& to, const std::string& from) {
  if (from.size() >= to.size()) return false;
  std::memcpy(to.data(), from.c_str(), from.size() + 1);
  return true;
}

// Writes the note for `path` and returns where; empty when there is no journal or it failed.
std::string writenote(const std::string& path) {
  std::string note;
  {
    // The lock covers only the choice of name, not the disk write. Process 4321 names its first
    // notes "4321-0" and "4321-1".
    const std::lock_guard<std::mutex> hold(journalguard);
    if (journalfolder.empty()) return {};
    note = journalfolder + "/" + std::to_string(::getpid()) + "-" + std::to_string(notecounter++);
  }
  const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return {};
  int err = 0;
  const bool good =
      fileio::writeall(fd, reinterpret_cast<const std::uint8_t*>(path.data()), path.size(), err);
  ::close(fd);
  // A partly written note would hold a wrong path, so it is removed.
  if (!good) {
    ::unlink(note.c_str());
    return {};
  }
  return note;
}

void onsignal(int sig) {
  // Async-signal-safe only: unlink, sigaction, raise.
  for (slot& s : slots()) {
    // Pairs with the release store in watchtempfile: a slot seen as watched has its path and note
    // complete.
    if (s.state.load(std::memory_order_acquire) != watched) continue;
    ::unlink(s.path.data());
    if (s.note[0] != '\0') ::unlink(s.note.data());
  }
  // With the default action back, raising the signal again ends the process by that signal, which
  // is what its parent then sees.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);
}

// Strips a run of digits and then `end` from s; '\0' asks that the digits reach the end.
// "4321-7-99-0" with '-' leaves "7-99-0". On false s is unchanged.
bool digitsthen(std::string_view& s, char end) {
  std::size_t n = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
  if (n == 0) return false;
  if (end != '\0') {
    if (n >= s.size() || s[n] != end) return false;
    ++n;
  } else if (n != s.size()) {
    return false;
  }
  s.remove_prefix(n);
  return true;
}

// from_chars accepts a minus sign, and kill treats 0 and negative ids as process groups, so only
// positive ids pass.
bool parsepid(std::string_view digits, long& pid) {
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return r.ec == std::errc{} && pid > 0;
}

// A process of that id exists (ours or another user's).
bool running(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// The name points into readdir's entry and holds only during the call, so `each` must copy what it
// keeps. A folder that cannot be opened yields no names.
template <class Each>
void eachname(const std::string& folder, Each&& each) {
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") each(name);
  }
  ::closedir(d);
}

}  // namespace

bool istempname(std::string_view name, long& pid) {
  // ".BASE.tmpPID-COUNTER-CLOCK-ATTEMPT", as fileio::tempname makes them.
  if (name.size() < 2 || name[0] != '.') return false;
  // The last ".tmp" counts, as the base name may contain one itself: ".a.tmp.wav.tmp4321-7-99-0"
  // gives 4321.
  const std::size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  // Taken before the checks below, which eat `rest` from the front.
  const std::string_view pidpart = rest.substr(0, rest.find('-'));
  if (!digitsthen(rest, '-') || !digitsthen(rest, '-') || !digitsthen(rest, '-') || !digitsthen(rest, '\0'))
    return false;
  return parsepid(pidpart, pid);
}

// Returns the slot's index as a ticket, or -1 when the table is full or the path too long.
// forgettempfile ignores -1, so callers can pass it on unchecked.
int watchtempfile(const std::string& path) {
  for (int i = 0; i < maxwatched; ++i) {
    slot& s = slots()[std::size_t(i)];
    int expected = freeslot;
    if (!s.state.compare_exchange_strong(expected, filling, std::memory_order_acq_rel)) continue;
    if (!copyinto(s.path, path)) {
      s.state.store(freeslot, std::memory_order_release);
      return -1;
    }
    const std::string note = writenote(path);
    s.note[0] = '\0';
    // Without a note the file is still watched for signals.
    if (!note.empty()) copyinto(s.note, note);
    // Only now may the handler use the slot.
    s.state.store(watched, std::memory_order_release);
    return i;
  }
  return -1;
}

void forgettempfile(int ticket) {
  if (ticket < 0 || ticket >= maxwatched) return;
  slot& s = slots()[std::size_t(ticket)];
  int expected = watched;
  // Taking the slot out of watched first keeps the handler away from it, and makes forgetting a
  // freed slot do nothing. The temporary file itself is not touched.
  if (!s.state.compare_exchange_strong(expected, filling, std::memory_order_acq_rel)) return;
  if (s.note[0] != '\0') ::unlink(s.note.data());
  s.state.store(freeslot, std::memory_order_release);
}

void removetempsonsignal() {
  struct sigaction act {};
  act.sa_handler = &onsignal;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_RESTART;
  for (const int sig : {SIGINT, SIGTERM}) {
    // A signal the program was started ignoring (a background job's SIGINT) stays ignored.
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &act, nullptr);
  }
}

void settempjournal(const std::string& folder) {
  if (!folder.empty()) {
    // The folder and its parents, private to the user like the rest of the cache.
    for (std::size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1))
      ::mkdir(folder.substr(0, at).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
  }
  const std::lock_guard<std::mutex> hold(journalguard);
  journalfolder = folder;
}

int removestaletemps(std::span<const std::string> folders) {
  int removed = 0;
  std::string journal;
  {
    // Copied so that the lock is not held during the disk work.
    const std::lock_guard<std::mutex> hold(journalguard);
    journal = journalfolder;
  }
  if (!journal.empty()) {
    eachname(journal, [&](std::string_view name) {
      long pid = 0;
      // Notes of a live process are still in use. An id since taken by another process also counts
      // as live, so its files wait for a later clean-up.
      if (!parsepid(name.substr(0, name.find('-')), pid) || running(pid)) return;
      const std::string note = journal + "/" + std::string(name);
      const readresult r = readwholefile(note, PATH_MAX);
      if (r.ok()) {
        const std::string path(r.bytes.begin(), r.bytes.end());
        long filepid = 0;
        // The note's text alone is not enough: the file must have a temporary name carrying the
        // same process id, so a damaged note cannot remove some other file.
        if (istempname(fileio::nameof(path), filepid) && filepid == pid && ::unlink(path.c_str()) == 0)
          ++removed;
      }
      ::unlink(note.c_str());
    });
  }
  for (const std::string& folder : folders) {
    eachname(folder, [&](std::string_view name) {
      long pid = 0;
      if (!istempname(name, pid) || running(pid)) return;
      if (::unlink((folder + "/" + std::string(name)).c_str()) == 0) ++removed;
    });
  }
  return removed;
}

std::string ourcachefolder() { return cachefolder() + "/zavolirrum"; }

int guardtempfiles(const std::string& folder) {
  // Set first, since removestaletemps reads the journal folder from here.
  settempjournal(folder + "/journal");
  const std::string folders[] = {folder};
  const int removed = removestaletemps(folders);
  removetempsonsignal();
  return removed;
}

}  // namespace platform
