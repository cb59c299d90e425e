/*
 * Checks the arguments, prepares control, loads the song and only then runs the exporter, each
 * failure ending the command before the next step. The exporter is handed just the output path, so
 * the song must already be loaded.
 */
#include "tools/cli/songexport.h"

#include <cstdio>

#include "model/control.h"
#include "tools/cli/command.h"

namespace clicommand {

int runsongexport(std::span<const std::string> args, std::string_view name, std::string_view usage,
                  const songexporter& exporter) {
  std::string songpath, outpath;
  if (!inputandoutput(args, name, usage, true, songpath, outpath)) return 2;
  control::init();  // the catalogue and the drum kits the song's slots play
  files::songrecord song;
  if (!loadsong(name, songpath, song)) return 1;
  const files::filestatus written = exporter.run(outpath);
  if (!written.ok) {
    // The name is printed with an explicit length because a string_view need not end in a zero
    // byte.
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s: %s\n", int(name.size()), name.data(), outpath.c_str(),
                 written.message.c_str());
    return 1;
  }
  std::printf("%s: %s to %s\n", songpath.c_str(), written.message.c_str(), exporter.path(outpath).c_str());
  return 0;
}

}  // namespace clicommand
