#pragma once
// Running zavolirrum-cli as a user does, from a test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <span>
#include <string>

namespace clitest {

struct runresult {
  int status = -1;
  std::string out;  // standard output and standard error together
};

inline std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the tool with `args` (already quoted where needed) through the shell.
inline runresult cli(const std::string& args) {
  runresult r;
  const std::string command = quoted(ZL_CLI) + " " + args + " 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int w = ::pclose(p);
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  return r;
}

// A run of the tool and what it must end with: its exit status and a text its output holds.
struct clicase {
  std::string args;
  int status;
  std::string says;
};

inline void expectoutcomes(std::span<const clicase> cases) {
  for (const clicase& c : cases) {
    SCOPED_TRACE(c.args);
    const runresult r = cli(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

}  // namespace clitest
