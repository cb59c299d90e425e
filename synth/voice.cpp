// The voice parameter object is header-only; this file keeps the library non-empty
// until the engine sources arrive.
#include "synth/voice.h"
