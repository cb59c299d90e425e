#include "trackermodule/xmwriteinstrument.h"

#include <algorithm>
#include <cstddef>

#include "trackermodule/xmbytes.h"

namespace {

constexpr uint32_t fullheadersize = 263;   // instrument header bytes when samples follow
constexpr uint32_t emptyheadersize = 29;   // instrument header bytes with no samples
constexpr uint32_t sampleheadersize = 40;  // bytes of each sample header
constexpr int envelopepoints = 12;         // points of each envelope, used or not
constexpr unsigned volumepointx = 0x1111;  // volume envelope point values; the envelope is off
constexpr unsigned volumepointy = 0x2222;
constexpr std::size_t envelopesettings = 14;  // point counts, sustain and loop points, types, vibrato
constexpr std::size_t reservedbytes = 22;

// Data bytes as written: a 16-bit sample drops an odd last byte.
uint32_t writtenlength(const XMSample& s) {
  auto n = static_cast<uint32_t>(s.data.size());
  if (s.bitsPerSample == 16) n &= ~uint32_t{1};
  return n;
}

void writesampleheader(std::vector<uint8_t>& out, const XMSample& s) {
  // A loop is kept inside the data, so players never read past the sample.
  const uint32_t length = writtenlength(s);
  const uint32_t loopstart = std::min(s.loopStart, length);
  const uint32_t looplength = std::min(s.loopLength, length - loopstart);
  const unsigned type = (s.loopsForward ? 1u : 0u) + (s.bitsPerSample == 16 ? 16u : 0u);
  const unsigned volume = std::min<unsigned>(s.volume, XMFormat::maxSampleVolume);

  putU32(out, length);                                     // sample length in bytes, 4 bytes
  putU32(out, loopstart);                                  // loop start in bytes, 4 bytes
  putU32(out, looplength);                                 // loop length in bytes, 4 bytes
  putU8(out, volume);                                      // volume 0 to 64, 1 byte
  putU8(out, s.finetune);                                  // finetune, 1 byte
  putU8(out, type);                                        // type: loop and bit depth, 1 byte
  putU8(out, s.panning);                                   // panning, 1 byte
  putU8(out, static_cast<uint8_t>(s.relativeNoteNumber));  // relative note number, 1 byte
  putU8(out, 0);                                           // reserved, 1 byte
  putBytes(out, s.nameBytes());                            // sample name, 22 bytes
}

}  // namespace

void writeXMInstrument(std::vector<uint8_t>& out, const XMInstrument& ins) {
  const auto& samples = ins.samples();
  putU32(out, samples.empty() ? emptyheadersize : fullheadersize);  // instrument header size, 4 bytes
  putBytes(out, ins.nameBytes());                                   // instrument name, 22 bytes
  putU8(out, 0);                                                    // instrument type, 1 byte
  putU16(out, static_cast<unsigned>(samples.size()));               // number of samples, 2 bytes
  if (samples.empty()) return;

  putU32(out, sampleheadersize);           // sample header size, 4 bytes
  putBytes(out, ins.keymapAssignments());  // sample number per note, 96 bytes
  for (int i = 0; i < envelopepoints; ++i) {
    putU16(out, volumepointx);  // volume envelope point x, 2 bytes
    putU16(out, volumepointy);  // volume envelope point y, 2 bytes
  }
  putZeros(out, envelopepoints * 4);  // panning envelope, 12 points of two 16-bit zeros, 48 bytes
  putZeros(out, envelopesettings);    // envelope counts, sustain, loops, types and vibrato, 14 bytes
  putU16(out, 0);                     // volume fadeout, 2 bytes
  putZeros(out, reservedbytes);       // reserved, 22 bytes

  for (const auto& s : samples) writesampleheader(out, s);
  for (const auto& s : samples) {
    putBytes(out, std::span(s.data).first(writtenlength(s)));  // sample data, its written length
  }
}
