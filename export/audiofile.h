#pragma once
// An audio file written through libsndfile as the song is rendered: a hidden temporary file
// (platform::spoolfile) that is complete only after finish() and shows under its name only
// after placeat(), so a failed, cancelled or interrupted export leaves nothing. Memory holds
// one block at a time, however long the song.
//
// Samples come as the synthesizer makes them, interleaved stereo at 44100 Hz, full scale
// +-1. The integer formats convert them as EXPORT .wav always has (synth::pcm16: clamped,
// rounded to nearest; 24 bits the same at 8388607), so a 16-bit WAV or FLAC holds the same
// samples as the program's WAV export; float keeps them as they are (NaN as 0). The lossy
// formats are handed the clamped floats.
//
// One owner, any thread (the window's export writes on its worker).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "export/audioformat.h"
#include "export/resampler.h"
#include "platform/files.h"
#include "platform/spoolfile.h"

struct sf_private_tag;  // libsndfile's SNDFILE

namespace audioexport {

class audiofile {
 public:
  audiofile();
  ~audiofile();  // an unplaced file is removed
  audiofile(const audiofile&) = delete;
  audiofile& operator=(const audiofile&) = delete;

  // Starts a hidden file in `folder`, named after `name`, for format `f`. A failure to make the
  // file says why (a folder that is not there, no room); an encoder libsndfile cannot start
  // (a codec missing at run time) says "CANNOT WRITE OPUS: ..." with libsndfile's reason.
  platform::writeresult create(const std::string& folder, const std::string& name, audioformat f);
  // Encodes the next frames. After a failure every later call fails the same way.
  platform::writeresult write(std::span<const float> interleaved);
  // Ends the stream: the encoder's last data and the header's lengths are written.
  platform::writeresult finish();
  // The finished file placed at `path`, replacing any file there in one step (spoolfile).
  platform::writeresult placeat(const std::string& path);
  // Removes the file and forgets it; nothing when none is held.
  void discard();

  bool isopen() const { return file_.isopen(); }
  std::int64_t frames() const { return frames_; }  // input frames taken (at 44100 Hz)
  const std::string& temppath() const { return file_.temppath(); }

  // The virtual file libsndfile writes through (audiofile.cpp's callbacks).
  std::int64_t filelength() const;
  std::int64_t seek(std::int64_t offset, int whence);
  std::int64_t read(void* into, std::int64_t count);
  std::int64_t putbytes(const void* from, std::int64_t count);
  std::int64_t tell() const { return at_; }

 private:
  platform::writeresult encode(std::span<const float> interleaved);
  platform::writeresult fail(const std::string& message);

  platform::spoolfile file_;
  sf_private_tag* sf_ = nullptr;
  audioformat format_ = audioformat::wav16;
  std::int64_t at_ = 0;  // libsndfile's position in the file
  std::int64_t frames_ = 0;
  bool finished_ = false;
  platform::writeresult broken_;            // the first failure; every call after it returns it
  platform::writeresult ioerror_;           // a failure inside a callback, reported by the call that made it
  std::unique_ptr<resampler48k> resample_;  // Opus only
  std::vector<float> resampled_;
  std::vector<std::int16_t> shorts_;
  std::vector<std::int32_t> ints_;
  std::vector<float> floats_;
};

}  // namespace audioexport
