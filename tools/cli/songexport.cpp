#include "tools/cli/songexport.h"

#include <cstdio>

#include "files/filecommands.h"
#include "model/control.h"

namespace clicommand {

int runsongexport(std::span<const std::string> args, std::string_view name, std::string_view usage,
                  songwriter write) {
  const auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s\n%.*s\n", int(name.size()), name.data(), why.c_str(),
                 int(usage.size()), usage.data());
    return 2;
  };
  std::string songpath, outpath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return fail("-o needs a file name");
      outpath = args[++i];
    } else if (songpath.empty() && !args[i].starts_with("-")) {
      songpath = args[i];
    } else {
      return fail("unexpected argument '" + args[i] + "'");
    }
  }
  if (songpath.empty()) return fail("no song file");
  if (outpath.empty()) return fail("no output file (-o)");

  control::init();  // the catalogue and the drum kits the song's slots play
  files::songrecord song;
  const files::filestatus read = files::readsongfile(songpath, song);
  if (!read.ok) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s: %s\n", int(name.size()), name.data(), songpath.c_str(),
                 read.message.c_str());
    return 1;
  }
  const files::filestatus written = write(song, outpath);
  if (!written.ok) {
    std::fprintf(stderr, "zavolirrum-cli %.*s: %s: %s\n", int(name.size()), name.data(), outpath.c_str(),
                 written.message.c_str());
    return 1;
  }
  std::printf("%s: %s\n", outpath.c_str(), written.message.c_str());
  return 0;
}

}  // namespace clicommand
