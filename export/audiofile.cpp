/*
 * Encodes interleaved stereo floats through libsndfile into a spool file that this class holds,
 * then places the result at a chosen path. The calls run create, write as often as needed, finish,
 * placeat; discard drops everything and makes the object ready for another create. libsndfile does
 * no file access itself: its opening, encoding and closing come back through the callbacks to
 * seek, read and putbytes, which share the position at_. A failed write inside a callback is
 * parked in ioerror_, and the outer call turns it into broken_, which later calls return.
 */
#include "export/audiofile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "synth/wavfile.h"

namespace audioexport {

namespace {

// The user pointer is the `this` that create() hands to sf_open_virtual, so the object must stay
// at one address while sf_ is open.
audiofile& self(void* user) { return *static_cast<audiofile*>(user); }

sf_count_t vlength(void* user) { return self(user).filelength(); }
sf_count_t vseek(sf_count_t offset, int whence, void* user) { return self(user).seek(offset, whence); }
sf_count_t vread(void* into, sf_count_t count, void* user) { return self(user).read(into, count); }
sf_count_t vwrite(const void* from, sf_count_t count, void* user) { return self(user).putbytes(from, count); }
sf_count_t vtell(void* user) { return self(user).tell(); }

// The order is that of SF_VIRTUAL_IO's fields: length, seek, read, write, tell.
SF_VIRTUAL_IO virtualfile = {&vlength, &vseek, &vread, &vwrite, &vtell};

// libsndfile's format for each of ours, and its compression level (0 best quality, 1
// smallest; -1 none) with the bit rate it gave the demo song.
struct codec {
  audioformat format;
  int sndformat;
  double level;
};
constexpr codec codecs[] = {
    {audioformat::wav16, SF_FORMAT_WAV | SF_FORMAT_PCM_16, -1},
    {audioformat::wav24, SF_FORMAT_WAV | SF_FORMAT_PCM_24, -1},
    {audioformat::wavfloat, SF_FORMAT_WAV | SF_FORMAT_FLOAT, -1},
    {audioformat::flac16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, -1},
    {audioformat::flac24, SF_FORMAT_FLAC | SF_FORMAT_PCM_24, -1},
    {audioformat::vorbis, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.4},        // Vorbis quality 6: 177 kbit/s
    {audioformat::opus, SF_FORMAT_OGG | SF_FORMAT_OPUS, 0.75},           // 127 kbit/s
    {audioformat::mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.4},  // constant 192 kbit/s
};

// A format without a row falls back to the first one, 16-bit WAV.
const codec& codecof(audioformat f) {
  for (const codec& c : codecs)
    if (c.format == f) return c;
  return codecs[0];
}

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// NaN is tested first because std::clamp would hand it back unchanged, and rounding it to an
// integer has no defined result.
float clamped(float x) { return std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f); }

}  // namespace

audiofile::audiofile() = default;

audiofile::~audiofile() { discard(); }

// Only the first failure is kept, so the message returned later names the original cause and not a
// consequence of it.
platform::writeresult audiofile::fail(const std::string& message) {
  if (broken_.ok()) broken_ = {platform::fileerror::ioerror, message};
  return broken_;
}

