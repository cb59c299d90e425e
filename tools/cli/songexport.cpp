#include "tools/cli/songexport.h"

#include <cstdio>

#include "model/control.h"
#include "tools/cli/streams.h"

namespace clicommand {

int runsongexport(const arguments& args, const songexporter& exporter) {
  const std::string songpath = args.operand(0);
  outputfile out;
  inputfile in;
  if (!out.open(args.name(), args.required("output"), stemof(songpath), exporter.extension)) return 1;
  if (!in.open(args.name(), songpath)) return 1;
  control::init();  // the catalogue and the drum kits the song's slots play
  {
    files::songrecord song;  // gone before the export, which works on the song in control
    if (!loadsong(args.name(), in.path(), in.shown(), song)) return 1;
  }
  const files::filestatus written = exporter.run(out.path());
  const std::string where = exporter.path(out.path());
  if (!written.ok) return failure(args.name(), out.tostdout() ? "-" : where, written.message);
  if (!out.finish(args.name(), where)) return 1;
  if (!out.tostdout())
    std::printf("%s: %s to %s\n", in.shown().c_str(), written.message.c_str(), where.c_str());
  return 0;
}

}  // namespace clicommand
