// zavolirrum-cli version: prints the program version (as --version does).
#include <cstdio>

#include "tools/cli/command.h"

namespace {

int runversion(const clicommand::arguments&) {
  std::printf("zavolirrum-cli %s\n", ZL_VERSION);
  return 0;
}

const clicommand::registrar reg(
    {.name = "version",
     .summary = "print the version",
     .usage = "usage: zavolirrum-cli version\nPrints the version, as --version does.",
     .run = runversion});

}  // namespace
