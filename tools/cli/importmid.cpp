// zavolirrum-cli import-mid: a Standard MIDI File made into a song file.
#include <cstdio>
#include <string>

#include "files/songtext.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "platform/files.h"
#include "tools/cli/command.h"

namespace {

// Reads a MIDI file into the program's shared song state and saves that state as a song file.
// onloadmidi and makefilestring pass nothing to each other directly, so the import has to succeed
// before the text is made.
constexpr const char* usage =
    "usage: zavolirrum-cli import-mid IN.mid -o SONG.vebo\n"
    "Makes the MIDI file into a song as IMPORT .mid does (16 instruments, one per MIDI\n"
    "channel; the notes of each bar as patterns, repeated bars sharing one) and saves\n"
    "it as a version-3 song to SONG.vebo, replaced in one step. Exit status 1 when the\n"
    "MIDI file cannot be read or the song cannot be written.";

int runimportmid(std::span<const std::string> args) {
  std::string in, out;
  if (!clicommand::inputandoutput(args, "import-mid", usage, true, in, out)) return 2;
  const files::filestatus s = midicontrol::onloadmidi(in);
  // Leaving here keeps an existing output file as it was, since nothing has been written yet.
  if (!s.ok) {
    std::fprintf(stderr, "zavolirrum-cli import-mid: %s: %s\n", in.c_str(), s.message.c_str());
    return 1;
  }
  const platform::writeresult w = platform::atomicwrite(out, files::makefilestring());
  if (!w.ok()) {
    std::fprintf(stderr, "zavolirrum-cli import-mid: %s: %s\n", out.c_str(), w.message.c_str());
    return 1;
  }
  // The pattern count, last bar and tempo are read from control, so they describe the song as
  // imported.
  std::printf("%s: %s, %d patterns in %d bars, %d bpm, written to %s\n", in.c_str(), s.message.c_str(),
              control::numboxes, control::arrange.lastbar, control::bpm, out.c_str());
  return 0;
}

const clicommand::registrar reg({"import-mid", "make a Standard MIDI File into a song file", usage,
                                 runimportmid});

}  // namespace
