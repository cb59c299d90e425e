// The whole module in one pass: file header, patterns, instruments.
#include "trackermodule/xmbytes.h"
#include "trackermodule/xmsong.h"
#include "trackermodule/xmwriteinstrument.h"
#include "trackermodule/xmwritepattern.h"

namespace {

void writeheader(std::vector<uint8_t>& out, const XMSong& song) {
  const auto u = [](int v) { return static_cast<unsigned>(v); };  // checked to fit 16 bits
  putText(out, XMSong::idText);                                   // identification text, 17 bytes
  putBytes(out, song.songnameBytes());                            // module name, 20 bytes
  putU8(out, XMSong::separator);                                  // separator, 1 byte
  putBytes(out, song.trackerNameBytes());                         // tracker name, 20 bytes
  putU16(out, XMSong::formatVersion);                             // format version, 2 bytes
  putU32(out, XMSong::headerSize);                                // header size, 4 bytes
  putU16(out, u(song.songLength));                                // song length in positions, 2 bytes
  putU16(out, u(song.restartPos));                                // restart position, 2 bytes
  putU16(out, u(song.numChannels));                               // number of channels, 2 bytes
  putU16(out, u(song.numPatterns));                               // number of patterns, 2 bytes
  putU16(out, u(song.numInstruments));                            // number of instruments, 2 bytes
  putU16(out, u(song.flags));                                     // flags, 2 bytes
  putU16(out, u(song.defaultTempo));                              // default tempo in ticks per row, 2 bytes
  putU16(out, u(song.defaultBPM));                                // default BPM, 2 bytes
  putBytes(out, song.patternOrderTable());                        // pattern order table, 256 bytes
}

}  // namespace

XMWriteError XMSong::writeToStream(std::vector<uint8_t>& stream) const {
  if (const auto e = check(); e != XMWriteError::none) return e;
  writeheader(stream, *this);
  for (const auto& p : patterns) writeXMPattern(stream, p, numChannels);
  for (const auto& ins : instruments) writeXMInstrument(stream, ins);
  return XMWriteError::none;
}
