/*
 * Holds one table of the export formats and answers from it: a format's properties, or the format
 * that an extension and a bit depth select. Extensions are compared in lower case, so
 * extensionof's result can go straight to formatfor.
 */
#include "export/audioformat.h"

#include <array>
#include <cctype>
#include <filesystem>

namespace audioexport {

namespace {

constexpr std::array<formatinfo, 8> formats = {{
    {audioformat::wav16, "wav", 16, "WAV", 44100},
    {audioformat::wav24, "wav", 24, "WAV", 44100},
    {audioformat::wavfloat, "wav", 32, "WAV", 44100},
    {audioformat::flac16, "flac", 16, "FLAC", 44100},
    {audioformat::flac24, "flac", 24, "FLAC", 44100},
    {audioformat::vorbis, "ogg", 0, "OGG", 44100},
    {audioformat::opus, "opus", 0, "OPUS", 48000},
    {audioformat::mp3, "mp3", 0, "MP3", 44100},
}};

}  // namespace

// A value without a row gets the first one, wav16.
const formatinfo& infoof(audioformat f) {
  for (const formatinfo& i : formats)
    if (i.format == f) return i;
  return formats[0];
}

std::string extensionof(const std::string& path) {
  std::string e = std::filesystem::path(path).extension().string();
  // std::filesystem keeps the dot, so it is cut off: "a.b.FLAC" gives "flac". A name like ".wav"
  // counts as having no extension.
  if (!e.empty()) e.erase(0, 1);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

std::optional<audioformat> formatfor(std::string_view extension, int bits, std::string& why) {
  std::string e(extension);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  bool known = false;
  for (const formatinfo& i : formats) {
    if (i.extension != e) continue;
    known = true;
    // Bits of 0 stand for 16 here, so "wav" with 0 finds wav16. "flac" with 32 matches no row but
    // leaves known set, so the message speaks of bits.
    if (i.bits == 0 || i.bits == (bits == 0 ? 16 : bits)) {
      if (i.bits == 0 && bits != 0) break;  // a lossy format has no bit depth to choose
      return i.format;
    }
  }
  if (!known) {
    why = e.empty() ? "no file extension: use .wav, .flac, .ogg, .opus or .mp3"
                    : "." + e + " is not a format we write: use .wav, .flac, .ogg, .opus or .mp3";
  } else if (e == "wav") {
    why = "WAV takes 16, 24 or 32 (float) bits";
  } else if (e == "flac") {
    why = "FLAC takes 16 or 24 bits";
  } else {
    why = "." + e + " has no bit depth to choose";
  }
  return std::nullopt;
}

}  // namespace audioexport
