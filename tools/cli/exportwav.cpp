// zavolirrum-cli export-wav: a song file exported as the program's WAV export records it,
// rendered offline as fast as the processor allows.
#include <cstdio>
#include <string>
#include <vector>

#include "export/wavexport.h"
#include "model/control.h"
#include "synth/synthesizer.h"
#include "tools/cli/command.h"

namespace {

// Exports a song file to WAV offline. The command takes out its own --buffer option, leaves the
// other arguments to the shared parser, then sets up control, loads the song into it and has
// writesongwav render from there. That order matters, because the writer is given only a path and
// a buffer size.
constexpr const char* usage =
    "usage: zavolirrum-cli export-wav SONG.vebo [--buffer N] -o out.wav\n"
    "Exports a song as a 16-bit stereo WAV file at 44100 Hz: the whole song once from\n"
    "bar 1 through its last bar, as the program's WAV export records it, but rendered\n"
    "offline as fast as the processor allows. \".wav\" is added to a name without it.\n"
    "  --buffer N  synthesizer buffer size: 2048, 4096 or 8192 (default 2048)\n"
    "Exit status 1 when the song cannot be read or the file not written (no file is\n"
    "left behind then).";

int runexportwav(std::span<const std::string> args) {
  // --buffer N is ours; the rest is the common "SONG -o OUT".
  std::vector<std::string> rest;
  int buffer = 2048;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--buffer") {
      // The tests run left to right, so the value is read only if there is one, and its size is
      // compared only after it has parsed as a whole number.
      rest.push_back(args[i]);
    } else if (i + 1 >= args.size() || !clicommand::toint(args[++i], buffer) ||
               (buffer != 2048 && buffer != 4096 && buffer != 8192)) {
      std::fprintf(stderr, "zavolirrum-cli export-wav: --buffer wants 2048, 4096 or 8192\n%s\n", usage);
      return 2;
    }
  }
  std::string songpath, outpath;
  if (!clicommand::inputandoutput(rest, "export-wav", usage, true, songpath, outpath)) return 2;

  // This comes before the load, so the file's song is what control holds when rendering starts.
  control::init();
  files::songrecord song;
  if (!clicommand::loadsong("export-wav", songpath, song)) return 1;

  const wavexport::songwav out = wavexport::writesongwav(outpath, buffer);
  if (!out.result.ok()) {
    std::fprintf(stderr, "zavolirrum-cli export-wav: %s: %s\n", out.path.c_str(), out.result.message.c_str());
    return 1;
  }
  // Frames over sample rate gives the length: 88200 frames at 44100 Hz print as 2.000 s.
  std::printf("%s: %s, %.3f s\n", out.path.c_str(), control::message.c_str(),
              double(out.frames) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg({"export-wav", "export a song file as a WAV recording (offline)", usage,
                                 runexportwav});

}  // namespace
