// zavolirrum-cli convert: a song file of any version saved again as version 3.
#include <cstdio>
#include <string>

#include "files/songtext.h"
#include "platform/files.h"
#include "tools/cli/command.h"

namespace {

// Loads a song file into the program's shared song state and writes that state back out as
// version-3 text. makefilestring takes no argument, so the song it saves is the one loadsong has
// just put in place. Wrong arguments end with status 2, a failed read or write with 1.
constexpr const char* usage =
    "usage: zavolirrum-cli convert OLD.vebo -o NEW.vebo\n"
    "Loads a song file of version 1, 2 or 3 as the program does and writes it as a\n"
    "version-3 song to NEW.vebo (replaced in one step; a failure leaves it as it was).\n"
    "Exit status 1 when the song cannot be read or written.";

int runconvert(std::span<const std::string> args) {
  std::string in, out;
  if (!clicommand::inputandoutput(args, "convert", usage, true, in, out)) return 2;
  files::songrecord song;
  if (!clicommand::loadsong("convert", in, song)) return 1;
  const platform::writeresult w = platform::atomicwrite(out, files::makefilestring());
  if (!w.ok()) {
    std::fprintf(stderr, "zavolirrum-cli convert: %s: %s\n", out.c_str(), w.message.c_str());
    return 1;
  }
  // The version printed is the one in the loaded record, so a version 1 file reports 1 here.
  std::printf("%s: version %d written as version 3 to %s\n", in.c_str(), song.version, out.c_str());
  return 0;
}

const clicommand::registrar reg({"convert", "save a song file of any version as version 3", usage,
                                 runconvert});

}  // namespace
