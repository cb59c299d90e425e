// zavolirrum-cli: command-line work on songs without a window.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "platform/tempfiles.h"
#include "tools/cli/command.h"

namespace clicommand {

std::vector<command>& all() {
  static std::vector<command> commands;
  return commands;
}

bool wantshelp(std::span<const std::string> args) {
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

bool inputandoutput(std::span<const std::string> args, std::string_view name, std::string_view usage,
                    bool needoutput, std::string& in, std::string& out) {
  const auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s\n%.*s\n", int(name.size()), name.data(), why.c_str(),
                 int(usage.size()), usage.data());
    return false;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return fail("-o needs a file name");
      out = args[++i];
    } else if (in.empty() && !args[i].starts_with("-")) {
      in = args[i];
    } else {
      return fail("unexpected argument '" + args[i] + "'");
    }
  }
  if (in.empty()) return fail("no input file");
  if (needoutput && out.empty()) return fail("no output file (-o)");
  return true;
}

bool loadsong(std::string_view name, const std::string& path, files::songrecord& song) {
  const files::filestatus s = files::readsongfile(path, song);
  if (!s.ok) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s: %s\n", int(name.size()), name.data(), path.c_str(),
                 s.message.c_str());
    return false;
  }
  files::applysong(song);
  return true;
}

bool toint(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

}  // namespace clicommand

namespace {

void printusage(std::FILE* to) {
  std::fprintf(
      to, "usage: zavolirrum-cli <command> [arguments]   (zavolirrum-cli <command> --help)\n\ncommands:\n");
  for (const auto& c : clicommand::all())
    std::fprintf(to, "  %-12.*s %.*s\n", int(c.name.size()), c.name.data(), int(c.summary.size()),
                 c.summary.data());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printusage(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  for (const auto& c : clicommand::all()) {
    if (c.name != args[0]) continue;
    std::span<const std::string> rest(args.data() + 1, args.size() - 1);
    if (clicommand::wantshelp(rest)) {
      std::printf("%.*s\n", int(c.usage.size()), c.usage.data());
      return 0;
    }
    platform::guardtempfiles(platform::ourcachefolder());
    return c.run(rest);
  }
  std::fprintf(stderr, "zavolirrum-cli: unknown command '%s'\n", args[0].c_str());
  printusage(stderr);
  return 2;
}
