// The dialog half of SAVE and LOAD: control::savevebo and control::loadvebo ask for
// a file; the answer comes in a later logic step and goes to onsavevebo or onloadvebo.
#include <filesystem>
#include <string>

#include "files/askfile.h"
#include "files/filecommands.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/dialogservice.h"
#include "platform/paths.h"

std::string files::dialogfolder() {
  if (history::songfile().empty()) return {};
  const std::string folder = std::filesystem::path(history::songfile()).parent_path().string();
  return platform::isfolder(folder) ? folder : std::string();
}

bool files::askfile(const platform::dialogrequest& asked_for, void (*chosen)(const std::string& path)) {
  platform::dialogrequest request = asked_for;
  if (request.folder.empty()) request.folder = dialogfolder();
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
