#include "platform/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace platform::fileio {

fileerror fromerrno(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
      return fileerror::notfound;
    case EACCES:
    case EPERM:
      return fileerror::noaccess;
    case EROFS:
      return fileerror::readonly;
    case EISDIR:
      return fileerror::isfolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return fileerror::diskfull;
    default:
      return fileerror::ioerror;
  }
}

writeresult writefailure(fileerror e) { return {e, fileerrortext(e, true)}; }

fdguard::~fdguard() {
  if (fd >= 0) ::close(fd);
}

std::string folderof(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameof(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root folder adds no text of its own, so folder "/" and base "a" give "/.a.tmp..." with one
// slash. The counter keeps two calls of one process apart even when the clock reads the same.
std::string tempname(const std::string& folder, const std::string& base, int attempt) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = base;
  if (name.size() > 200) name.resize(200);  // stay below NAME_MAX with the suffix
  return (folder == "/" ? std::string() : folder) + "/." + name + ".tmp" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1)) + "-" + std::to_string(now & 0xffffff) + "-" +
         std::to_string(attempt);
}

// A short write is normal and only moves the loop on: if 4 of 10 bytes at offset 100 are taken,
// the next round writes 6 at 104. A size of 0 succeeds without a system call.
bool writeall(int fd, const std::uint8_t* data, std::size_t size, int& err, std::int64_t offset) {
  while (size > 0) {
    const ssize_t n = offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, off_t(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {
      err = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    if (offset >= 0) offset += n;
  }
  return true;
}

bool syncfile(int fd, int& err) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno == EINVAL || errno == EROFS) return true;  // a file system without fsync
    err = errno;
    return false;
  }
  return true;
}

namespace {

// Whether the user may change the file itself. The rename that puts a new file in
// place needs only the folder's permission, so without this a write-protected file
// would be replaced; root passes every system check, so for root the bits are read
// here, and a file without any write bit counts as protected for everyone.
fileerror maywrite(const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & 0222) != 0 ? fileerror::none : fileerror::noaccess;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return fileerror::none;
  return fromerrno(errno);
}

}  // namespace

target findtarget(const std::string& path) {
  target t;
  if (path.empty() || path.back() == '/') {
    t.refusal = writefailure(fileerror::isfolder);
    return t;
  }
  t.path = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Replace what the link points to, keeping the link; a dangling link is replaced.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (real) t.path = real.get();
  }
  if (::stat(t.path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      t.refusal = writefailure(fileerror::isfolder);
    } else if (!S_ISREG(st.st_mode)) {
      t.refusal = writefailure(fileerror::notafile);
    } else if (const fileerror e = maywrite(t.path, st); e != fileerror::none) {
      t.refusal = writefailure(e);
    } else {
      t.mode = st.st_mode & 07777;
      t.haveold = true;
    }
  }
  return t;
}

}  // namespace platform::fileio
