// zavolirrum-cli export-wav: a song file exported as the program's WAV export records it,
// rendered offline as fast as the processor allows.
#include <cstdio>
#include <string>

#include "export/wavexport.h"
#include "model/control.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli export-wav SONG.vebo [--buffer N] [--threads N] -o OUT.wav\n"
    "Exports a song as a 16-bit stereo WAV file at 44100 Hz: the whole song once from\n"
    "bar 1 through its last bar, as the program's WAV export records it, but rendered\n"
    "offline as fast as the processor allows. \".wav\" is added to a name without it.\n"
    "\"-\" reads the song from standard input, -o - writes the WAV file to standard output.\n"
    "Exit status 1 when the song cannot be read or the file not written (no file is\n"
    "left behind then).";

// Runs as a chain in which the first failing step returns 1, so nothing is rendered until the
// output and the input are open and the song is prepared.
int runexportwav(const clicommand::arguments& args) {
  const int buffer = args.buffersize();
  // The thread count is a setting of offlinerender and not an argument of writesongwav, so it has
  // to be set before the render starts.
  offlinerender::setthreads(args.threads());
  const std::string songpath = args.operand(0);
  clicommand::outputfile out;
  clicommand::inputfile in;
  if (!out.open(args.name(), args.required("output"), clicommand::stemof(songpath), "wav")) return 1;
  if (!in.open(args.name(), songpath)) return 1;

  if (!clicommand::preparesong(args.name(), in.path(), in.shown(), false)) return 1;

  const wavexport::songwav wav = wavexport::writesongwav(out.path(), buffer);
  // With -o - the message shows "-", the name the user gave, in place of the path written to.
  if (!wav.result.ok())
    return clicommand::failure(args.name(), out.tostdout() ? "-" : wav.path, wav.result.message);
  // Success is reported after finish has accepted the file, never before.
  if (!out.finish(args.name(), wav.path)) return 1;
  // When the WAV itself goes to standard output this line must stay out of it. The cast keeps the
  // fraction: 66150 frames at 44100 Hz print as 1.500 s.
  if (!out.tostdout())
    std::printf("%s: %s, %.3f s\n", wav.path.c_str(), control::message.c_str(),
                double(wav.frames) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg({.name = "export-wav",
                                 .summary = "export a song file as a WAV recording (offline)",
                                 .usage = usage,
                                 .options = {clicommand::outputoption, clicommand::bufferoption,
                                             clicommand::threadsoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = runexportwav});

}  // namespace
