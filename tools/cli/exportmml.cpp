// zavolirrum-cli export-mml: a song file as MML text, as EXPORT .mml writes it.
#include "export/exportcommands.h"
#include "tools/cli/command.h"
#include "tools/cli/songexport.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli export-mml SONG.vebo -o OUT.mml\n"
    "Writes the song as Music Macro Language text of the synthesizer's dialect: the slots'\n"
    "voice definitions, then per channel one monophonic track for each note it plays at a\n"
    "time, a sixteenth per step. play-mml plays the result. \".mml\" is added to OUT unless\n"
    "it has that extension; the file is replaced in one step. \"-\" reads the song from\n"
    "standard input, -o - writes the text to standard output.\n"
    "Exit status 1 when the song cannot be read or the file not written.";

// Only adapts the call: the arguments pass through untouched and runsongexport decides the exit
// status.
int run(const clicommand::arguments& args) {
  // Both functions come from exports and are passed as pointers, to be called by runsongexport and
  // not here. They must belong to the same format as the "mml" beside them.
  return clicommand::runsongexport(args, {&exports::onexportmml, &exports::mmlfilepath, "mml"});
}

// The name is what the user types after zavolirrum-cli, and the usage text repeats it, so the two
// change together. One operand is both minimum and maximum: the song.
const clicommand::registrar reg({.name = "export-mml",
                                 .summary = "write a song file as MML text",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = run});

}  // namespace
