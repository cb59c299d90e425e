// zavolirrum-cli export-xm: a song file as an XM module, as EXPORT .xm writes it.
#include "export/exportcommands.h"
#include "tools/cli/command.h"
#include "tools/cli/songexport.h"

namespace {

// Passes its arguments to runsongexport along with the XM export function and the function for its
// file path, so it differs from the MML command only in those two, its name and its texts.
constexpr const char* usage =
    "usage: zavolirrum-cli export-xm SONG.vebo -o OUT.xm\n"
    "Writes the song as an extended tracker module (XM 1.04): one pattern per distinct bar,\n"
    "one instrument per slot with samples rendered by the synthesizer, the module named\n"
    "after the file it goes to. \".xm\" is added to OUT unless it has that extension; the\n"
    "file is replaced in one step. A song of more than 256 bars exports its first 256.\n"
    "Exit status 1 when the song cannot be read or the file not written.";

int run(std::span<const std::string> args) {
  return clicommand::runsongexport(args, "export-xm", usage, {&exports::onexportxm, &exports::xmfilepath});
}

// The entry's views point at string literals, which last as long as the program.
const clicommand::registrar reg({"export-xm", "write a song file as an XM module", usage, run});

}  // namespace
