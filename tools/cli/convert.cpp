// zavolirrum-cli convert: a song file of any version saved again as version 3.
#include <cstdio>
#include <string>

#include "files/songtext.h"
#include "platform/files.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

// Loads a song into control and writes out the text that makefilestring builds from that state.
// The songrecord is kept just for the version number in the closing message. Each step returns
// status 1 on failure, and the output is finished after the write has succeeded.
constexpr const char* usage =
    "usage: zavolirrum-cli convert OLD.vebo -o NEW.vebo\n"
    "Loads a song file of version 1, 2 or 3 as the program does and writes it as a\n"
    "version-3 song to NEW.vebo (replaced in one step; a failure leaves it as it was).\n"
    "\"-\" reads the song from standard input, -o - writes it to standard output.\n"
    "Exit status 1 when the song cannot be read or written.";

int runconvert(const clicommand::arguments& args) {
  clicommand::outputfile out;
  clicommand::inputfile in;
  const std::string songpath = args.operand(0);
  if (!out.open(args.name(), args.required("output"), clicommand::stemof(songpath), "vebo")) return 1;
  if (!in.open(args.name(), songpath)) return 1;
  files::songrecord song;
  if (!clicommand::loadsong(args.name(), in.path(), in.shown(), song)) return 1;
  // makefilestring takes no argument and works from what loadsong put into control, so it cannot
  // move above the load.
  const platform::writeresult w = platform::atomicwrite(out.path(), files::makefilestring());
  // For standard output the message shows "-", as typed, instead of the path that was written to.
  if (!w.ok()) return clicommand::failure(args.name(), out.tostdout() ? "-" : out.path(), w.message);
  if (!out.finish(args.name(), out.path())) return 1;
  // The report goes to standard output too, so it is left out when the song itself was sent there.
  if (!out.tostdout())
    std::printf("%s: version %d written as version 3 to %s\n", in.shown().c_str(), song.version,
                out.path().c_str());
  return 0;
}

const clicommand::registrar reg({.name = "convert",
                                 .summary = "save a song file of any version as version 3",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = runconvert});

}  // namespace
