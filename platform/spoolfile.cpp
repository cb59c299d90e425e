#include "platform/spoolfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/fileio.h"
#include "platform/tempfiles.h"

namespace platform {

using namespace fileio;

namespace {

constexpr std::size_t copypiece = std::size_t(1) << 20;  // bytes per read when copying across disks

// Copies the first `size` bytes of `from` to the end of `to`.
writeresult copyinto(int from, std::uint64_t size, spoolfile& to) {
  std::vector<std::uint8_t> piece(std::min<std::uint64_t>(copypiece, std::max<std::uint64_t>(size, 1)));
  std::uint64_t at = 0;
  while (at < size) {
    const std::size_t want = std::size_t(std::min<std::uint64_t>(piece.size(), size - at));
    const ssize_t n = ::pread(from, piece.data(), want, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return writefailure(n < 0 ? fromerrno(errno) : fileerror::ioerror);
    if (writeresult w = to.append({piece.data(), std::size_t(n)}); !w.ok()) return w;
    at += std::uint64_t(n);
  }
  return {};
}

}  // namespace

spoolfile::~spoolfile() { discard(); }

void spoolfile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(path_.c_str());
  forgettempfile(std::exchange(ticket_, -1));
  fd_ = -1;
  path_.clear();
  size_ = 0;
  broken_ = {};
}

writeresult spoolfile::fail(int err) {
  broken_ = writefailure(fromerrno(err));
  return broken_;
}

writeresult spoolfile::create(const std::string& folder, const std::string& name) {
  discard();
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string temp = tempname(folder.empty() ? "." : folder, name, attempt);
    // Watched before it exists, so a signal that comes between the two cannot miss it.
    const int ticket = watchtempfile(temp);
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      fd_ = fd;
      path_ = temp;
      ticket_ = ticket;
      return {};
    }
    const int err = errno;
    forgettempfile(ticket);
    if (err != EEXIST) return writefailure(fromerrno(err));
  }
  return writefailure(fileerror::ioerror);
}

writeresult spoolfile::append(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return writefailure(fileerror::ioerror);
  if (!broken_.ok()) return broken_;
  int err = 0;
  if (!writeall(fd_, bytes.data(), bytes.size(), err, std::int64_t(size_))) return fail(err);
  size_ += bytes.size();
  return {};
}

writeresult spoolfile::overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  if (fd_ < 0 || offset > size_ || bytes.size() > size_ - offset) return writefailure(fileerror::ioerror);
  if (!broken_.ok()) return broken_;
  int err = 0;
  if (!writeall(fd_, bytes.data(), bytes.size(), err, std::int64_t(offset))) return fail(err);
  return {};
}

std::size_t spoolfile::readat(std::uint64_t offset, std::span<std::uint8_t> into) const {
  if (fd_ < 0 || offset >= size_) return 0;
  const std::size_t want = std::size_t(std::min<std::uint64_t>(into.size(), size_ - offset));
  std::size_t got = 0;
  while (got < want) {
    const ssize_t n = ::pread(fd_, into.data() + got, want - got, off_t(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  return got;
}

writeresult spoolfile::placeat(const std::string& path) {
  const target t = findtarget(path);
  if (!t.refusal.ok()) return t.refusal;
  if (fd_ < 0) return writefailure(fileerror::ioerror);
  if (!broken_.ok()) return broken_;

  // An old file keeps its permission bits; a new one has 0666 less the umask from its
  // creation. A failed chmod (an old file owned by someone else) is not fatal.
  if (t.haveold) (void)::fchmod(fd_, mode_t(t.mode));
  int err = 0;
  if (!syncfile(fd_, err)) return writefailure(fromerrno(err));
  if (::rename(path_.c_str(), t.path.c_str()) != 0) {
    if (errno != EXDEV) return writefailure(fromerrno(errno));
    // Another disk: a copy beside the target takes the rename instead.
    spoolfile beside;
    if (writeresult w = beside.create(folderof(t.path), nameof(t.path)); !w.ok()) return w;
    if (writeresult w = copyinto(fd_, size_, beside); !w.ok()) return w;
    if (writeresult w = beside.placeat(t.path); !w.ok()) return w;
    ::unlink(path_.c_str());
  }
  forgettempfile(std::exchange(ticket_, -1));
  // close can report a delayed write error, but the data was synced and is in place.
  ::close(fd_);
  fd_ = -1;
  path_.clear();
  size_ = 0;
  // Make the rename itself durable; a failure here cannot undo the write, so it is ignored.
  fdguard dir{::open(folderof(t.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return {};
}

}  // namespace platform
