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

namespace {

// Renders the start-up song, the demo or a song file to a WAV. Options are parsed and checked in
// full before control is touched; then init puts the start-up song in place, and the demo or file
// replaces it if asked for. The renderers work from that shared state and return samples, which
// are encoded and written in one go.
constexpr const char* usage =
    "usage: zavolirrum-cli render [SONG.vebo | --demo] [--bars N] [--buffer N] -o out.wav\n"
    "Renders a song to a 16-bit stereo WAV file at 44100 Hz, offline, as fast as the\n"
    "processor allows: the whole song once from bar 1, as WAV export plays it.\n"
    "Without a song file: the song the program starts with (one empty bar: silence).\n"
    "  --demo      the built-in demo song: 8 channels, 32 bars, 128 bpm\n"
    "  --bars N    play N bars round the song's loop region instead (1 to 1000)\n"
    "  --buffer N  synthesizer buffer size: 2048, 4096 or 8192 (default 2048)\n"
    "Exit status 1 when the song cannot be read or the file not written.";

int runrender(std::span<const std::string> args) {
  std::string songpath, outpath;
  bool demo = false;
  int bars = 0, buffer = 2048;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--demo") {
      demo = true;
      continue;
    }
    // A second plain name doesn't match here and falls through to the unexpected-argument message.
    if (!a.starts_with("-") && songpath.empty()) {
      songpath = a;
      continue;
    }
    if (a != "-o" && a != "--bars" && a != "--buffer") {
      std::fprintf(stderr, "render: unexpected argument '%s'\n%s\n", a.c_str(), usage);
      return 2;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "render: %s needs a value\n", a.c_str());
      return 2;
    }
    // The value is taken before it is looked at, so \"--bars -3\" reaches the range check rather
    // than being read as an option.
    const std::string& value = args[++i];
    if (a == "-o") {
      // Typed values start at 1, which leaves 0 free to mean that --bars wasn't given.
      outpath = value;
    } else if (a == "--bars" &&
               (!clicommand::toint(value, bars) || bars < 1 || bars > arrangementclass::maxbars)) {
      std::fprintf(stderr, "render: --bars wants a whole number from 1 to 1000, not '%s'\n", value.c_str());
      return 2;
    } else if (a == "--buffer" && !clicommand::toint(value, buffer)) {
      std::fprintf(stderr, "render: --buffer wants a whole number, not '%s'\n", value.c_str());
      return 2;
    }
  }
  // The demo and a song file exclude each other, as both would replace the song in control.
  if (outpath.empty() || (demo && !songpath.empty())) {
    std::fprintf(stderr, "%s\n", usage);
    return 2;
  }
  // Checked after the loop, so with several --buffer options only the last has to be one of the
  // three sizes.
  if (buffer != 2048 && buffer != 4096 && buffer != 8192) {
    std::fprintf(stderr, "render: buffer size %d is not 2048, 4096 or 8192\n", buffer);
    return 2;
  }

  control::init();
  if (demo) demosong::make();
  if (!songpath.empty()) {
    files::songrecord song;
    if (!clicommand::loadsong("render", songpath, song)) return 1;
  }
  std::vector<float> audio;
  // Zero bars plays the song once through; otherwise the given number of bars is played round the
  // loop region.
  if (bars == 0) {
    audio = rendersongonce(buffer);
  } else {
    offlinerender r(buffer);
    audio = r.renderbars(bars);
  }

  const auto written = platform::atomicwrite(outpath, synth::encodewav(audio));
  if (!written.ok()) {
    std::fprintf(stderr, "render: %s: %s\n", outpath.c_str(), written.message.c_str());
    return 1;
  }
  const std::string what = demo ? "demo song" : songpath.empty() ? "start-up song" : songpath;
  // The samples are interleaved stereo, two to a frame: 176400 values are 88200 frames, or 2.000 s
  // at 44100 Hz.
  std::printf("%s: %s, %.3f s\n", outpath.c_str(), what.c_str(),
              double(audio.size() / 2) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg({"render", "render a song (or the start-up or demo song) to a WAV file",
                                 usage, runrender});

}  // namespace
