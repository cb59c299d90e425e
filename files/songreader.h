#pragma once
// Reading a song text into a songrecord. Nothing here changes control: a text is
// parsed whole, its counts checked before they size anything, and its values
// held to what the song state can take (checksong), all before a load touches
// the song. Failure texts are fit for the status line.
#include <string_view>

#include "files/filestream.h"
#include "files/songrecord.h"

namespace files {

// Reads a whole song text of any version into `out` and checks it (checksong).
// A text longer than maxsongfilebytes is refused unread. On failure `out` holds
// a partial record that must not be used.
// On success its status text says what checksong held, "" when nothing.
filestatus readsongtext(std::string_view text, songrecord& out);

// The status of a load that read `read`: "SONG LOADED", followed by what was
// held to range ("SONG LOADED, TEMPO HELD TO 220").
std::string loadedmessage(const filestatus& read);

// Reads the version field, then the song: a version-3 text here, any other
// version through legacy_convertfilestring. Counts outside the song's limits
// (instruments 1 to 16, patterns 0 to 4096, notes 0 to 128, bars 0 to 1000), and
// a text that ends before its last cell, stop the read with a failure. Values
// are stored as read; checksong holds them to range.
filestatus convertfilestring(filestream& in, songrecord& out);

// The song of a version-1 or version-2 text, read from just after its version
// field t: version 1 has no swing, effect or volumes; both store 16 graph steps.
// Any other t is refused and nothing more is read.
filestatus legacy_convertfilestring(int t, filestream& in, songrecord& out);

// Holds every value of a parsed record to what the song state can take. Fails
// for a catalogue row outside 0 to 365; otherwise clamps: swing to -10..10,
// effecttype outside 0..6 to 0, effectvalue to 0..130, a tempo of 0 or less to
// 120 and any other to the tempo control's 10..220, boxcount and barcount to 1..32, an instrument's type to
// the kit of its row, unknown palettes to the row's (for a pattern, its slot's) palette, filter and volume to
// their ranges, key to 0..11, scale to 0..22, a pattern's slot outside those in use to slot 0, graph values
// to their ranges, the loop region to 0 <= loopstart < loopend <= 1000, and cells naming no pattern in use to
// -1. A note's pitch is held to -1..127, its position to 0..31 and its length to 0..32000 steps (the whole
// song); its reserved field stays as it is. The status text says what was held ("TEMPO HELD TO 220", "NOTES
// HELD TO RANGE"), empty when nothing was.
filestatus checksong(songrecord& song);

}  // namespace files
