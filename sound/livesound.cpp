/*
 * Owns the one live synthesizer and the audio device that pulls it, and ties both to control's
 * hooks. install only stores function pointers; start does the work and shutdown undoes it. The
 * device holds a plain pointer to the synthesizer, so the synthesizer is made before the device
 * and dropped after it.
 */
#include "sound/livesound.h"

#include <memory>

#include "model/control.h"
#include "platform/audiodevice.h"
#include "sound/songsynth.h"
#include "synth/synthesizer.h"

namespace livesound {

namespace {

struct livestate {
  std::unique_ptr<synth::synthesizer> synthesizer;
  std::unique_ptr<platform::audiodevice> device;  // destroyed first: it pulls the synthesizer
  std::string error;
};

livestate& live() {
  static livestate state;
  return state;
}

// The device callback, on SDL's audio thread while the interface does not hold the lock.
void pull(void* context, float* out, int frames) {
  static_cast<synth::synthesizer*>(context)->render(out, frames);
}

}  // namespace

void install() {
  control::startsound = &start;
  control::applyeffect = &control::updateeffects;
  control::applytempo = &control::updatetempo;
}

// The transport is set and the sequencer connected before the device starts, while no audio thread
// can yet be reading them.
void start() {
  shutdown();
  livestate& s = live();

  control::readbuffersize();
  s.synthesizer = std::make_unique<synth::synthesizer>(control::buffersize);
  control::currentbuffersize = s.synthesizer->buffersize();
  control::effecttype = 0;
  control::effectvalue = 0;
  control::looptime = 0;
  control::musicplaying = true;
  songsynth::connect(*s.synthesizer);

  platform::audioopen open =
      platform::openaudiodevice(control::currentbuffersize, &pull, s.synthesizer.get());
  s.device = std::move(open.device);
  s.error = std::move(open.error);
  s.device->start();
}

SDL_AudioDeviceID lockid() { return live().device ? live().device->id() : 0; }

const std::string& error() { return live().error; }

bool audible() { return live().device && !live().device->silent() && live().device->running(); }

// Both pointers are tested, so this may run before the first start, as start itself does, or twice
// in a row.
void shutdown() {
  livestate& s = live();
  if (s.device) s.device->stop();
  s.device.reset();
  if (s.synthesizer) songsynth::disconnect(*s.synthesizer);
  s.synthesizer.reset();
}

}  // namespace livesound
