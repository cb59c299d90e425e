#pragma once
// One sample of an instrument: its header values and its data as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trackermodule/xmformat.h"
#include "trackermodule/xmname.h"

class XMSample {
 public:
  XMSample() = default;  // name of 22 blanks

  std::string name() const { return name_.text(); }  // 22 characters, blank-filled
  void setName(std::string_view text) { name_.set(text); }
  const std::array<uint8_t, XMFormat::nameWidth>& nameBytes() const { return name_.bytes(); }

  // The sample points as written: 8-bit or 16-bit little-endian delta values
  // (each point minus the one before, starting from 0). A 16-bit sample's
  // odd last byte is not written (half a point).
  std::vector<uint8_t> data;
  uint8_t volume = 0;             // 0 to 64; more is written as 64
  uint8_t finetune = 0;           // pitch offset in 1/128 semitones, as a signed byte
  uint8_t panning = 128;          // 0 left, 128 centre, 255 right
  int8_t relativeNoteNumber = 0;  // semitones added to every note played with the sample
  int bitsPerSample = 8;          // 8 or 16; the writer refuses any other
  uint32_t loopStart = 0;         // in bytes of data; kept inside the data when written
  uint32_t loopLength = 0;        // in bytes of data; kept inside the data when written
  bool loopsForward = false;      // loops from loopStart for loopLength bytes

 private:
  XMName<XMFormat::nameWidth> name_;
};
