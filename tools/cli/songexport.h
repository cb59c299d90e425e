#pragma once
// The shared body of the export commands: SONG.vebo -o OUT, the song loaded as LOAD
// loads it, then written as the program's export writes it (OUT with the export's
// extension added unless it has it), the outcome printed.
#include <span>
#include <string>
#include <string_view>

#include "files/songrecord.h"

namespace clicommand {

struct songexporter {
  files::filestatus (*run)(const std::string& file);  // the export of the song in control
  std::string (*path)(const std::string& file);       // the path it writes for `file`
};

// Exit status 0 when written, 1 when the song cannot be read or the file not written,
// 2 for wrong arguments.
int runsongexport(std::span<const std::string> args, std::string_view name, std::string_view usage,
                  const songexporter& exporter);

}  // namespace clicommand
