#pragma once
// Recovery copies of the song: what autosave writes a few seconds after a change,
// so that no way of quitting loses work, and what the next start offers back.
//
// A copy is a text file in the recovery folder named after the song's file and the
// time it was written ("tune.vebo-20261226-001500.recovery", "untitled-...") that
// holds a first line "zavolirrum recovery", a second "origin=" and the song's path
// (empty for a song without one), then the song's text. The last `keepcopies` are
// kept; a copy is never deleted otherwise. Which copy the user last answered for
// is kept in the folder's "answered" file, so it is offered once.
// Any thread: nothing here touches control (restore excepted, see there).
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/songrecord.h"

namespace files {

inline constexpr int keepcopies = 5;

// $XDG_STATE_HOME/zavolirrum/recovery, or ~/.local/state/zavolirrum/recovery when
// XDG_STATE_HOME is unset or not absolute; empty when neither is known.
std::filesystem::path recoveryfolder();

// The text of a copy of `songtext` from the song at `origin`.
std::string recoverytext(std::string_view origin, std::string_view songtext);

// Writes a copy into `folder` (made when missing) in one step, then removes the
// oldest copies past `keepcopies`. `when` is the local time for the name. Returns
// the failure's status text, empty on success.
std::string writerecovery(const std::filesystem::path& folder, std::string_view origin,
                          std::string_view songtext, std::time_t when);

// The copies in `folder`, oldest first.
std::vector<std::filesystem::path> recoverycopies(const std::filesystem::path& folder);

// The copy the next start offers: the newest one, unless it was answered already
// or the song it came from has been saved since.
std::optional<std::filesystem::path> recoverytooffer(const std::filesystem::path& folder);

// Remembers that the user answered for `copy`; it is not offered again.
void markanswered(const std::filesystem::path& copy);

// Reads a copy: the song and where it came from, or why not ("CANNOT RESTORE: ...").
filestatus readrecovery(const std::filesystem::path& copy, songrecord& song, std::string& origin);

// Puts the copy's song into control as one undoable step, as unsaved changes to
// the song at its origin; shows "SONG RESTORED" or why not, and leaves the copy
// where it is either way. Interface thread, holding the audio lock.
filestatus restorerecovery(const std::filesystem::path& copy);

}  // namespace files
