// zavolirrum-cli version: prints the program version.
#include <cstdio>

#include "tools/cli/command.h"

namespace {

int runversion(std::span<const std::string>) {
  std::printf("zavolirrum-cli 0.1.0\n");
  return 0;
}

const clicommand::registrar reg({"version", "print the version", "usage: zavolirrum-cli version",
                                 runversion});

}  // namespace
