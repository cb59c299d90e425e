#pragma once
// While a soundlock exists the audio callback is not running: the interface holds
// one around every logic step and every frame draw, so the sequencer's step
// callback always sees a finished edit. Without a sound device it does nothing. Interface thread only; hold
// it for one step or one frame, never across a wait.
#include <SDL.h>

#include "sound/livesound.h"

class soundlock {
 public:
  soundlock() : id_(livesound::lockid()) {
    if (id_ != 0) SDL_LockAudioDevice(id_);
  }
  ~soundlock() {
    if (id_ != 0) SDL_UnlockAudioDevice(id_);
  }
  soundlock(const soundlock&) = delete;
  soundlock& operator=(const soundlock&) = delete;

 private:
  SDL_AudioDeviceID id_;
};
