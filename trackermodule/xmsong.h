#pragma once
// An extended tracker module (XM 1.04) held whole in memory: header values,
// order table, patterns and instruments, written to bytes in one pass.
// Knows nothing of songs: the converter fills it, then calls writeToStream.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trackermodule/xmformat.h"
#include "trackermodule/xminstrument.h"
#include "trackermodule/xmname.h"
#include "trackermodule/xmpattern.h"
#include "trackermodule/xmwriteerror.h"

class XMSong {
 public:
  static constexpr std::string_view idText = "Extended Module: ";  // the file's first 17 bytes
  static constexpr uint8_t separator = 26;                         // byte after the module name
  static constexpr uint16_t formatVersion = 0x0104;                // 1.04
  static constexpr uint32_t headerSize = 276;                      // header bytes from the size field on

  XMSong();  // module name of 20 blanks, the default tracker name, empty order table

  std::string songname() const { return songname_.text(); }  // 20 characters, blank-filled
  void setSongname(std::string_view text) { songname_.set(text); }
  std::string trackerName() const { return trackerName_.text(); }  // 20 characters, blank-filled
  void setTrackerName(std::string_view text) { trackerName_.set(text); }
  const std::array<uint8_t, XMFormat::songNameWidth>& songnameBytes() const { return songname_.bytes(); }
  const std::array<uint8_t, XMFormat::songNameWidth>& trackerNameBytes() const {
    return trackerName_.bytes();
  }

  // Song position `position` (0 to 255) plays pattern `pattern` (0 to 255).
  // False, and nothing changed, outside those ranges: there is no 257th entry.
  bool setPatternOrder(int position, int pattern);
  int patternOrder(int position) const;  // the pattern at a position, -1 outside 0 to 255
  const std::array<uint8_t, XMFormat::orderEntries>& patternOrderTable() const { return order_; }

  void addPattern(const XMPattern& pattern) { patterns.push_back(pattern); }  // does not touch numPatterns
  void addInstrument(const XMInstrument& instrument) {
    instruments.push_back(instrument);
  }  // nor numInstruments

  // Appends the whole module to `stream` and returns XMWriteError::none; or,
  // when the module does not fit the format (see XMWriteError), appends
  // nothing and says why.
  [[nodiscard]] XMWriteError writeToStream(std::vector<uint8_t>& stream) const;
  XMWriteError check() const;  // what writeToStream would refuse, or none

  // Header values as written. Kept as plain ints so that a count past its
  // field stays visible to the check instead of wrapping.
  int songLength = 0;      // song positions in use, 0 to 256
  int restartPos = 0;      // song position to go on from after the last
  int numChannels = 8;     // tracks per row, 1 to 32
  int numPatterns = 0;     // must equal patterns.size()
  int numInstruments = 0;  // must equal instruments.size()
  int flags = 1;           // bit 0: linear frequency table
  int defaultTempo = 0;    // ticks per row
  int defaultBPM = 0;      // beats per minute; a tick lasts 2.5 / defaultBPM seconds

  std::vector<XMPattern> patterns;        // numbered from 0 in this order
  std::vector<XMInstrument> instruments;  // numbered from 1 in this order

 private:
  XMName<XMFormat::songNameWidth> songname_;
  XMName<XMFormat::songNameWidth> trackerName_;
  std::array<uint8_t, XMFormat::orderEntries> order_{};  // pattern per song position
};
