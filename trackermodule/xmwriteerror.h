#pragma once
// Why a module was not written. The writer checks the whole module first and
// writes nothing at all when any of these holds.

enum class XMWriteError {
  none,                     // written
  songTooLong,              // songLength outside 0 to 256 (the order table has 256 entries)
  orderPastPatterns,        // a song position in use names a pattern the module does not have
  tooManyPatterns,          // more than 256 patterns
  patternCountMismatch,     // numPatterns differs from the patterns held
  tooManyInstruments,       // more than 128 instruments
  instrumentCountMismatch,  // numInstruments differs from the instruments held
  badChannelCount,          // numChannels outside 1 to 32
  badRowCount,              // a pattern with no rows or more than 256
  tooManyTracks,            // a row holds more cells than the module has channels
  headerValueOutOfRange,    // restartPos, flags, defaultTempo or defaultBPM outside 0 to 65535
  badSampleBits,            // a sample with bitsPerSample other than 8 or 16
  sampleTooLong,            // sample data longer than a 32-bit length can say
};

const char* describeXMWriteError(XMWriteError error);  // a short lower-case text for a status line
