#pragma once
// The shared body of the export commands: SONG -o OUT, the song loaded as LOAD loads it,
// then written as the program's export writes it (OUT with the export's extension added
// unless it has it; "-" for either end is a standard stream), the outcome printed.
#include <string>
#include <string_view>

#include "files/songrecord.h"
#include "tools/cli/command.h"

namespace clicommand {

struct songexporter {
  files::filestatus (*run)(const std::string& file);  // the export of the song in control
  std::string (*path)(const std::string& file);       // the path it writes for `file`
  std::string_view extension;                         // "mid", without the dot
};

// Exit status 0 when written, 1 when the song cannot be read or the file not written.
int runsongexport(const arguments& args, const songexporter& exporter);

}  // namespace clicommand
