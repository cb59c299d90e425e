#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace platform {

namespace {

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

readresult readfailure(fileerror e) {
  readresult r;
  r.error = e;
  r.message = fileerrortext(e, false);
  return r;
}

writeresult writefailure(fileerror e) { return {e, fileerrortext(e, true)}; }

// Closes a descriptor when the scope ends, unless it was released.
struct fdguard {
  int fd = -1;
  ~fdguard() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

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

// A name no other writer in this folder will pick: the target's name, our process id,
// a counter and the clock. Hidden, so a half-written file never shows in a dialog.
std::string tempname(const std::string& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string base = nameof(path);
  if (base.size() > 200) base.resize(200);  // stay below NAME_MAX with the suffix
  return folderof(path) + "/." + base + ".tmp" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1)) + "-" + std::to_string(now & 0xffffff) + "-" +
         std::to_string(attempt);
}

bool writeall(int fd, const std::uint8_t* data, std::size_t size, int& err) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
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
  }
  return true;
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
  return head + "ERROR";
}

readresult readwholefile(const std::string& path, std::size_t maxbytes) {
  if (path.empty()) return readfailure(fileerror::notfound);
  // Non-blocking so that opening a pipe cannot hang; such files are refused below.
  fdguard f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (f.fd < 0) return readfailure(fromerrno(errno));
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return readfailure(fromerrno(errno));
  if (S_ISDIR(st.st_mode)) return readfailure(fileerror::isfolder);
  if (!S_ISREG(st.st_mode)) return readfailure(fileerror::notafile);
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxbytes)
    return readfailure(fileerror::toolarge);

  readresult r;
  r.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == r.bytes.size()) {
      // The file may have grown since fstat: look for more, up to one byte past the limit.
      if (got > maxbytes) return readfailure(fileerror::toolarge);
      const std::size_t limit = maxbytes < SIZE_MAX ? maxbytes + 1 : SIZE_MAX;
      r.bytes.resize(std::min(limit, got + std::max<std::size_t>(4096, got / 2)));
    }
    const ssize_t n = ::read(f.fd, r.bytes.data() + got, r.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return readfailure(fromerrno(errno) == fileerror::isfolder ? fileerror::isfolder : fileerror::ioerror);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxbytes) return readfailure(fileerror::toolarge);
  r.bytes.resize(got);
  return r;
}

writeresult atomicwrite(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || path.back() == '/') return writefailure(fileerror::isfolder);

  std::string target = path;
  mode_t keepmode = 0;
  bool haveold = false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Replace what the link points to, keeping the link; a dangling link is replaced.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (real) target = real.get();
  }
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return writefailure(fileerror::isfolder);
    if (!S_ISREG(st.st_mode)) return writefailure(fileerror::notafile);
    keepmode = st.st_mode & 07777;
    haveold = true;
  }

  std::string temp;
  fdguard f;
  for (int attempt = 0; attempt < 16 && f.fd < 0; ++attempt) {
    temp = tempname(target, attempt);
    f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (f.fd < 0 && errno != EEXIST) return writefailure(fromerrno(errno));
  }
  if (f.fd < 0) return writefailure(fileerror::ioerror);

  int err = 0;
  bool good = writeall(f.fd, bytes.data(), bytes.size(), err);
  // A failed chmod is not fatal (an old file owned by someone else): the new one keeps the umask bits.
  if (good && haveold) (void)::fchmod(f.fd, keepmode);
  if (good) {
    while (::fsync(f.fd) != 0) {
      if (errno == EINTR) continue;
      if (errno == EINVAL || errno == EROFS) break;  // a file system without fsync
      err = errno;
      good = false;
      break;
    }
  }
  // close can report a delayed write error (network file systems); it counts.
  if (::close(f.release()) != 0 && good && errno != EINTR) {
    err = errno;
    good = false;
  }
  if (good && ::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    good = false;
  }
  if (!good) {
    ::unlink(temp.c_str());
    return writefailure(fromerrno(err));
  }
  // Make the rename itself durable; a failure here cannot undo the write, so it is ignored.
  fdguard dir{::open(folderof(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return {};
}

writeresult atomicwrite(const std::string& path, std::string_view text) {
  return atomicwrite(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace platform
