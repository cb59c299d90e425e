#pragma once
// The limits of the XM 1.04 layout that the model and the writer keep to.
// Counts past these either do not fit their on-disk field or name a table
// entry that players do not have.

struct XMFormat {
  static constexpr int orderEntries = 256;    // song positions in the order table
  static constexpr int maxPatterns = 256;     // pattern numbers are one byte in the order table
  static constexpr int maxRows = 256;         // rows per pattern, at least 1
  static constexpr int maxChannels = 32;      // tracks per row, at least 1
  static constexpr int maxInstruments = 128;  // instrument numbers 1 to 128 in a cell
  static constexpr int maxSamples = 16;       // samples per instrument
  static constexpr int keymapNotes = 96;      // keymap entries, one per playable note
  static constexpr int lastNote = 96;         // notes 1 to 96 are pitches, 0 is no note
  static constexpr int keyOff = 97;           // the note value that releases the track's note
  static constexpr int maxSampleVolume = 64;  // sample volume 0 to 64
  static constexpr int max16 = 0xFFFF;        // largest value of a 16-bit header field
  static constexpr int songNameWidth = 20;    // bytes of the module and tracker names
  static constexpr int nameWidth = 22;        // bytes of instrument and sample names
};
