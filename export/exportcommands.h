#pragma once
// EXPORT .xm and EXPORT .mml: the song written to a chosen file, replacing it in one step
// (a failed write leaves the old file as it was), with the outcome as a status text.
// The dialogs that choose the file belong to the interface.
#include <string>
#include <string_view>

#include "files/songrecord.h"

namespace exports {

inline constexpr std::string_view xmexported = "SONG EXPORTED AS XM";
inline constexpr std::string_view xmexportedcut = "SONG EXPORTED AS XM: FIRST 256 BARS ONLY";
inline constexpr std::string_view mmlexported = "SONG EXPORTED AS MML";

// The path an export writes for a chosen file: the extension ("xm", "mml") appended
// unless the name already has it in any letter case, so "tune" becomes "tune.xm" and
// "TUNE.XM" stays.
std::string xmfilepath(const std::string& file);
std::string mmlfilepath(const std::string& file);

// Writes `song` (checked by files::checksong) to exactly `path`: as a module named after
// the path's file name, or as MML text. Renders on synthesizers of their own and reads
// control's catalogue and kits only, so they may run outside the audio lock. A module of
// more than 256 bars holds the first 256, and the status says so.
files::filestatus writexmfile(const files::songrecord& song, const std::string& path);
files::filestatus writemmlfile(const files::songrecord& song, const std::string& path);

// The chosen file's export of the song in control: playback stops, then the song goes
// to xmfilepath(file) or mmlfilepath(file). Shows the status text and returns it.
// Refused, touching nothing, while a WAV capture runs (files::refusedwhileexporting).
// Interface thread, without the audio lock: only stopping playback takes it; the song is
// copied (files::capturesong), rendered, encoded and written unlocked.
files::filestatus onexportxm(const std::string& file);
files::filestatus onexportmml(const std::string& file);

// The dialogs (exportdialogs.cpp): playback stops and the save dialog "Export .XM module
// file" (proposing "*.xm") or "Export MML music text file" ("*.mml") opens at the desktop;
// the chosen file, in a later logic step, goes to onexportxm or onexportmml. Nothing while
// another dialog is open.
void exportxm();
void exportmml();

}  // namespace exports
