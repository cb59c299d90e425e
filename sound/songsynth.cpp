/*
 * Binds one synthesizer to the global song state in control, whose callbacks ignore their context
 * argument.
 */
#include "sound/songsynth.h"

#include "model/control.h"

namespace songsynth {

void stepcall(void*) { control::_onTimerInterruption(); }

void streamcall(void*, const float* interleaved, int frames) {
  if (control::onstreamhook != nullptr) control::onstreamhook(interleaved, frames);
}

void connect(synth::synthesizer& s) {
  // Set before the update calls below, which are not passed s.
  control::musicsynth = &s;
  s.setstepcallback(&stepcall, nullptr);
  s.setstepinterval(1.0);
  control::swingoff = 0;
  control::updateeffects();
  s.setmaster(true);
  control::updatemaster();
  s.setbufferlistener(&streamcall, nullptr);
  control::updatetempo();
  s.start();
}

void disconnect(const synth::synthesizer& s) {
  // After a later connect, disconnecting the earlier synthesizer changes nothing.
  if (control::musicsynth == &s) control::musicsynth = nullptr;
}

}  // namespace songsynth
