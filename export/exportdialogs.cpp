// The dialog halves of EXPORT .xm and EXPORT .mml.
#include <string>

#include "export/exportcommands.h"
#include "files/askfile.h"
#include "model/control.h"

namespace exports {

void exportxm() {
  control::stopmusic();
  files::askfile({platform::dialogkind::save, "Export .XM module file", "", "*.xm", {}},
                 [](const std::string& path) { onexportxm(path); });
}

void exportmml() {
  control::stopmusic();
  files::askfile({platform::dialogkind::save, "Export MML music text file", "", "*.mml", {}},
                 [](const std::string& path) { onexportmml(path); });
}

}  // namespace exports
