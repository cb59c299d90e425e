#pragma once
// The song in control as text and back: what SAVE writes and LOAD reads.
// Interface thread; neither needs the audio lock held (loadfilestring takes it for
// its swap, see applysong).
#include <string>
#include <string_view>

#include "files/songrecord.h"

namespace files {

// The version-3 text of the song in control.
std::string makefilestring();

// Replaces the song in control with the song in text s, of any version, when it
// reads and checks whole; then the status text is "SONG LOADED" (with what was
// held to range, see loadedmessage). Otherwise the
// song is left exactly as it was and the status text says why. Shows nothing:
// the file commands show the status.
filestatus loadfilestring(std::string_view s);

}  // namespace files
