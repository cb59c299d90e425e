/*
 * Passes a song path from a later start to the running one over a Unix stream socket, with a file
 * lock deciding which start is the running one. instancesocketpath gives the place,
 * listenforhandovers takes the lock before it touches the socket file, and poll then drives the
 * data: accepting fills connections_, reading collects each message until its sender closes, and
 * finished paths queue in received_. handovertorunning is the other end, which sends the magic
 * line and the path, then waits for the single byte '1'. Both ends compare the peer's user id
 * before a path travels.
 */
#include "platform/singleinstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace platform {

namespace {

// Every hand-over starts with this line, then the path, then the sender closes its side.
constexpr std::string_view magic = "ZAVOLIRRUM-OPEN 1\n";
// Counted from the accept and not renewed by later bytes, so a sender that trickles its message
// runs out of time too.
constexpr auto stalltime = std::chrono::seconds(2);
// Connections read at once; past that the one silent longest is closed to make room, so
// idle connections can never keep a hand-over out.
constexpr std::size_t maxconnections = 16;

// lstat does not follow links, so a link to a good folder is refused as well. The mask covers all
// group and other bits: 0700 passes, 0750 leaves 050 and fails.
bool privatefolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

// The path must leave room for its closing zero, which the memset supplies: with Linux's 108-byte
// sun_path, 107 bytes fit and 108 are refused.
bool fillsockaddr(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return true;
}

// The kernel supplies these credentials, so nothing the peer sends can change them. A failed query
// counts as another user.
bool sameuser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
         cred.uid == ::geteuid();
}

// The path of one message, or empty when the message is not a valid hand-over.
std::string pathof(std::string_view message) {
  // Called once the stream has ended, so no length field is needed: all that follows the magic
  // line is the path, line breaks included.
  if (!message.starts_with(magic)) return {};
  message.remove_prefix(magic.size());
  if (message.empty() || message.size() > maxhandoverpath || message.front() != '/') return {};
  // A NUL would cut the path short in any C file call.
  if (message.find('\0') != std::string_view::npos) return {};
  return std::string(message);
}

// Reads errno, so it has to run before any clean-up call that could overwrite it.
std::string errtext(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::string displayname() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x11 = std::getenv("DISPLAY");
  // A variable that is set but empty counts as missing. WAYLAND_DISPLAY=wayland-0 gives
  // "wayland-wayland-0".
  std::string d = wayland && *wayland ? std::string("wayland-") + wayland : x11 && *x11 ? x11 : "none";
  // Bounds the socket path: with a ten-digit user id the /tmp form comes to at most 81 bytes.
  if (d.size() > 40) d.resize(40);
  // Replacing '/' matters most, since it would turn the name into a path through other folders.
  for (char& c : d)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      c = '_';
  return d;
}

socketplace instancesocketpath() {
  const std::string display = displayname();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A relative folder is not accepted: starts from different working folders would look for
  // different sockets.
  if (runtime != nullptr && runtime[0] == '/' && privatefolder(runtime)) {
    std::string path = std::string(runtime) + "/zavolirrum-" + display + ".sock";
    // Only tests the length; a runtime folder too long for a socket address falls through to /tmp.
    sockaddr_un probe{};
    if (fillsockaddr(path, probe)) return {path, {}};
  }
  const std::string folder = "/tmp/zavolirrum-" + std::to_string(::geteuid());
  // EEXIST is the usual case after the first run; the checks below decide whether that folder can
  // be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {{}, errtext("cannot make " + folder)};
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    return {{}, folder + " is not a folder of this user"};
  // Ours, but opened up (by hand?): close it again before a socket goes in.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
    return {{}, errtext("cannot close up the folder")};
  return {folder + "/instance-" + display + ".sock", {}};
}

