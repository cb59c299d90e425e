#pragma once
// The arguments of a conversion command: one input file and "-o OUTPUT".
#include <cstdio>
#include <span>
#include <string>

namespace clicommand {

// Fills in and out from `args`; on a missing or unexpected argument prints the
// usage text and gives false, with the exit status 2 for the command.
inline bool inoutargs(std::span<const std::string> args, const char* name, const char* usage, std::string& in,
                      std::string& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && out.empty()) {
      out = args[++i];
    } else if (in.empty() && !args[i].starts_with("-")) {
      in = args[i];
    } else {
      std::fprintf(stderr, "zavolirrum-cli %s: unexpected argument '%s'\n%s\n", name, args[i].c_str(), usage);
      return false;
    }
  }
  if (in.empty() || out.empty()) {
    std::fprintf(stderr, "%s\n", usage);
    return false;
  }
  return true;
}

}  // namespace clicommand
