#pragma once
// Runs zavolirrum-cli as a child process for the benchmarks that measure a whole run:
// the program lies next to the benchmark program, or where ZL_CLI names it (to measure
// another build against this one). Standard output goes to /dev/null.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace benchchild {

inline std::string clipath() {
  if (const char* other = std::getenv("ZL_CLI"); other != nullptr && *other != '\0') return other;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zavolirrum-cli").string();
}

// The program's path and `args`, with the argument vector that points into them.
struct commandline {
  std::vector<std::string> words;
  std::vector<char*> argv;
  explicit commandline(const std::vector<std::string>& args) : words{clipath()} {
    words.insert(words.end(), args.begin(), args.end());
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
  }
  commandline(const commandline&) = delete;
  commandline& operator=(const commandline&) = delete;
};

// The kernel's account of one run of zavolirrum-cli with `args`; nothing when it could not
// start or did not exit with status 0.
inline std::optional<rusage> runcli(const std::vector<std::string>& args) {
  commandline line(args);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, line.argv[0], &quiet, nullptr, line.argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) return std::nullopt;
  int status = 0;
  rusage use{};
  if (::wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return use;
}

// The largest resident size of one run of zavolirrum-cli with `args`, in KB; nothing when it
// could not start or did not exit with status 0. The kernel's maximum RSS of a child also
// holds the largest size of the process it was started from (a spawned child replaces a
// view of its parent's memory), so a benchmark that had grown to 100 MB making its inputs
// would read 100 MB for every run. The child's own peak (VmHWM) is read instead while it
// is held at its exit, traced; where tracing is refused the kernel's figure is taken.
inline std::optional<long> peakcli(const std::vector<std::string>& args) {
  commandline line(args);
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {  // only calls that are safe between fork and exec
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 1);
    ::execv(line.argv[0], line.argv.data());
    ::_exit(127);
  }
  const auto ownpeak = [pid]() -> long {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
  };
  long peak = -1;
  int status = 0;
  rusage use{};
  bool traced = false;
  for (;;) {
    if (::wait4(pid, &status, 0, &use) != pid) return std::nullopt;
    if (!WIFSTOPPED(status)) break;
    int pass = 0;   // the signal handed on to the child
    if (!traced) {  // the stop after the exec
      traced = true;
      ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = ownpeak();
    } else {
      pass = WSTOPSIG(status);
    }
    ::ptrace(PTRACE_CONT, pid, nullptr, pass);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return peak >= 0 ? peak : use.ru_maxrss;
}

}  // namespace benchchild
