#include "platform/dialogs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t maxoutput = 64 * 1024;  // far above any path the tool can print

bool executable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The tool's full path from $PATH, or empty. We search ourselves (rather than let
// posix_spawnp) so that the fallback to the second tool is ours to decide.
std::string findtool(std::string_view name) {
  const char* env = std::getenv("PATH");
  std::string_view dirs = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    std::string candidate(dir.empty() ? std::string_view(".") : dir);  // an empty entry is the current folder
    candidate += '/';
    candidate += name;
    if (executable(candidate)) return candidate;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return {};
}

bool endswith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.ends_with(tail);
}

std::string joinpatterns(const filefilter& f) {
  std::string all;
  for (const auto& p : f.patterns) {
    if (!all.empty()) all += ' ';
    all += p;
  }
  return all;
}

std::string withslash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string startpath(const dialogrequest& r) { return withslash(r.folder) + r.proposedname; }

dialogresult failure(std::string text) { return {dialogoutcome::failed, {}, std::move(text)}; }

}  // namespace

filefilter filefilter::parse(std::string description, std::string_view patternlist) {
  filefilter f{std::move(description), {}};
  while (!patternlist.empty()) {
    const auto semi = patternlist.find(';');
    std::string_view p = patternlist.substr(0, semi);
    while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
    while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
    if (!p.empty()) f.patterns.emplace_back(p);
    patternlist.remove_prefix(semi == std::string_view::npos ? patternlist.size() : semi + 1);
  }
  return f;
}

bool dialogs::startopen(std::string title, std::string folder, filefilter filter) {
  return start({dialogkind::open, std::move(title), std::move(folder), {}, std::move(filter)});
}

bool dialogs::startsave(std::string title, std::string folder, std::string proposedname, filefilter filter) {
  return start(
      {dialogkind::save, std::move(title), std::move(folder), std::move(proposedname), std::move(filter)});
}

std::vector<std::string> dialogcommand(const std::string& toolpath, const dialogrequest& r) {
  std::vector<std::string> argv{toolpath};
  const bool save = r.kind == dialogkind::save;
  if (endswith(toolpath, "kdialog")) {
    // kdialog [--title T] --getopenfilename|--getsavefilename START "PATTERNS|DESCRIPTION"
    if (!r.title.empty()) argv.insert(argv.end(), {"--title", r.title});
    argv.emplace_back(save ? "--getsavefilename" : "--getopenfilename");
    argv.push_back(save ? startpath(r) : withslash(r.folder));
    if (!r.filter.patterns.empty()) argv.push_back(joinpatterns(r.filter) + "|" + r.filter.description);
    return argv;
  }
  // zenity: every value is glued to its option with '=', so no value can pass for an option.
  argv.emplace_back("--file-selection");
  if (save) argv.insert(argv.end(), {"--save", "--confirm-overwrite"});
  if (!r.title.empty()) argv.push_back("--title=" + r.title);
  argv.push_back("--filename=" + (save ? startpath(r) : withslash(r.folder)));
  if (!r.filter.patterns.empty()) {
    std::string f = "--file-filter=";
    f += r.filter.description.empty() ? std::string_view("Files") : std::string_view(r.filter.description);
    f += " | ";
    f += joinpatterns(r.filter);
    argv.push_back(std::move(f));
  }
  return argv;
}

tooldialogs::~tooldialogs() {
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (out_ >= 0) ::close(out_);
}

bool tooldialogs::start(const dialogrequest& request) {
  if (open_) return false;
  open_ = true;
  output_.clear();
  overflow_ = false;
  pending_.reset();
  command_.clear();

  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    pending_ = failure("NO DISPLAY FOR THE FILE DIALOG");
    return true;
  }
  std::string tool = findtool("zenity");
  if (tool.empty()) tool = findtool("kdialog");
  if (tool.empty()) {
    pending_ = failure("NO FILE DIALOG: INSTALL ZENITY OR KDIALOG");
    return true;
  }
  dialogrequest r = request;
  if (r.folder.empty()) r.folder = desktopfolder();
  command_ = dialogcommand(tool, r);

  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) {
    pending_ = failure("FILE DIALOG FAILED TO START");
    return true;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
  // The tools print toolkit warnings on standard error; they are no business of ours.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with default signal handling and an empty mask, whatever ours are.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (auto& a : command_) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int err = ::posix_spawn(&pid, command_[0].c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipefd[1]);
  if (err != 0) {
    ::close(pipefd[0]);
    pending_ = failure("FILE DIALOG FAILED TO START");
    return true;
  }
  child_ = pid;
  out_ = pipefd[0];
  ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
  return true;
}

void tooldialogs::finish() {
  open_ = false;
  child_ = -1;
  if (out_ >= 0) ::close(out_);
  out_ = -1;
}

void tooldialogs::drain() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n > 0) {
      if (output_.size() + static_cast<std::size_t>(n) > maxoutput)
        overflow_ = true;
      else
        output_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // EAGAIN: nothing more yet; 0: the child closed its output
  }
}

std::optional<dialogresult> tooldialogs::poll() {
  if (!open_) return std::nullopt;
  if (pending_) {
    auto r = std::move(pending_);
    pending_.reset();
    finish();
    return r;
  }
  // Drain what the child printed, so that it never blocks on a full pipe.
  drain();
  int status = 0;
  const pid_t done = ::waitpid(child_, &status, WNOHANG);
  if (done == 0) return std::nullopt;
  if (done < 0 && errno == EINTR) return std::nullopt;
  if (done == child_) {
    // It has exited: whatever it wrote last is in the pipe now (or held by a child of its own).
    drain();
  }
  finish();
  if (done < 0) return failure("FILE DIALOG FAILED");  // reaped elsewhere (SIGCHLD ignored)
  if (!WIFEXITED(status)) return failure("FILE DIALOG FAILED");
  const int code = WEXITSTATUS(status);
  if (code == 1) return dialogresult{dialogoutcome::cancelled, {}, {}};
  if (code != 0 || overflow_) return failure("FILE DIALOG FAILED");
  // One path and its line end; a name may itself end in spaces, so only the newline goes.
  std::string path = output_;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  if (path.empty()) return dialogresult{dialogoutcome::cancelled, {}, {}};
  if (path.find('\n') != std::string::npos || path.find('\0') != std::string::npos)
    return failure("FILE DIALOG FAILED");
  return dialogresult{dialogoutcome::chosen, std::move(path), {}};
}

bool scripteddialogs::start(const dialogrequest& request) {
  if (open_) return false;
  open_ = true;
  waited_ = 0;
  requests_.push_back(request);
  return true;
}

std::optional<dialogresult> scripteddialogs::poll() {
  ++polls_;
  if (!open_ || answers_.empty()) return std::nullopt;
  if (++waited_ < delay_) return std::nullopt;
  open_ = false;
  dialogresult r = std::move(answers_.front());
  answers_.pop_front();
  return r;
}

}  // namespace platform
