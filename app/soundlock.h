#pragma once
// While a soundlock exists the audio callback is not running: the interface holds
// one around every logic step and every frame draw, so the sequencer's step
// callback always sees a finished edit. For a device without an audio thread (the
// null device) it does nothing. Interface thread only; hold it for one step or one
// frame, never across a wait.
#include "platform/audiodevice.h"

class soundlock {
 public:
  explicit soundlock(const platform::audiodevice* device) : id_(device != nullptr ? device->id() : 0) {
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
