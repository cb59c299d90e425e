// zavolirrum-cli play-mml: plays an MML text of our dialect, to a WAV file or to the sound card.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audiodevice.h"
#include "platform/files.h"
#include "synth/mml/mmlparser.h"
#include "synth/mmlplayer.h"
#include "synth/wavfile.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli play-mml FILE.mml [-o OUT.wav]\n"
    "Plays an MML text: with -o renders it to a 16-bit stereo 44100 Hz WAV file, without\n"
    "plays it on the sound card. Every track plays from its start; the sound ends when the\n"
    "last release has died away. Errors in the text are reported as FILE:LINE:COLUMN.\n"
    "\"-\" reads the text from standard input, -o - writes the WAV file to standard output.";

// 64 times 1,048,576, or 67,108,864 bytes.
constexpr std::size_t maxtextbytes = 64u << 20;  // larger files are refused unread
constexpr double maxseconds = 3600.0;            // longer renders are cut, with a note
constexpr int block = 2048;                      // frames per render and per audio buffer

// Renders until every note has ended (or the hour is up) into a WAV image and writes it.
int towav(synth::mmlplayer& player, const std::string& target, const std::string& stem) {
  // Opened before rendering, so a folder as target fails at once. `out` has to live until finish
  // has run, because for "-" its destructor removes the temporary file.
  clicommand::outputfile out;
  if (!out.open("play-mml", target, stem, "wav")) return 1;
  const std::string& path = out.path();
  synth::wavimage wav;
  // Two floats per frame, left and right interleaved: 4096 values for a block of 2048 frames.
  std::vector<float> buf(2 * block);
  // The limit is counted in frames: 3600 s at 44100 Hz gives 158,760,000. It is tested between
  // blocks, so the last block is kept whole.
  const auto limit = std::int64_t(maxseconds * synth::synthesizer::samplerate);
  while (!player.finished() && player.position() < limit && !wav.full()) {
    player.render(buf.data(), block);
    wav.append(buf);
  }
  if (!player.finished())
    std::fprintf(
        stderr,
        "zavolirrum-cli: play-mml: the text plays longer than an hour; the file holds the first hour\n");
  const double seconds = double(wav.frames()) / synth::synthesizer::samplerate;
  const auto written = platform::atomicwrite(path, wav.finish());
  if (!written.ok()) return clicommand::failure("play-mml", out.tostdout() ? "-" : path, written.message);
  if (!out.finish("play-mml", path)) return 1;
  // Printed only for a file target, since otherwise the message would land in the WAV data on
  // standard output.
  if (!out.tostdout()) std::printf("%s: %.2f s\n", path.c_str(), seconds);
  return 0;
}

// The device takes a plain function and a context pointer; the context here is the player that
// tosoundcard passes along, so the cast must match that type.
void pull(void* context, float* out, int frames) {
  static_cast<synth::mmlplayer*>(context)->render(out, frames);
}

// Plays on the default output device until every note has ended.
int tosoundcard(synth::mmlplayer& player) {
  const platform::audioopen open = platform::openaudiodevice(block, &pull, &player);
  if (open.device->silent())
    return clicommand::failure("play-mml", "", "no sound device (" + open.error + "); write a file with -o");
  std::printf("playing %.2f s\n", double(player.endsample()) / synth::synthesizer::samplerate);
  open.device->start();
  // Polls for the end every 20 ms. The lock keeps pull from rendering while finished is read. It
  // is taken after the delay and released at the end of each pass, so sound goes on during the
  // sleep, and the break releases it before stop.
  for (;;) {
    SDL_Delay(20);
    const platform::audiolock hold(open.device->id());
    if (player.finished()) break;
  }
  open.device->stop();
  return 0;
}

int runplaymml(const clicommand::arguments& args) {
  clicommand::inputfile in;
  // The name given here is only for the temporary file; shown stays "-", so an error in piped text
  // reads like "-:3:7: ...".
  if (!in.open(args.name(), args.operand(0), "stdin.mml")) return 1;
  const platform::readresult file = platform::readwholefile(in.path(), maxtextbytes);
  if (!file.ok()) return clicommand::failure(args.name(), in.shown(), file.message);
  // A view into `file`, not a copy, so `file` must outlive the parsing.
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  const synth::mmlresult parsed = synth::parsemml(text);
  if (!parsed) {
    const synth::mmlerror& e = parsed.error();
    std::fprintf(stderr, "%s:%d:%d: %s\n", in.shown().c_str(), e.line, e.column, e.message.c_str());
    return 1;
  }
  synth::mmlplayer player(parsed.score());
  const std::string output = args.text("output");
  // An empty output name also means the sound card. The stem comes from the shown name, so piped
  // text gets "song" and not the temporary file's name.
  return output.empty() ? tosoundcard(player) : towav(player, output, clicommand::stemof(in.shown()));
}

// With both operand limits at 1, runcommand refuses other counts before runplaymml asks for
// operand 0.
const clicommand::registrar reg({.name = "play-mml",
                                 .summary = "play an MML text to a WAV file or the sound card",
                                 .usage = usage,
                                 .options = {clicommand::outputoption},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = runplaymml});

}  // namespace
