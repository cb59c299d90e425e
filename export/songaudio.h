#pragma once
// A song rendered once from its start into an audio file, block by block, with the ring-out
// tail: what the audio exports (the window's, the command line's, the stems) have in common.
//
// The song part is what EXPORT .wav has always recorded: from the first sample of bar 1 to
// the sample where the bar after the last would begin. Then, unless the export is exact, the
// tail: the notes still sounding release and the effect rings out, no new note starts, for up
// to `tailseconds`; it ends once the output has stayed below -90 dBFS for `quietseconds`, and
// the file ends at the last sample louder than that. An exact export (a loop) stops dead at
// the song's end; a fixed length (a stem, as long as its mix) renders the tail to that length.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "export/audiofile.h"
#include "platform/files.h"

class offlinerender;
class songcopy;

namespace audioexport {

inline constexpr double tailseconds = 10;        // the longest tail
inline constexpr double quietseconds = 0.5;      // quiet this long ends the tail
inline constexpr float quietlevel = 3.1623e-5f;  // -90 dBFS, full scale 1

// What renders the song: a song played once from its start, block by block.
class songsource {
 public:
  virtual ~songsource() = default;
  // Appends the next block (interleaved stereo, 44100 Hz) to `out`.
  virtual void render(std::vector<float>& out) = 0;
  // Frames of the song among those rendered so far, once it has ended; -1 before. What is
  // rendered after them is the tail.
  virtual std::int64_t songframes() const = 0;
  // The share of the song played, 0 to 1.
  virtual double done() const = 0;
};

// A copy of the song played by the offline renderer, as rendersongonce plays it: loop region
// the whole song (at least bar 1), playback from step 0 of bar 0, the channels of `muted` (a
// mask) silent. Runs on any one thread while the live song plays; the copy is its own.
class copysource : public songsource {
 public:
  copysource(std::unique_ptr<songcopy> copy, int muted, int buffersize = 2048);
  ~copysource() override;
  void render(std::vector<float>& out) override;
  std::int64_t songframes() const override;
  double done() const override;

 private:
  std::unique_ptr<songcopy> copy_;
  std::unique_ptr<offlinerender> render_;
};

struct songsettings {
  bool exact = false;        // stop dead at the song's end (a loop), no tail
  std::int64_t length = -1;  // frames: exactly this long, tail and all (a stem); -1 its own length
};

// Called between blocks with the share done (0 to 1); false cancels the export.
using progressfunction = std::function<bool(double done)>;

struct songwritten {
  platform::writeresult result;  // not ok: a write failed, or cancelled
  bool cancelled = false;
  std::int64_t frames = 0;  // written, at 44100 Hz
};

// Renders `source` into `out` (created and not yet written to) and finishes the file; on
// failure or cancel the file is discarded. Placing it is the caller's. A null `out` only
// counts the frames (a mix rendered for its length).
songwritten writesong(songsource& source, audiofile* out, const songsettings& settings,
                      const progressfunction& progress = {});

// The tail's end: fed the samples after the song's end, says which of them the file keeps.
// Frames quieter than quietlevel are held back until a louder one comes after them.
class tailgate {
 public:
  // Takes the next tail frames; hands the ones the file keeps so far to `keep` (possibly in
  // two pieces: held quiet frames, then these) and returns false once the tail is over.
  bool take(std::span<const float> interleaved, const std::function<void(std::span<const float>)>& keep);
  std::int64_t frames() const { return seen_; }  // tail frames taken

 private:
  std::vector<float> held_;  // quiet frames since the last loud one
  std::int64_t seen_ = 0;
};

}  // namespace audioexport
