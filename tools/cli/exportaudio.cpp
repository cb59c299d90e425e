// zavolirrum-cli export-audio: a song file exported as an audio file (WAV, FLAC, Ogg Vorbis,
// Opus or MP3, chosen by the output's extension), rendered offline, with the ring-out tail,
// and with --stems one file per channel beside it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "export/audioformat.h"
#include "export/audioexport.h"
#include "model/control.h"
#include "synth/synthesizer.h"
#include "tools/cli/command.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli export-audio SONG.vebo -o FILE [--bits 16|24|32] [--stems] [--exact] [--quiet]\n"
    "Exports a song as an audio file, rendered offline as fast as the processor allows: the\n"
    "whole song once from bar 1, as the program's EXPORT .wav plays it, then the notes still\n"
    "sounding and the effect ring out (up to 10 s, until the sound stays below -90 dBFS).\n"
    "The format comes from FILE's extension:\n"
    "  .wav   WAV, 16-bit PCM (--bits 24: 24-bit PCM, --bits 32: 32-bit float)\n"
    "  .flac  FLAC, lossless, 16-bit (--bits 24: 24-bit)\n"
    "  .ogg   Ogg Vorbis     .opus  Ogg Opus (48000 Hz)     .mp3  MP3\n"
    "  --stems  also one file per channel that holds notes, FILE's name with -ch1 ... -ch8,\n"
    "           the other channels muted: with no global effect, or a linear one, they add up\n"
    "           to FILE (not with distortion or the compressor)\n"
    "  --exact  stop dead at the song's end, no ring-out (an exact loop)\n"
    "  --quiet  no progress on standard error\n"
    "Exit status 1 when the song cannot be read or a file not written (nothing is left\n"
    "behind then, also when the export is interrupted), 2 for wrong arguments.";

constexpr std::string_view name = "export-audio";

int usageerror(const std::string& why) {
  std::fprintf(stderr, "zavolirrum-cli %.*s: %s\n%s\n", int(name.size()), name.data(), why.c_str(), usage);
  return 2;
}

// "37% 0:12 left" on one line of the terminal, rewritten at most five times a second.
class progressline {
 public:
  explicit progressline(bool on) : on_(on) {}
  ~progressline() { clear(); }
  bool operator()(double done) {
    if (!on_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < std::chrono::milliseconds(200) && done < 1) return true;
    shown_ = now;
    const double spent = std::chrono::duration<double>(now - start_).count();
    const int left = done > 0.01 ? int(spent * (1 - done) / done + 0.5) : -1;
    const std::string label = what_.empty() ? "" : what_ + " ";
    if (left < 0) {
      std::fprintf(stderr, "\r%s%3d%%          ", label.c_str(), int(done * 100));
    } else {
      std::fprintf(stderr, "\r%s%3d%% %d:%02d left ", label.c_str(), int(done * 100), left / 60, left % 60);
    }
    std::fflush(stderr);
    dirty_ = true;
    return true;
  }
  void next(const std::string& what) { what_ = what; }
  void clear() {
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

int runexportaudio(std::span<const std::string> args) {
  std::string songpath, outpath;
  int bits = 0;
  bool stems = false, exact = false, quiet = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--stems") {
      stems = true;
    } else if (a == "--exact") {
      exact = true;
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--bits") {
      if (i + 1 >= args.size() || !clicommand::toint(args[i + 1], bits) || (bits != 16 && bits != 24 && bits != 32))
        return usageerror("--bits wants 16, 24 or 32");
      ++i;
    } else if (a == "-o") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usageerror("-o needs a file name");
      outpath = args[++i];
    } else if (songpath.empty() && !a.starts_with("-")) {
      songpath = a;
    } else {
      return usageerror("unexpected argument '" + a + "'");
    }
  }
  if (songpath.empty()) return usageerror("no input file");
  if (outpath.empty()) return usageerror("no output file (-o)");
  std::string why;
  const auto format = audioexport::formatfor(audioexport::extensionof(outpath), bits, why);
  if (!format) return usageerror(outpath + ": " + why);

  control::init();
  files::songrecord song;
  if (!clicommand::loadsong(name, songpath, song)) return 1;

  progressline line(!quiet && ::isatty(STDERR_FILENO) == 1);
  audioexport::exportrequest request;
  request.format = *format;
  request.exact = exact;
  request.stems = stems;
  int current = -2;
  const audioexport::controlexport out =
      audioexport::exportcontrolsong(request, outpath, [&](int file, double done) {
        if (file != current) {
          current = file;
          line.next(file < 0 ? std::string() : "ch" + std::to_string(file + 1));
        }
        return line(done);
      });
  line.clear();
  if (!out.result.ok()) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s: %s\n", int(name.size()), name.data(), out.failedpath.c_str(),
                 out.result.message.c_str());
    return 1;
  }
  for (const auto& [path, frames] : out.files)
    std::printf("%s: %.3f s\n", path.c_str(), double(frames) / synth::synthesizer::samplerate);
  std::printf("%s\n", out.message.c_str());
  return 0;
}

const clicommand::registrar reg({"export-audio", "export a song file as WAV, FLAC, Ogg, Opus or MP3 (offline)",
                                 usage, runexportaudio});

}  // namespace
