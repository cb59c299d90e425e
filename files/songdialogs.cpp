// The dialog half of SAVE and LOAD: control::savevebo and control::loadvebo ask for
// a file; the answer comes in a later logic step and goes to onsavevebo or
// onloadvebo. A dialog takes the mouse release that closes it, so the mouse state is
// released after opening and after the answer (fixmouseclicks).
#include <string>

#include "files/filecommands.h"
#include "model/control.h"
#include "platform/dialogservice.h"

namespace {

void dialogfailed(const std::string& text) { control::showmessage(text); }

// The dialog took the release of the press that closed it.
void dialogclosed() { control::fixmouseclicks = true; }

}  // namespace

void control::savevebo() {
  platform::dialogrequest r{platform::dialogkind::save, "Save .vebo File", "", "*.vebo", {}};
  const bool asked = platform::askfile(
      r,
      [](const std::string& path) { files::onsavevebo(path); }, dialogfailed, dialogclosed);
  if (asked) fixmouseclicks = true;
}

void control::loadvebo() {
  platform::dialogrequest r{platform::dialogkind::open, "Load .vebo File", "", "", {"Vebo", {"*.vebo"}}};
  const bool asked = platform::askfile(
      r,
      [](const std::string& path) { files::onloadvebo(path); }, dialogfailed, dialogclosed);
  if (asked) fixmouseclicks = true;
}
