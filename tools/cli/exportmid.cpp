// zavolirrum-cli export-mid: a song file written as a Standard MIDI File.
#include <cstdio>
#include <string>

#include "midi/midicontrol.h"
#include "tools/cli/command.h"

namespace {

// Turns a song file into a MIDI file in two steps that meet in the program's shared song state:
// loadsong fills it, then onsavemidi writes it out, given only the path. Status 2 means wrong
// arguments and 1 a failed load or save.
constexpr const char* usage =
    "usage: zavolirrum-cli export-mid SONG.vebo -o OUT.mid\n"
    "Loads the song as the program does and writes it as EXPORT .mid does: a format-1\n"
    "MIDI file of three tracks at 120 ticks per quarter note (tempo and time signature;\n"
    "the instruments; the drums on channel 10). \".mid\" is added to OUT unless it has\n"
    "that extension; the file is replaced in one step. Exit status 1 when the song\n"
    "cannot be read or the file cannot be written.";

int runexportmid(std::span<const std::string> args) {
  std::string in, out;
  if (!clicommand::inputandoutput(args, "export-mid", usage, true, in, out)) return 2;
  files::songrecord song;
  if (!clicommand::loadsong("export-mid", in, song)) return 1;
  const files::filestatus w = midicontrol::onsavemidi(out);
  if (!w.ok) {
    std::fprintf(stderr, "zavolirrum-cli export-mid: %s: %s\n", out.c_str(), w.message.c_str());
    return 1;
  }
  // The status message is printed on success too, and midifilepath is asked for the name because
  // \".mid\" may have been added to what was typed.
  std::printf("%s: %s to %s\n", in.c_str(), w.message.c_str(), midicontrol::midifilepath(out).c_str());
  return 0;
}

const clicommand::registrar reg({"export-mid", "write a song file as a Standard MIDI File", usage,
                                 runexportmid});

}  // namespace
