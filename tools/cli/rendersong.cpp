// zavolirrum-cli render: renders a song file, the start-up song or the built-in demo song
// offline, through the sequencer and synthesizer, to a WAV file written as it is rendered.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/spoolfile.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "synth/wavfile.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

// The WAV file written as the song is rendered: a hidden file beside the target, its header's
// lengths filled in at the end, then put in place; memory holds one block, however long the
// song. A file never put in place is removed.
class wavspool {
 public:
  platform::writeresult open(const std::string& target) {
    const std::filesystem::path p(target);
    const std::string folder = p.parent_path().empty() ? "." : p.parent_path().string();
    status_ = file_.create(folder, p.filename().string());
    if (status_.ok()) status_ = file_.append(synth::wavheader(0));
    return status_;
  }
  // Past the largest size a WAV file can state, samples are dropped.
  void add(std::span<const float> interleaved) {
    if (!status_.ok()) return;
    const std::size_t values = std::size_t(
        std::min<std::uint64_t>(interleaved.size() / 2 * 2, (synth::maxwavdatabytes - data_) / 2));
    bytes_.resize(2 * values);
    for (std::size_t i = 0; i < values; ++i) {
      const auto v = std::uint16_t(synth::pcm16(interleaved[i]));
      bytes_[2 * i] = std::uint8_t(v & 0xff);
      bytes_[2 * i + 1] = std::uint8_t(v >> 8);
    }
    status_ = file_.append(bytes_);
    data_ += bytes_.size();
  }
  platform::writeresult place(const std::string& target) {
    if (status_.ok()) status_ = file_.overwrite(0, synth::wavheader(std::uint32_t(data_)));
    if (status_.ok()) status_ = file_.placeat(target);
    return status_;
  }

 private:
  platform::spoolfile file_;
  platform::writeresult status_;
  std::vector<std::uint8_t> bytes_;  // one block as 16-bit samples
  std::uint64_t data_ = 0;           // sample bytes written
};

constexpr const char* usage =
    "usage: zavolirrum-cli render [SONG.vebo | --demo] [--bars N] [--buffer N] [--threads N] -o out.wav\n"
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
  offlinerender::setthreads(args.threads());
  if (demo && !songpath.empty()) throw clicommand::usageerror{"a song file or --demo, not both"};
  clicommand::outputfile out;
  clicommand::inputfile in;
  if (!out.open(args.name(), args.required("output"), clicommand::stemof(songpath), "wav")) return 1;
  if (!songpath.empty() && !in.open(args.name(), songpath)) return 1;

  if (!clicommand::preparesong(args.name(), songpath.empty() ? "" : in.path(), in.shown(), demo)) return 1;
  const std::string& outpath = out.path();
  wavspool wav;
  if (const auto opened = wav.open(outpath); !opened.ok())
    return clicommand::failure(args.name(), out.tostdout() ? "-" : outpath, opened.message);
  const auto sink = [&wav](std::span<const float> block) { wav.add(block); };
  std::int64_t frames = 0;
  if (bars == 0) {
    frames = rendersongonce(buffer, sink);
  } else {
    offlinerender r(buffer);
    frames = r.renderbars(bars, sink);
  }

  const auto written = wav.place(outpath);
  if (!written.ok()) return clicommand::failure(args.name(), out.tostdout() ? "-" : outpath, written.message);
  if (!out.finish(args.name(), outpath)) return 1;
  if (out.tostdout()) return 0;
  const std::string what = demo ? "demo song" : songpath.empty() ? "start-up song" : songpath;
  std::printf("%s: %s, %.3f s\n", outpath.c_str(), what.c_str(),
              double(frames) / synth::synthesizer::samplerate);
  return 0;
}

const clicommand::registrar reg(
    {.name = "render",
     .summary = "render a song (or the start-up or demo song) to a WAV file",
     .usage = usage,
     .options = {clicommand::outputoption,
                 {"demo", 0, "", "the built-in demo song: 8 channels, 32 bars, 128 bpm"},
                 {"bars", 0, "N", "play N bars round the song's loop region instead (1 to 1000)"},
                 clicommand::bufferoption,
                 clicommand::threadsoption},
     .maxoperands = 1,
     .run = runrender});

}  // namespace
