#pragma once
// What the button actions hand to parts that plug in beside the toolkit: the dropdown
// lists and the MIDI import. Each is set once at start-up by its module; an unset
// entry is skipped (the action only animates its element). Interface thread only.
namespace guiseams {

// List types, as the list module numbers them.
inline constexpr int LIST_KEY = 0;
inline constexpr int LIST_SCALE = 1;
inline constexpr int LIST_SELECTINSTRUMENT = 4;
inline constexpr int LIST_BUFFERSIZE = 5;
inline constexpr int LIST_EFFECTS = 7;
inline constexpr int LIST_EXPORTS = 8;

// Fills the main list with the rows of `type` and opens it with its first row at (x, y).
inline void (*openlist)(int type, int x, int y) = nullptr;
// A dropdown list is open: the elements take no clicks and no held presses.
inline bool (*listisopen)() = nullptr;
// "IMPORT .mid": stops playback and asks for a MIDI file to import.
inline void (*openmidi)() = nullptr;

void reset();  // every entry unset (tests)

}  // namespace guiseams
