#pragma once
// The shared body of the export commands: SONG.vebo -o OUT, the song read and checked as
// LOAD reads it, then written by one of the exports, the outcome printed.
#include <span>
#include <string>
#include <string_view>

#include "files/songrecord.h"

namespace clicommand {

using songwriter = files::filestatus (*)(const files::songrecord& song, const std::string& path);

// Exit status 0 when written, 1 when the song cannot be read or the file not written,
// 2 for wrong arguments.
int runsongexport(std::span<const std::string> args, std::string_view name, std::string_view usage,
                  songwriter write);

}  // namespace clicommand
