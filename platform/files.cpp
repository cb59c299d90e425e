/*
 * Reads whole regular files under a size cap and replaces files through a temporary one, turning
 * each failure into a fileerror with a text for the user. Reading checks the descriptor it has
 * opened, then loops until the file ends. Writing first resolves the target, then creates, fills
 * and places a spoolfile, stopping at the first step that fails.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "platform/fileio.h"
#include "platform/spoolfile.h"

namespace platform {

using namespace fileio;

namespace {

readresult readfailure(fileerror e) {
  readresult r;
  r.error = e;
  r.message = fileerrortext(e, false);
  return r;
}

}  // namespace

std::string fileerrortext(fileerror e, bool writing) {
  const std::string head = writing ? "CANNOT WRITE FILE: " : "CANNOT READ FILE: ";
  switch (e) {
    case fileerror::none:
      return {};
    case fileerror::notfound:
      return writing ? head + "FOLDER NOT FOUND" : "FILE NOT FOUND";
    case fileerror::noaccess:
      return head + "NO PERMISSION";
    case fileerror::readonly:
      return head + "READ-ONLY DISK";
    case fileerror::isfolder:
      return head + "IT IS A FOLDER";
    case fileerror::notafile:
      return head + "NOT A REGULAR FILE";
    case fileerror::toolarge:
      return head + "FILE TOO LARGE";
    case fileerror::diskfull:
      return head + "DISK FULL";
    case fileerror::ioerror:
      return head + (writing ? "WRITE ERROR" : "READ ERROR");
  }
  // Reached only by a value outside the enumeration; with no default in the switch, the compiler
  // can warn when a new fileerror has no text.
  return head + "ERROR";
}

readresult readwholefile(const std::string& path, std::size_t maxbytes) {
  if (path.empty()) return readfailure(fileerror::notfound);
  // Non-blocking so that opening a pipe cannot hang; such files are refused below.
  fdguard f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (f.fd < 0) return readfailure(fromerrno(errno));
  struct stat st {};
  // Asks about the open descriptor, not the path, so the checks hold for the very file that is
  // read even if the path is renamed meanwhile.
  if (::fstat(f.fd, &st) != 0) return readfailure(fromerrno(errno));
  if (S_ISDIR(st.st_mode)) return readfailure(fileerror::isfolder);
  if (!S_ISREG(st.st_mode)) return readfailure(fileerror::notafile);
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxbytes)
    return readfailure(fileerror::toolarge);

  readresult r;
  r.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  std::array<std::uint8_t, 4096> probe{};  // past the size fstat gave: does the file go on?
  for (;;) {
    // Once the buffer is filled, reads go to probe, which finds either the end or growth. A steady
    // 10-byte file takes one more read, which returns 0 and ends the loop; an empty file starts in
    // this state.
    const bool full = got == r.bytes.size();
    if (full && got > maxbytes) return readfailure(fileerror::toolarge);
    std::uint8_t* to = full ? probe.data() : r.bytes.data() + got;
    const ssize_t n = ::read(f.fd, to, full ? probe.size() : r.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return readfailure(fromerrno(errno) == fileerror::isfolder ? fileerror::isfolder : fileerror::ioerror);
    }
    if (n == 0) break;
    // The file grew since fstat: the rest goes on the end.
    if (full) r.bytes.insert(r.bytes.end(), probe.begin(), probe.begin() + n);
    got += static_cast<std::size_t>(n);
  }
  if (got > maxbytes) return readfailure(fileerror::toolarge);
  // If the file shrank after fstat, this cuts off the zero bytes that were never read into.
  r.bytes.resize(got);
  return r;
}

writeresult atomicwrite(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Refused before a temporary file is made, so a folder or a device sees nothing new.
  const target t = findtarget(path);
  if (!t.refusal.ok()) return t.refusal;
  spoolfile f;
  // The temporary file goes into the folder of the resolved target, not of the link: a rename
  // works only within one file system.
  if (writeresult w = f.create(folderof(t.path), nameof(t.path)); !w.ok()) return w;
  if (writeresult w = f.append(bytes); !w.ok()) return w;
  return f.placeat(path);
}

writeresult atomicwrite(const std::string& path, std::string_view text) {
  return atomicwrite(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace platform
