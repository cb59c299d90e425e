// zavolirrum-cli export-audio: a song file exported as an audio file (WAV, FLAC, Ogg Vorbis,
// Opus or MP3, chosen by the output's extension), rendered offline, with the ring-out tail,
// and with --stems one file per channel beside it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "export/audioexport.h"
#include "export/audioformat.h"
#include "sound/offlinerender.h"
#include "synth/synthesizer.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

// Checks the command line, loads a song into control and has audioexport render and encode it,
// with progress on standard error. runexportaudio settles the format and finds option conflicts
// before it opens a stream, so wrong arguments end as usage errors with no song loaded. The
// exporter calls back with a file number and a share done, which progressline turns into a
// terminal line. That line is cleared before results or errors are printed, and the output is
// finished after a successful export.
constexpr const char* usage =
    "usage: zavolirrum-cli export-audio SONG.vebo -o FILE [--bits 16|24|32] [--stems] [--exact] [--quiet]\n"
    "                                 [--threads N]\n"
    "Exports a song as an audio file, rendered offline as fast as the processor allows: the\n"
    "whole song once from bar 1, as the program's EXPORT .wav plays it, then the notes still\n"
    "sounding and the effect ring out (up to 10 s, until the sound stays below -90 dBFS).\n"
    "The format comes from FILE's extension:\n"
    "  .wav   WAV, 16-bit PCM (--bits 24: 24-bit PCM, --bits 32: 32-bit float)\n"
    "  .flac  FLAC, lossless, 16-bit (--bits 24: 24-bit)\n"
    "  .ogg   Ogg Vorbis     .opus  Ogg Opus (48000 Hz)     .mp3  MP3\n"
    "--stems adds one file per channel that holds notes, FILE's name with -ch1 ... -ch8,\n"
    "the other channels muted: with no global effect, or a linear one, they add up to FILE\n"
    "(not with distortion or the compressor). \"-\" reads the song from standard input;\n"
    "-o - with --format writes the file to standard output.\n"
    "Exit status 1 when the song cannot be read or a file not written (nothing is left\n"
    "behind then, also when the export is interrupted), 2 for wrong arguments.";

// "37% 0:12 left" on one line of the terminal, rewritten at most five times a second.
class progressline {
 public:
  explicit progressline(bool on) : on_(on) {}
  // Clearing here as well removes a half-written line when the function is left early, for example
  // by an exception.
  ~progressline() { clear(); }
  bool operator()(double done) {
    if (!on_) return true;
    const auto now = std::chrono::steady_clock::now();
    // Calls within 200 ms of the last shown one are dropped, except at done = 1, so that the final
    // state is still shown.
    if (now - shown_ < std::chrono::milliseconds(200) && done < 1) return true;
    shown_ = now;
    const double spent = std::chrono::duration<double>(now - start_).count();
    // Assumes the rest runs at the speed so far: 30 s spent at 0.25 leaves 30 * 0.75 / 0.25 = 90
    // s, shown as 1:30. Up to 1% there is no estimate, which also keeps a done of 0 out of the
    // division.
    const int left = done > 0.01 ? int(spent * (1 - done) / done + 0.5) : -1;
    const std::string label = what_.empty() ? "" : what_ + " ";
    if (left < 0) {
      // "\r" moves the cursor back without erasing, so the trailing blanks cover what a longer
      // line left behind.
      std::fprintf(stderr, "\r%s%3d%%          ", label.c_str(), int(done * 100));
    } else {
      std::fprintf(stderr, "\r%s%3d%% %d:%02d left ", label.c_str(), int(done * 100), left / 60, left % 60);
    }
    std::fflush(stderr);
    dirty_ = true;
    return true;
  }
  // Changes the label alone; start_ keeps running, so the estimate takes done as the share of the
  // whole export.
  void next(const std::string& what) { what_ = what; }
  void clear() {
    // Without a progress line on the terminal there is nothing to erase, so a quiet or redirected
    // run gets no control characters.
    if (!dirty_) return;
    std::fprintf(stderr, "\r%40s\r", "");
    std::fflush(stderr);
    dirty_ = false;
  }

