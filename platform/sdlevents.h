#pragma once
// SDL's events in the program's terms (windowevents.h). Interface thread only.
#include <SDL.h>

#include <optional>

#include "platform/windowevents.h"

namespace platform {

// The virtual key of an SDL key, or -1 for a key the program has no number for.
int virtualkey(SDL_Keycode key);

// The program's view of one SDL event; nothing for events it does not use (key
// repeats among them: held keys are polled, never repeated). The caller still owns
// what the event holds (SDL_DROPFILE's file name, freed with SDL_free).
std::optional<windowevent> translate(const SDL_Event& e);

}  // namespace platform
