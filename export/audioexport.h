#pragma once
// One audio export: the mix and/or the stems of a song, rendered into hidden files and put in
// place only once every one of them is complete, so a failure, a cancel or an interrupt leaves
// no file. A stem is the song with every other channel's notes muted (the slots' filter and
// volume steps, the tempo and the effect as in the whole song), exactly as long as the mix;
// only the channels that hold notes get one, named NAME-ch1.EXT to NAME-ch8.EXT after the
// chosen NAME.EXT.
//
// With no global effect, or a linear one (delay, chorus, reverb, high pass, low boost), the
// stems add up to the mix, within the rounding of each file's samples; distortion and the
// compressor act on the whole mix, so their stems do not (stemwarning says so).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/audioformat.h"
#include "export/songaudio.h"
#include "platform/files.h"

namespace audioexport {

inline constexpr std::string_view cancelledtext = "EXPORT CANCELLED: NO FILE WRITTEN";
inline constexpr std::string_view stemwarning = "STEMS DO NOT ADD UP TO THE MIX WITH THIS EFFECT";

// Channels the sequencer has eight of; bit k of a mask is channel k.
inline constexpr int channels = 8;

// What to export.
struct exportrequest {
  audioformat format = audioformat::wav16;
  bool exact = false;        // no ring-out tail
  bool mix = true;           // the whole song, at the chosen name
  bool stems = false;        // a file per channel that holds notes
  int noteschannels = 0xff;  // the channels that hold notes (channelswithnotes)
  bool lineareffect = true;  // the song's global effect is off or linear (stems add up)
};

// Makes the song's source for one file, with the channels of `muted` (a mask) silent.
using sourcemaker = std::function<std::unique_ptr<songsource>(int muted)>;
// Between blocks: which file (-1 the mix, 0 to 7 a stem's channel), the share of the whole
// export done (0 to 1); false cancels.
using exportprogress = std::function<bool(int file, double done)>;

// The files of an export once rendered: complete, hidden, waiting for their names.
class renderedexport {
 public:
  struct part {
    int channel = -1;  // -1 the mix
    std::unique_ptr<audiofile> file;
    std::int64_t frames = 0;
  };

  // Renders what `request` asks into hidden files in `folder` named after `name` (the mix
  // first: its length is the stems'), through sources from `make`. On failure or cancel
  // nothing is kept and result() says why.
  void render(const exportrequest& request, const std::string& folder, const std::string& name,
              const sourcemaker& make, const exportprogress& progress = {});

  const platform::writeresult& result() const { return result_; }
  bool cancelled() const { return cancelled_; }
  const std::vector<part>& parts() const { return parts_; }
  audioformat format() const { return format_; }

  // The path of each part for a chosen file: the format's extension appended unless the name
  // has it (any letter case), "-chN" before the extension for a stem.
  std::string pathof(const std::string& chosen, int channel) const;
  // Puts every part at its path, the mix first; stops at the first failure (the parts placed
  // before it stay) and returns it, with the path that failed in `failed`.
  platform::writeresult placeat(const std::string& chosen, std::string* failed = nullptr);
  // The status text of a placed export: "SONG EXPORTED AS FLAC", "8 STEMS EXPORTED AS WAV",
  // and the stem warning when the effect is not linear.
  std::string message() const;
  void discard();  // removes every file

 private:
  std::vector<part> parts_;
  platform::writeresult result_;
  bool cancelled_ = false;
  bool stems_ = false, mix_ = true, linear_ = true;
  audioformat format_ = audioformat::wav16;
};

// The song's channels with a note the sequencer plays within the song's bars, as a mask.
// Reads control's song: where the sequencer may be changing it, the audio lock must be held.
int channelswithnotes();
// Off, delay, chorus, reverb, low boost and high pass: the stems add up to the mix.
bool lineareffect(int effecttype, int effectvalue);

// A source maker over copies of the song in control, taken now: one for the mix and one for
// each stem the request asks (a render plays its copy's transport and slots, so each file
// starts from a copy of its own). Interface thread; the maker may be called on any one
// thread, once per file in the order render asks them, `buffersize` as the synthesizer's.
sourcemaker copyofsong(const exportrequest& request, int buffersize = 2048);

// The song in control exported to `path` (and its stems), rendered beside it from copies:
// the command line's export.
struct controlexport {
  platform::writeresult result;
  std::string failedpath;                                   // where the failure was, if any
  std::vector<std::pair<std::string, std::int64_t>> files;  // placed: path, frames
  std::string message;                                      // the status text
};
controlexport exportcontrolsong(exportrequest request, const std::string& path,
                                const exportprogress& progress = {}, int buffersize = 2048);

}  // namespace audioexport
