#pragma once
// A file written piece by piece and put in place in one step at the end: a recording too
// long to hold in memory, whose name may be chosen only after it ends. Until it is placed it
// is a hidden temporary file; one that is never placed is removed. atomicwrite is this in
// one go. Interface thread (or a tool's only thread); one owner.
#include <cstdint>
#include <span>
#include <string>

#include "platform/files.h"

namespace platform {

class spoolfile {
 public:
  spoolfile() = default;
  ~spoolfile();  // removes a file that was not placed
  spoolfile(const spoolfile&) = delete;
  spoolfile& operator=(const spoolfile&) = delete;

  // Starts an empty hidden file in `folder`, its name made from `name`; the file held
  // before is removed.
  writeresult create(const std::string& folder, const std::string& name);
  bool isopen() const { return fd_ >= 0; }
  std::uint64_t size() const { return size_; }  // bytes written

  // Appends bytes. After a failure the file is of no more use: every later call fails the
  // same way, and only discard or another create helps.
  writeresult append(std::span<const std::uint8_t> bytes);
  // Rewrites bytes already written, from `offset` on (a header whose lengths are known only
  // at the end); nothing past size() is touched.
  writeresult overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes);
  // Reads back up to `into.size()` bytes from `offset` (an encoder that rereads what it
  // wrote); returns how many, 0 past the end or on failure.
  std::size_t readat(std::uint64_t offset, std::span<std::uint8_t> into) const;

  // Puts the file at `path`, replacing whatever file is there in one step, as atomicwrite
  // does: flushed to disk, then renamed there when `path` is on the same file system, else
  // copied into a temporary file beside `path` which is then renamed. Afterwards this holds
  // nothing. On failure the file at `path` is as it was and this one is kept, so another
  // path may be tried.
  writeresult placeat(const std::string& path);
  void discard();  // removes the file; nothing when none is held

  const std::string& temppath() const { return path_; }  // where it is while unplaced

 private:
  writeresult fail(int err);

  int fd_ = -1;
  std::string path_;
  std::uint64_t size_ = 0;
  writeresult broken_;  // the failure that made the file useless, if any
  int ticket_ = -1;     // watchtempfile's, while the file is unplaced
};

}  // namespace platform