listenresult listenforhandovers(const std::string& socketpath) {
  listenresult result;
  sockaddr_un addr{};
  if (!fillsockaddr(socketpath, addr)) {
    result.error = "socket path too long or empty";
    return result;
  }
  // From here on an early return lets the destructor close whatever is open. device_ and inode_
  // are still 0 then, so it matches no socket file.
  std::unique_ptr<instancelistener> l(new instancelistener());
  l->path_ = socketpath;

  // A file of its own, because the socket file is removed and made anew by each run while the lock
  // must stay on one lasting file.
  const std::string lockpath = socketpath + ".lock";
  l->lockfd_ = ::open(lockpath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (l->lockfd_ < 0) {
    result.error = errtext("cannot open the instance lock");
    return result;
  }
  // The kernel drops this lock when the descriptor closes, even in a crash, so a lock that is held
  // means a live holder.
  if (::flock(l->lockfd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      result.otherrunning = true;
    else
      result.error = errtext("cannot lock the instance lock");
    return result;
  }
  // We hold the lock, so no other instance runs: a socket file here is a crashed run's.
  struct stat st {};
  if (::lstat(socketpath.c_str(), &st) == 0) {
    // Something other than a socket is left alone, and listening fails instead.
    if (!S_ISSOCK(st.st_mode)) {
      result.error = socketpath + " exists and is no socket";
      return result;
    }
    ::unlink(socketpath.c_str());
  }
  l->listenfd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (l->listenfd_ < 0) {
    result.error = errtext("cannot make a socket");
    return result;
  }
  // bind makes the socket file and fails if the name exists, hence the removal above.
  if (::bind(l->listenfd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    result.error = errtext("cannot bind the instance socket");
    return result;
  }
  // The folder is closed to others already; the socket's own bits say the same.
  if (::chmod(socketpath.c_str(), 0600) != 0 || ::lstat(socketpath.c_str(), &st) != 0 ||
      ::listen(l->listenfd_, 8) != 0) {
    // The text is built before the unlink, which may change errno.
    result.error = errtext("cannot listen on the instance socket");
    ::unlink(socketpath.c_str());
    return result;
  }
  // st was refilled by the lstat after bind, so it describes the new socket file.
  l->device_ = st.st_dev;
  l->inode_ = st.st_ino;
  result.listener = std::move(l);
  return result;
}

// The lock is released last, so no new instance can put its socket here while the old file is
// compared and removed.
instancelistener::~instancelistener() {
  for (auto& c : connections_) ::close(c.fd);
  if (listenfd_ >= 0) {
    ::close(listenfd_);
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
      ::unlink(path_.c_str());
  }
  if (lockfd_ >= 0) ::close(lockfd_);  // releases the lock; the empty lock file stays for the next run
}

void instancelistener::accepting() {
  for (;;) {
    const int fd = ::accept4(listenfd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // ECONNABORTED concerns one client that gave up while queued; others may still be waiting.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // EAGAIN: none waiting
    }
    if (!sameuser(fd)) {
      ::close(fd);
      continue;
    }
    // Room is made before the push, so the list stays at 16 or fewer.
    if (connections_.size() >= maxconnections) {
      const auto oldest =
          std::min_element(connections_.begin(), connections_.end(),
                           [](const connection& a, const connection& b) { return a.since < b.since; });
      ::close(oldest->fd);
      connections_.erase(oldest);
    }
    connections_.push_back({fd, {}, std::chrono::steady_clock::now()});
  }
}

// Takes all bytes at hand without waiting. True means the sender may still send more and has time
// left.
bool instancelistener::reading(connection& c) {
  char buffer[1024];
  for (;;) {
    const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      c.data.append(buffer, static_cast<std::size_t>(n));
      // The magic line has 18 bytes, so 4114 in total is the most that passes.
      if (c.data.size() > magic.size() + maxhandoverpath) return false;  // too long: drop unread
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      return std::chrono::steady_clock::now() - c.since < stalltime;
    break;  // the sender has finished (or the connection broke)
  }
  std::string path = pathof(c.data);
  if (path.empty()) return false;
  // Queued before the confirmation goes out, so a sender that hears '1' knows the path is held
  // here.
  received_.push_back(std::move(path));
  const char ack = '1';
  (void)::send(c.fd, &ack, 1, MSG_NOSIGNAL);
  return false;
}

std::optional<std::string> instancelistener::poll() {
  // One look whether anyone knocks, rather than an accept that fails on every step.
  pollfd knock{listenfd_, POLLIN, 0};
  if (::poll(&knock, 1, 0) > 0) accepting();
  // Runs even when nobody knocks, because reading is also where stalled connections expire.
  for (std::size_t i = 0; i < connections_.size();) {
    if (reading(connections_[i])) {
      ++i;
    } else {
      ::close(connections_[i].fd);
      // The next connection moves into place i, so the index stays put.
      connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (received_.empty()) return std::nullopt;
  std::string p = std::move(received_.front());
  received_.pop_front();
  return p;
}

handoverresult handovertorunning(const std::string& socketpath, const std::string& songpath,
                                 std::chrono::milliseconds timeout) {
  std::error_code ec;
  if (songpath.empty()) return {handoveroutcome::failed, "empty song path"};
  // The file the kernel would open here: links and ".." resolved as the file system has
  // them (a name that does not exist yet is kept below its real folder).
  const std::filesystem::path p =
      std::filesystem::weakly_canonical(std::filesystem::absolute(songpath, ec), ec);
  if (ec) return {handoveroutcome::failed, "cannot resolve the song path: " + ec.message()};
  const std::string absolute = p.string();
  if (absolute.size() > maxhandoverpath || absolute.find('\0') != std::string::npos)
    return {handoveroutcome::failed, "song path too long"};

  sockaddr_un addr{};
  // listenforhandovers refuses such a path by the same test, so nobody can be listening there.
  if (!fillsockaddr(socketpath, addr)) return {handoveroutcome::norunning, "socket path too long or empty"};
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {handoveroutcome::failed, errtext("cannot make a socket")};
  struct closer {
    int fd;
    ~closer() { ::close(fd); }
  } guard{fd};
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    // Nobody listens: no file, or a stale one from a crashed run.
    if (errno == ENOENT || errno == ECONNREFUSED) return {handoveroutcome::norunning, {}};
    return {handoveroutcome::failed, errtext("cannot reach the running instance")};
  }
  if (!sameuser(fd)) return {handoveroutcome::failed, "the instance socket belongs to another user"};

  // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500000.
  const timeval tv{static_cast<time_t>(timeout.count() / 1000),
                   static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  const std::string message = std::string(magic) + absolute;
  std::size_t sent = 0;
  while (sent < message.size()) {
    // send may take only part of the message, so the loop goes on from there. Running into the
    // send timeout gives -1 and ends as failed.
    const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {handoveroutcome::failed, "the running instance did not take the path"};
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);

  // Starts after sending, so the confirmation gets the full timeout to itself.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Worked out afresh each round, so interruptions by signals do not lengthen the wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd pfd{fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char ack = 0;
    // 0 means the listener closed without confirming, as it does for a message it refuses.
    const ssize_t n = ::recv(fd, &ack, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 1 && ack == '1') return {handoveroutcome::delivered, {}};
    break;
  }
  return {handoveroutcome::failed, "the running instance did not confirm"};
}

std::optional<std::string> scriptedhandovers::poll() {
  if (paths_.empty()) return std::nullopt;
  std::string p = std::move(paths_.front());
  paths_.pop_front();
  return p;
}

}  // namespace platform
