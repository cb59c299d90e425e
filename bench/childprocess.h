#pragma once
// Runs zavolirrum-cli as a child process for the benchmarks that measure a whole run:
// the program lies next to the benchmark program, or where ZL_CLI names it (to measure
// another build against this one). Standard output goes to /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace benchchild {

inline std::string clipath() {
  if (const char* other = std::getenv("ZL_CLI"); other != nullptr && *other != '\0') return other;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zavolirrum-cli").string();
}

// The kernel's account of one run of zavolirrum-cli with `args`; nothing when it could not
// start or did not exit with status 0.
inline std::optional<rusage> runcli(const std::vector<std::string>& args) {
  std::vector<std::string> all{clipath()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) return std::nullopt;
  int status = 0;
  rusage use{};
  if (::wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return use;
}

}  // namespace benchchild
