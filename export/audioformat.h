#pragma once
// The audio file formats a song exports to, named by a file's extension and, for WAV and
// FLAC, the bits per sample. Every format holds stereo; all but Opus at the synthesizer's
// 44100 Hz (Opus knows 48000 Hz, not 44100, so its exports are resampled).
#include <optional>
#include <string>
#include <string_view>

namespace audioexport {

enum class audioformat {
  wav16,     // WAV, 16-bit PCM: the samples of EXPORT .wav
  wav24,     // WAV, 24-bit PCM
  wavfloat,  // WAV, 32-bit IEEE float, not clipped
  flac16,    // FLAC, 16-bit: decodes to exactly the samples of wav16
  flac24,    // FLAC, 24-bit: decodes to exactly the samples of wav24
  vorbis,    // Ogg Vorbis, variable bit rate at about 170 kbit/s
  opus,      // Ogg Opus at 48000 Hz, about 128 kbit/s
  mp3,       // MPEG layer III, 192 kbit/s
};

struct formatinfo {
  audioformat format;
  std::string_view extension;  // without the dot, lower case
  int bits;                    // 16, 24 or 32 (float); 0 for the lossy formats
  std::string_view name;       // for status texts: "WAV", "FLAC", "OGG", "OPUS", "MP3"
  int samplerate;              // of the file, Hz
};

const formatinfo& infoof(audioformat f);

// The format of a file with `extension` (any letter case, without the dot) written with `bits`
// bits per sample (0: the format's default, 16 for WAV and FLAC). Nothing, with `why` set,
// for an extension we do not write or bits the format has not got.
std::optional<audioformat> formatfor(std::string_view extension, int bits, std::string& why);

// The extension of `path`'s file name, lower case, without the dot; empty when it has none.
std::string extensionof(const std::string& path);

}  // namespace audioexport
