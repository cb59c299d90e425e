#pragma once
// The program's file dialogs as a service: a command asks for a file and names what
// to do with the answer; the answer is handled in a later logic step, when the main
// loop pumps the service, so the loop (sound and drawing) runs on while the dialog
// is open. One dialog at a time. Interface thread only.
#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace platform {

using dialoghandler = std::function<void(const std::string&)>;

// The dialogs asked from now on (the tools, or a script in tests); nullptr: none, so
// every request fails with a status text. Must outlive its use.
void usedialogs(dialogs* d);
dialogs* currentdialogs();

// Opens a dialog. When it ends, however it ends, `finished` runs first; then, when
// the user chose a file, `chosen` gets its path, and when the dialog could not be
// shown, `failed` gets a status-line text (a cancel calls neither). False, and
// nothing happens, while another dialog is open.
bool askfile(const dialogrequest& request, dialoghandler chosen, dialoghandler failed,
             std::function<void()> finished = {});

// Once per logic step: hands a finished dialog's answer to its handler.
void pumpdialogs();

bool dialogopen();  // a request is waiting for its answer

}  // namespace platform
