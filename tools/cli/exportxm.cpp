// zavolirrum-cli export-xm: a song file as an XM module, as EXPORT .xm writes it.
#include "export/exportcommands.h"
#include "tools/cli/command.h"
#include "tools/cli/songexport.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli export-xm SONG.vebo -o OUT.xm\n"
    "Writes the song as an extended tracker module (XM 1.04): one pattern per distinct bar,\n"
    "one instrument per slot with samples rendered by the synthesizer, the module named\n"
    "after the file it goes to (after the song's file with -o -). \".xm\" is added to OUT\n"
    "unless it has that extension; the file is replaced in one step. A song of more than\n"
    "256 bars exports its first 256. \"-\" reads the song from standard input, -o - writes\n"
    "the module to standard output.\n"
    "Exit status 1 when the song cannot be read or the file not written.";

// Has the same shape as the MIDI and MML commands, and differs from them in the three values it
// hands to runsongexport.
int run(const clicommand::arguments& args) {
  // The braces build the format description in place: exporter first, then path function, then
  // extension. The order matters, since the first two are told apart by position and type alone.
  return clicommand::runsongexport(args, {&exports::onexportxm, &exports::xmfilepath, "xm"});
}

// The registrar gets run as a plain function. Its name can be the same in several command files
// because the unnamed namespace keeps each one local to its file.
const clicommand::registrar reg({.name = "export-xm",
                                 .summary = "write a song file as an XM module",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = run});

}  // namespace
