// zavolirrum-cli render: renders a song file, the start-up song or the built-in demo song
// offline, through the sequencer and synthesizer, to a WAV file.
#include <cstdio>
#include <string>
#include <vector>

#include "model/control.h"
#include "platform/files.h"
#include "sound/demosong.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "synth/wavfile.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli render [SONG.vebo | --demo] [--bars N] [--buffer N] -o out.wav\n"
    "Renders a song to a 16-bit stereo WAV file at 44100 Hz, offline, as fast as the\n"
    "processor allows: the whole song once from bar 1, as WAV export plays it.\n"
    "Without a song file: the song the program starts with (one empty bar: silence).\n"
    "\"-\" reads the song from standard input, -o - writes the WAV file to standard output.\n"
    "Exit status 1 when the song cannot be read or the file not written.";

int runrender(const clicommand::arguments& args) {
  const std::string songpath = args.operand(0);
  const bool demo = args.has("demo");
  const int bars = args.integer("bars", 0, 1, arrangementclass::maxbars);
  const int buffer = args.buffersize();
  if (demo && !songpath.empty()) throw clicommand::usageerror{"a song file or --demo, not both"};
  clicommand::outputfile out;
  clicommand::inputfile in;
  if (!out.open(args.name(), args.required("output"), clicommand::stemof(songpath), "wav")) return 1;
  if (!songpath.empty() && !in.open(args.name(), songpath)) return 1;

  control::init();
  if (demo) demosong::make();
  if (!songpath.empty()) {
    files::songrecord song;
    if (!clicommand::loadsong(args.name(), in.path(), in.shown(), song)) return 1;
  }
  std::vector<float> audio;
  if (bars == 0) {
    audio = rendersongonce(buffer);
  } else {
    offlinerender r(buffer);
    audio = r.renderbars(bars);
  }

  const std::string& outpath = out.path();
  const auto written = platform::atomicwrite(outpath, synth::encodewav(audio));
  if (!written.ok()) return clicommand::failure(args.name(), out.tostdout() ? "-" : outpath, written.message);
  if (!out.finish(args.name(), outpath)) return 1;
  if (out.tostdout()) return 0;
  const std::string what = demo ? "demo song" : songpath.empty() ? "start-up song" : songpath;
  std::printf("%s: %s, %.3f s\n", outpath.c_str(), what.c_str(),
              double(audio.size() / 2) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg(
    {.name = "render",
     .summary = "render a song (or the start-up or demo song) to a WAV file",
     .usage = usage,
     .options = {clicommand::outputoption,
                 {"demo", 0, "", "the built-in demo song: 8 channels, 32 bars, 128 bpm"},
                 {"bars", 0, "N", "play N bars round the song's loop region instead (1 to 1000)"},
                 clicommand::bufferoption},
     .maxoperands = 1,
     .run = runrender});

}  // namespace
