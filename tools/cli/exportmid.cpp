// zavolirrum-cli export-mid: a song file written as a Standard MIDI File.
#include "midi/midicontrol.h"
#include "tools/cli/command.h"
#include "tools/cli/songexport.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli export-mid SONG.vebo -o OUT.mid\n"
    "Loads the song as the program does and writes it as EXPORT .mid does: a format-1\n"
    "MIDI file at 120 ticks per quarter note: tempo and time signature, then one track\n"
    "per channel named after its instrument (the drums on channel 10), velocities from\n"
    "the instruments' volumes. \".mid\" is added to OUT unless it has\n"
    "that extension; the file is replaced in one step. \"-\" reads the song from standard\n"
    "input, -o - writes the MIDI file to standard output.\n"
    "Exit status 1 when the song cannot be read or the file cannot be written.";

// Holds no export logic of its own: the shared runsongexport does the work and its result becomes
// the command's exit status, so a change there reaches the MML and XM commands as well.
int run(const clicommand::arguments& args) {
  // The MIDI writer, the function behind its path and the extension without its dot go together; a
  // mismatched trio would still compile.
  return clicommand::runsongexport(args, {&midicontrol::onsavemidi, &midicontrol::midifilepath, "mid"});
}

// Constructing this object is what makes the command known, so nothing else here refers to it.
const clicommand::registrar reg({.name = "export-mid",
                                 .summary = "write a song file as a Standard MIDI File",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = run});

}  // namespace
