#pragma once
// A file dialog of one of the program's file commands: asks through the dialog
// service (platform/dialogservice.h); a dialog that cannot be shown says why on the
// status line, and the mouse state is released after the dialog opens and after
// it ends, since the dialog takes the button's release. Interface thread only.
#include <string>

#include "platform/dialogs.h"

namespace files {

// False, and nothing happens, while another dialog is open. `chosen` gets the path.
bool askfile(const platform::dialogrequest& request, void (*chosen)(const std::string& path));

}  // namespace files