platform::writeresult audiofile::create(const std::string& folder, const std::string& name, audioformat f) {
  discard();
  if (platform::writeresult w = file_.create(folder, name); !w.ok()) return w;
  format_ = f;
  SF_INFO info{};
  info.samplerate = infoof(f).samplerate;
  info.channels = 2;
  info.format = codecof(f).sndformat;
  sf_ = sf_open_virtual(&virtualfile, SFM_WRITE, &info, this);
  if (sf_ == nullptr) {
    // Both reasons are copied before discard(), which clears ioerror_. A failed write explains
    // more than libsndfile's text, so it is returned first.
    const platform::writeresult io = ioerror_;
    const std::string why = upper(sf_strerror(nullptr));
    discard();
    if (!io.ok()) return io;
    return {platform::fileerror::ioerror, "CANNOT WRITE " + std::string(infoof(f).name) + ": " + why};
  }
  // The encoder settings have to be given before the first frames are written; the rows with -1
  // skip them.
  if (double level = codecof(f).level; level >= 0) {
    if (f == audioformat::mp3) {
      int mode = SF_BITRATE_MODE_CONSTANT;  // lame's variable rate at this level gives a thin 120 kbit/s
      sf_command(sf_, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    }
    sf_command(sf_, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  }
  if (f == audioformat::opus) resample_ = std::make_unique<resampler48k>();
  return {};
}

// Expects whole stereo frames at the file's own rate. The conversion buffers are members, so their
// memory is reused from block to block.
platform::writeresult audiofile::encode(std::span<const float> x) {
  const sf_count_t frames = sf_count_t(x.size() / 2);
  sf_count_t done = 0;
  switch (format_) {
    case audioformat::wav16:
    case audioformat::flac16:
      shorts_.resize(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) shorts_[i] = synth::pcm16(x[i]);
      done = sf_writef_short(sf_, shorts_.data(), frames);
      break;
    case audioformat::wav24:
    case audioformat::flac24:
      // libsndfile takes 32-bit ints and keeps their top 24 bits.
      ints_.resize(x.size());
      // Scaling to 24 bits and then multiplying by 256 puts the sample in the top three bytes. 0.5
      // gives 4194303.5, rounded to 4194304, then 1073741824; full scale gives 2147483392, which
      // still fits in 32 bits.
      for (std::size_t i = 0; i < x.size(); ++i)
        ints_[i] = std::int32_t(std::lround(clamped(x[i]) * 8388607.0f)) * 256;
      done = sf_writef_int(sf_, ints_.data(), frames);
      break;
    case audioformat::wavfloat:
      floats_.resize(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) floats_[i] = std::isnan(x[i]) ? 0.0f : x[i];
      done = sf_writef_float(sf_, floats_.data(), frames);
      break;
    default:
      floats_.resize(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) floats_[i] = clamped(x[i]);
      done = sf_writef_float(sf_, floats_.data(), frames);
      break;
  }
  // Checked before the frame count, since a failed callback usually shows up as a short count too
  // and its message is the more exact one.
  if (!ioerror_.ok()) return fail(ioerror_.message);
  if (done != frames)
    return fail("CANNOT WRITE " + std::string(infoof(format_).name) + ": " + upper(sf_strerror(sf_)));
  return {};
}

platform::writeresult audiofile::write(std::span<const float> interleaved) {
  if (!broken_.ok()) return broken_;
  if (sf_ == nullptr || finished_) return fail("CANNOT WRITE FILE: NOT OPEN");
  // An odd last sample is dropped: 5 samples become 4, or 2 frames.
  interleaved = interleaved.first(interleaved.size() / 2 * 2);
  frames_ += std::int64_t(interleaved.size() / 2);
  if (!resample_) return encode(interleaved);
  // The resampler may hold input back and yield nothing for a block, which counts as success.
  resampled_.clear();
  resample_->push(interleaved, resampled_);
  return resampled_.empty() ? platform::writeresult{} : encode(resampled_);
}

platform::writeresult audiofile::finish() {
  if (!broken_.ok()) return broken_;
  if (sf_ == nullptr || finished_) return fail("CANNOT WRITE FILE: NOT OPEN");
  // The resampler's remaining output must reach the encoder before the stream is closed.
  if (resample_) {
    resampled_.clear();
    resample_->finish(resampled_);
    if (!resampled_.empty())
      if (platform::writeresult w = encode(resampled_); !w.ok()) return w;
  }
  // Closing still writes through the callbacks, so ioerror_ is looked at again afterwards. sf_ is
  // cleared whatever the result, so that discard() cannot close it twice.
  const int closed = sf_close(sf_);
  sf_ = nullptr;
  finished_ = true;
  if (!ioerror_.ok()) return fail(ioerror_.message);
  if (closed != 0)
    return fail("CANNOT WRITE " + std::string(infoof(format_).name) + ": " + upper(sf_error_number(closed)));
  return {};
}

platform::writeresult audiofile::placeat(const std::string& path) {
  if (!broken_.ok()) return broken_;
  if (!finished_) return fail("CANNOT WRITE FILE: NOT FINISHED");
  return file_.placeat(path);
}

void audiofile::discard() {
  // Closed while file_ still exists, because closing may call putbytes(). The position and errors
  // are reset after it, as those callbacks can change them.
  if (sf_ != nullptr) sf_close(sf_);
  sf_ = nullptr;
  file_.discard();
  at_ = 0;
  frames_ = 0;
  finished_ = false;
  broken_ = {};
  ioerror_ = {};
  resample_.reset();
}

std::int64_t audiofile::filelength() const { return std::int64_t(file_.size()); }

std::int64_t audiofile::seek(std::int64_t offset, int whence) {
  // Any whence other than SEEK_CUR and SEEK_END counts from the start. A target below 0 returns -1
  // and leaves the position alone; one past the end is accepted, and putbytes() fills the gap.
  const std::int64_t from = whence == SEEK_CUR ? at_ : whence == SEEK_END ? filelength() : 0;
  if (from + offset < 0) return -1;
  at_ = from + offset;
  return at_;
}

std::int64_t audiofile::read(void* into, std::int64_t count) {
  if (count <= 0 || at_ < 0) return 0;
  const std::size_t n =
      file_.readat(std::uint64_t(at_), {static_cast<std::uint8_t*>(into), std::size_t(count)});
  at_ += std::int64_t(n);
  return std::int64_t(n);
}

std::int64_t audiofile::putbytes(const void* from, std::int64_t count) {
  if (count <= 0) return 0;
  // After one failed write nothing more is stored, and the first reason stays in ioerror_.
  if (!ioerror_.ok()) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(from);
  std::uint64_t at = std::uint64_t(at_);
  std::uint64_t left = std::uint64_t(count);
  // Past the end: the gap is zeros, as in a file seeked beyond its end.
  static constexpr std::uint8_t zeros[4096] = {};
  // With 100 bytes in the file and a position of 5000, this appends 4096 zeros and then 804.
  while (at > file_.size()) {
    const std::size_t gap = std::size_t(std::min<std::uint64_t>(sizeof zeros, at - file_.size()));
    if (platform::writeresult w = file_.append({zeros, gap}); !w.ok()) {
      ioerror_ = w;
      return 0;
    }
  }
  // A write may straddle the end: 30 bytes at 90 in a file of 100 overwrite 10 and append 20.
  if (at < file_.size()) {
    const std::size_t over = std::size_t(std::min<std::uint64_t>(left, file_.size() - at));
    if (platform::writeresult w = file_.overwrite(at, {bytes, over}); !w.ok()) {
      ioerror_ = w;
      return 0;
    }
    bytes += over;
    at += over;
    left -= over;
  }
  if (left > 0) {
    if (platform::writeresult w = file_.append({bytes, std::size_t(left)}); !w.ok()) {
      ioerror_ = w;
      return 0;
    }
  }
  // The position moves only once all bytes are stored; a failure returns 0 and leaves it where it
  // was.
  at_ += count;
  return count;
}

}  // namespace audioexport
