// zavolirrum-cli import-mid: a Standard MIDI File made into a song file.
#include <cstdio>
#include <string>

#include "files/songtext.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "platform/files.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli import-mid IN.mid -o SONG.vebo\n"
    "Makes the MIDI file into a song as IMPORT .mid does (16 instruments, one per MIDI\n"
    "channel; the notes of each bar as patterns, repeated bars sharing one) and saves\n"
    "it as a version-3 song to SONG.vebo, replaced in one step. \"-\" reads the MIDI file\n"
    "from standard input, -o - writes the song to standard output.\n"
    "Exit status 1 when the MIDI file cannot be read or the song cannot be written.";

// Converts by way of the program's current song: onloadmidi fills it, makefilestring turns it into
// text, and the summary reads its counts from control. The load must therefore come before the
// other two.
int runimportmid(const clicommand::arguments& args) {
  clicommand::outputfile out;
  clicommand::inputfile in;
  const std::string midipath = args.operand(0);
  // The output is opened first, so a destination that cannot be used ends the command before the
  // MIDI file is read.
  if (!out.open(args.name(), args.required("output"), clicommand::stemof(midipath), "vebo")) return 1;
  if (!in.open(args.name(), midipath, "stdin.mid")) return 1;
  const files::filestatus s = midicontrol::onloadmidi(in.path());
  // The status carries a message in both cases: the reason on failure here, and on success the
  // text printed in the summary below.
  if (!s.ok) return clicommand::failure(args.name(), in.shown(), s.message);
  // makefilestring takes no argument because it writes whatever song is loaded, which is why a
  // failed load has to return before this line.
  const platform::writeresult w = platform::atomicwrite(out.path(), files::makefilestring());
  if (!w.ok()) return clicommand::failure(args.name(), out.tostdout() ? "-" : out.path(), w.message);
  if (!out.finish(args.name(), out.path())) return 1;
  // Skipped for -o -, where standard output carries the song and an extra line would end up in it.
  if (!out.tostdout())
    std::printf("%s: %s, %d patterns in %d bars, %d bpm, written to %s\n", in.shown().c_str(),
                s.message.c_str(), control::numboxes, control::arrange.lastbar, control::bpm,
                out.path().c_str());
  return 0;
}

const clicommand::registrar reg({.name = "import-mid",
                                 .summary = "make a Standard MIDI File into a song file",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = runimportmid});

}  // namespace
