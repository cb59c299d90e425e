#pragma once
// The question the program asks at start when a recovery copy of a song is newer
// than the song it came from: "RESTORE THE SONG YOU WERE EDITING?", YES or NO (Enter
// answers YES), in the style of the welcome dialog. YES brings the copy back as
// unsaved changes; either answer leaves the copy where it is and keeps it from being
// asked about again. Interface thread only, holding the audio lock.
#include <string>

namespace recoverydialog {

inline constexpr const char* page = "recovery";  // the window's name in the toolkit

// Opens the question for the copy at `copy`.
void offer(const std::string& copy);
bool shown();  // the question is on screen
// Builds the question into the toolkit's table (the page builder's share).
bool build(bool initalise);
// The answer: YES restores the copy; both close the question.
void answer(bool yes);

}  // namespace recoverydialog
