#pragma once
// The small pieces that reading and writing files share inside platform/ (files.cpp,
// spoolfile.cpp). Not for use above this layer: it speaks in descriptors and errno.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/files.h"

namespace platform::fileio {

fileerror fromerrno(int e);
writeresult writefailure(fileerror e);

// Closes a descriptor when the scope ends, unless it was released.
struct fdguard {
  int fd = -1;
  fdguard() = default;
  explicit fdguard(int f) : fd(f) {}
  fdguard(const fdguard&) = delete;
  fdguard& operator=(const fdguard&) = delete;
  ~fdguard();
  int release() { return std::exchange(fd, -1); }
};

std::string folderof(const std::string& path);  // "." for a bare name, "/" for a top-level one
std::string nameof(const std::string& path);

// A name in `folder` no other writer will pick: the base name, our process id, a counter
// and the clock. Hidden, so a half-written file never shows in a dialog.
std::string tempname(const std::string& folder, const std::string& base, int attempt);

// Writes all of data at the descriptor's position (or at `offset` when it is not negative);
// false with err set on failure. A write that takes nothing counts as a full disk.
bool writeall(int fd, const std::uint8_t* data, std::size_t size, int& err, std::int64_t offset = -1);

// fsync that accepts a file system without it; false with err set on a real failure.
bool syncfile(int fd, int& err);

// Where a write to `path` really goes and what must be kept of the file there.
struct target {
  std::string path;      // path, or what a symbolic link at path points to
  bool haveold = false;  // a regular file is there now
  unsigned mode = 0;     // its permission bits
  writeresult refusal;   // not ok: path names a folder, a device, nothing writable, or a file
                         // the user may not write (root included: no write bit at all)
};
target findtarget(const std::string& path);

}  // namespace platform::fileio
