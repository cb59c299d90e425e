#pragma once
// Whole-file reading and the one safe way to replace a file. Every save and export of
// the program writes through atomicwrite, so a failed write never destroys the file
// that was there. Any thread; no shared state.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class fileerror {
  none,
  notfound,  // the file (when reading) or its folder (when writing) does not exist
  noaccess,  // permission denied
  readonly,  // the file system is mounted read-only
  isfolder,  // the path names a folder
  notafile,  // a device, pipe or socket: never read, it may block or never end
  toolarge,  // larger than the caller's limit; refused before reading it
  diskfull,  // no space or quota left, or the file size limit was reached
  ioerror,   // anything else the system reports
};

// An error text fit for the status line, e.g. "CANNOT WRITE FILE: DISK FULL".
// Empty for fileerror::none.
std::string fileerrortext(fileerror e, bool writing);

struct readresult {
  std::vector<std::uint8_t> bytes;  // the whole file when ok()
  fileerror error = fileerror::none;
  std::string message;  // fileerrortext(error, false); empty when ok()
  bool ok() const { return error == fileerror::none; }
};

struct writeresult {
  fileerror error = fileerror::none;
  std::string message;  // fileerrortext(error, true); empty when ok()
  bool ok() const { return error == fileerror::none; }
};

// Reads the whole regular file at path. A file larger than maxbytes is refused from
// its size alone (and, should it grow while being read, after maxbytes + 1 bytes).
readresult readwholefile(const std::string& path, std::size_t maxbytes);

// Replaces the file at path with bytes: writes a temporary file in the same folder,
// flushes and fsyncs it, then renames it over path, so readers see the old contents or
// the new, never a part. On any failure the temporary file is removed and the old file
// is left byte-identical. An existing file keeps its permission bits; a new one gets
// 0666 less the umask. A symbolic link at path stays a link: its target is replaced.
writeresult atomicwrite(const std::string& path, std::span<const std::uint8_t> bytes);
writeresult atomicwrite(const std::string& path, std::string_view text);

}  // namespace platform
