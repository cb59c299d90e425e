#pragma once
// While a soundlock exists the audio callback is not running. The interface takes one
// around every logic step and every frame draw, so the sequencer's step callback always
// sees a finished edit, and around each swap of prepared work (a loaded song, a new
// effect, the transport of a file command). Heavy work (reading, parsing, rendering,
// encoding, writing) runs before or after a hold, never inside one.
//
// The lock is the audio device's own, which may be taken again by the thread holding it:
// a command that takes one inside a logic step simply stays under the step's hold.
// Without a sound device it locks nothing, but holds are still timed.
//
// Interface thread only; never from the audio thread or a worker. Hold it for one step,
// one frame or one swap, never across a wait.
#include <SDL.h>

#include <cstdint>

class soundlock {
 public:
  soundlock();
  ~soundlock();
  soundlock(const soundlock&) = delete;
  soundlock& operator=(const soundlock&) = delete;

  // The longest outermost hold since resetholds(), in nanoseconds (the lock-time
  // benchmark and test read it).
  static std::int64_t longesthold();
  static void resetholds();

 private:
  SDL_AudioDeviceID id_;
  std::int64_t since_ = 0;  // steady-clock nanoseconds when the outermost hold began
};
