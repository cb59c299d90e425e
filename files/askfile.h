#pragma once
// A file dialog of one of the program's file commands: asks through the dialog
// service (platform/dialogservice.h); a dialog that cannot be shown says why on the
// status line, and the mouse state is released after the dialog opens and after
// it ends, since the dialog takes the button's release. Interface thread only.
#include <string>

#include "platform/dialogs.h"

namespace files {

// The folder the file dialogs start in: the current song's, once it has a file there;
// empty (the user's desktop) otherwise.
std::string dialogfolder();

// False, and nothing happens, while another dialog is open. `chosen` gets the path.
// A request without a folder starts in dialogfolder().
bool askfile(const platform::dialogrequest& request, void (*chosen)(const std::string& path));

}  // namespace files
