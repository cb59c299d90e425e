// The dialog half of SAVE and LOAD: control::savevebo and control::loadvebo ask for
// a file; the answer comes in a later logic step and goes to onsavevebo or onloadvebo.
#include <filesystem>
#include <string>

#include "files/askfile.h"
#include "files/filecommands.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/paths.h"
#include "platform/dialogservice.h"

bool files::askfile(const platform::dialogrequest& asked_for, void (*chosen)(const std::string& path)) {
  // The dialogs start where the current song lives, once it has a file.
  platform::dialogrequest request = asked_for;
  if (request.folder.empty() && !history::songfile().empty()) {
    const std::string folder = std::filesystem::path(history::songfile()).parent_path().string();
    if (platform::isfolder(folder)) request.folder = folder;
  }
  const bool asked = platform::askfile(
      request, chosen, [](const std::string& text) { control::showmessage(text); },
      [] { control::fixmouseclicks = true; });
  if (asked) control::fixmouseclicks = true;
  return asked;
}

void control::savevebo() {
  files::askfile({platform::dialogkind::save, "Save .vebo File", "", "*.vebo", {}},
                 [](const std::string& path) { files::onsavevebo(path); });
}

void control::loadvebo() {
  files::askfile({platform::dialogkind::open, "Load .vebo File", "", "", {"Vebo", {"*.vebo"}}},
                 [](const std::string& path) { files::onloadvebo(path); });
}
