#pragma once
// Open-with while the program runs: the first instance listens on a Unix socket that
// only its own user can reach; a later start with a song path hands the path over to
// it and ends. Interface thread only (the listener is polled once per logic step).
//
// Start-up with a song path: handovertorunning; delivered means end at once. Otherwise
// (and at a start without a path) listenforhandovers: with a listener, poll it each
// logic step; with otherrunning, run on without one; and open the song itself.
#include <sys/types.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr std::size_t maxhandoverpath = 4096;  // bytes; longer paths are refused

// The display this start runs on, fit for a file name: "wayland-" and $WAYLAND_DISPLAY,
// else $DISPLAY (":0" gives "_0"), else "none".
std::string displayname();

// Where the program's socket lives, one per display, so that a song is handed only to
// the copy on the same screen: <$XDG_RUNTIME_DIR>/zavolirrum-<display>.sock when that
// folder is the user's own and closed to others, else
// /tmp/zavolirrum-<uid>/instance-<display>.sock, in a folder made with mode 0700. Empty,
// with error set, when neither is usable (the /tmp folder exists but belongs to someone
// else, or is a link).
struct socketplace {
  std::string path;
  std::string error;
};
socketplace instancesocketpath();

// Where handed-over paths come from, so that the program can be tested without sockets.
class handoversource {
 public:
  virtual ~handoversource() = default;
  // The next song path handed over, or nothing; never blocks.
  virtual std::optional<std::string> poll() = 0;
};

struct listenresult;
// Becomes the listening instance at socketpath unless another one runs.
listenresult listenforhandovers(const std::string& socketpath);

// The first instance's end. Holds an exclusive lock on <socket>.lock for its whole life:
// whoever holds it is the one running instance, so a socket file left by a crashed run
// is known to be stale and replaced.
class instancelistener : public handoversource {
 public:
  ~instancelistener() override;  // closes, and removes the socket file if it is still ours
  instancelistener(const instancelistener&) = delete;
  instancelistener& operator=(const instancelistener&) = delete;

  // Accepts and reads waiting connections, never waiting on one. Peers of another user,
  // messages that are not one absolute path of at most maxhandoverpath bytes, and
  // connections that stay incomplete for two seconds are dropped; when 16 are open, the
  // one silent longest makes room for a new one. Paths arriving together come one per poll.
  std::optional<std::string> poll() override;
  const std::string& socketpath() const { return path_; }

 private:
  friend listenresult listenforhandovers(const std::string& socketpath);
  instancelistener() = default;
  struct connection {
    int fd;
    std::string data;
    std::chrono::steady_clock::time_point since;
  };
  void accepting();
  bool reading(connection& c);  // false when the connection is done
  int listenfd_ = -1;
  int lockfd_ = -1;
  std::string path_;
  dev_t device_ = 0;  // of the socket file we made, to recognise it at the end
  ino_t inode_ = 0;
  std::vector<connection> connections_;
  std::deque<std::string> received_;
};

struct listenresult {
  std::unique_ptr<instancelistener> listener;  // set when this is the first instance
  bool otherrunning = false;                   // another instance is listening already
  std::string error;                           // why neither (a log text)
};

enum class handoveroutcome {
  delivered,  // the running instance took the path
  norunning,  // nobody listens: this start should open the song itself
  failed,     // someone listens but did not confirm in time, or the path is unusable
};

struct handoverresult {
  handoveroutcome outcome = handoveroutcome::norunning;
  std::string error;
};

// The second start's end: sends songpath, resolved as the kernel would open it here
// (absolute, links and ".." followed), to the instance at socketpath and waits up to
// timeout for its confirmation. Only a listener of the same user is told anything.
handoverresult handovertorunning(const std::string& socketpath, const std::string& songpath,
                                 std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// The test source: hands out queued paths, one per poll.
class scriptedhandovers : public handoversource {
 public:
  void push(std::string path) { paths_.push_back(std::move(path)); }
  std::optional<std::string> poll() override;

 private:
  std::deque<std::string> paths_;
};

}  // namespace platform
