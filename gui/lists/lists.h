#pragma once
// The dropdown lists: opening each list at its place, their hover and click
// stages of the input step, and their drawing. The lists themselves are
// uistate::list and uistate::secondlist (gui/uistate.h); control::filllist
// makes their rows. Interface thread only.
class KeyPoll;

// Opens the list of type t (control::LIST_...) at its own place, as its button or
// selector does: the key, scale and pattern-instrument lists on the footer, the
// category and voice lists under the instrument editor's selectors, the buffer
// size, effect and export lists on the FILE and ADVANCED panels. LIST_INSTRUMENT
// and LIST_MIDIINSTRUMENT both open the current instrument's voice list (the
// General MIDI group menu for a "MIDI" instrument, else the paged list of its
// category). A group type (10 to 25) opens the group menu with that group's
// second level beside it. Any other t does nothing.
void openlist(int t);
// Fills the list of type t and opens it with its first row at (x, y).
void openlistat(int t, int x, int y);
// The voice selector: the current instrument's voice list, as openlist(LIST_INSTRUMENT).
void openvoicelist();

bool listopen();  // either list is open: the editors ignore the mouse

// Input step: each open list's hovered row (stage 7); a click on the lists (stage
// 9): true when the first list took it.
void listhover();
bool listclick(KeyPoll& key);

void drawlist();  // both lists, when open, over everything drawn before

// Both lists cleared and no group open (install and tests).
void resetlists();