 private:
  bool on_;
  bool dirty_ = false;
  std::string what_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shown_{};
};

int runexportaudio(const clicommand::arguments& args) {
  const std::string songpath = args.operand(0);
  const std::string target = args.required("output");
  offlinerender::setthreads(args.threads());
  int bits = 0;
  // Without --bits the value stays 0 and goes to formatfor like that.
  if (args.has("bits") &&
      (!clicommand::toint(args.text("bits"), bits) || (bits != 16 && bits != 24 && bits != 32)))
    throw clicommand::usageerror{"--bits wants 16, 24 or 32, not '" + args.text("bits") + "'"};
  const bool tostdout = target == "-";
  // The stem files are named after FILE, and standard output has no name to build on; nor has it
  // an extension, hence the next check.
  if (tostdout && args.has("stems")) throw clicommand::usageerror{"--stems needs a file name, not -o -"};
  if (tostdout && !args.has("format"))
    throw clicommand::usageerror{"-o - needs --format: wav, flac, ogg, opus or mp3"};
  std::string why;
  // --format wins over the extension of FILE. An empty result leaves the reason in why, so format
  // may be dereferenced after the check below.
  const auto format =
      audioexport::formatfor(args.text("format", audioexport::extensionof(target)), bits, why);
  if (!format) throw clicommand::usageerror{(tostdout ? "" : target + ": ") + why};
  const std::string_view extension = audioexport::infoof(*format).extension;

  clicommand::outputfile out;
  clicommand::inputfile in;
  if (!out.open(args.name(), target, clicommand::stemof(songpath), extension)) return 1;
  if (!in.open(args.name(), songpath)) return 1;
  if (!clicommand::preparesong(args.name(), in.path(), in.shown(), false)) return 1;

  // Progress needs a terminal on standard error, so a log file is not filled with rewritten lines.
  progressline line(!args.has("quiet") && ::isatty(STDERR_FILENO) == 1);
  audioexport::exportrequest request;
  request.format = *format;
  request.exact = args.has("exact");
  request.stems = args.has("stems");
  // -2 means no file has been reported yet. Negative file numbers get an empty label, and file 0
  // is shown as "ch1".
  int current = -2;
  const audioexport::controlexport written =
      audioexport::exportcontrolsong(request, out.path(), [&](int file, double done) {
        if (file != current) {
          current = file;
          line.next(file < 0 ? std::string() : "ch" + std::to_string(file + 1));
        }
        return line(done);
      });
  // Must come before any message, which would otherwise be appended to the progress line.
  line.clear();
  if (!written.result.ok())
    return clicommand::failure(args.name(), tostdout ? "-" : written.failedpath, written.result.message);
  if (!out.finish(args.name(), out.path())) return 1;
  // The audio itself went to standard output, so the report below must not follow it there.
  if (tostdout) return 0;
  // Frames divided by the sample rate give seconds: three times samplerate frames print as 3.000
  // s.
  for (const auto& [path, frames] : written.files)
    std::printf("%s: %.3f s\n", path.c_str(), double(frames) / synth::synthesizer::samplerate);
  std::printf("%s\n", written.message.c_str());
  return 0;
}

// Exactly one operand is declared and main checks the count before run, so operand(0) is there
// when runexportaudio reads it.
const clicommand::registrar reg(
    {.name = "export-audio",
     .summary = "export a song file as WAV, FLAC, Ogg, Opus or MP3 (offline)",
     .usage = usage,
     .options = {clicommand::outputoption,
                 {"bits", 0, "N", "bits per sample: 16, 24 or 32 (float, WAV only); default 16"},
                 {"format", 0, "EXT", "the format when it is not FILE's extension (for -o -)"},
                 {"stems", 0, "", "also a file per channel that holds notes, beside FILE"},
                 {"exact", 0, "", "stop dead at the song's end, no ring-out"},
                 {"quiet", 'q', "", "no progress on standard error"},
                 clicommand::threadsoption},
     .minoperands = 1,
     .maxoperands = 1,
     .run = runexportaudio});

}  // namespace
