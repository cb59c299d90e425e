#pragma once
// The song file commands that take a path: SAVE and LOAD of a chosen file and
// the open-with hand-over, plus the two path operations the exports share. The
// dialogs that choose the path belong to the interface. Interface thread, without
// the audio lock: reading, parsing, checking, text making and writing run unlocked,
// and a load takes the lock only to swap the checked song in (applysong).
#include <string>
#include <string_view>

#include "files/songrecord.h"

namespace files {

// True when the file's name has an extension and that extension, in lower
// case, equals `extension` (given in lower case): "a/Tune.VEBO" has "vebo";
// "tune", "tune." and ".vebo" have none.
bool fileHasExtension(std::string_view file, std::string_view extension);

// The path with "." and `extension` appended.
std::string addExtensionToFile(std::string_view file, std::string_view extension);

// The path SAVE writes for a chosen file: ".vebo" appended unless the name
// already has that extension (any letter case), so "tune.txt" becomes
// "tune.txt.vebo" and "TUNE.VEBO" stays.
std::string songfilepath(const std::string& file);

// A WAV capture plays and records the song as it stands, so while one runs
// (control::nowexporting) the file commands (SAVE, LOAD, the hand-over, the
// MIDI export and import) are refused: they touch nothing and return this,
// which shows control::exportingmessage.
filestatus refusedwhileexporting();

// SAVE of the chosen file: the song's text replaces the file at
// songfilepath(file) in one step, so a failed write leaves the old file as it
// was. Shows "SONG SAVED" only once the file is in place, otherwise why not,
// and returns that status.
filestatus onsavevebo(const std::string& file);

// Reads and checks the song file at path without touching control (the
// command-line tool, and a load that parses before it takes the audio lock).
// Refuses a file larger than any song unread.
filestatus readsongfile(const std::string& path, songrecord& out);

// Loads the song file at path t, whatever its extension: a file that cannot be
// read, is larger than any song, or is not a whole song leaves the song as it
// was. Shows "SONG LOADED" or why not, and returns that status.
filestatus invokevebo(const std::string& t);

// LOAD of the file chosen in the dialog: as invokevebo.
filestatus onloadvebo(const std::string& file);

// Points control's loadinvokefile at invokevebo, so a song handed over before
// start-up ended is loaded by the same loader at the end of init.
void installfilehooks();

}  // namespace files
