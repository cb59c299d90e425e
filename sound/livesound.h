#pragma once
// The live sound: the synthesizer that plays the song from launch, pulled by the default
// SDL audio device on SDL's audio thread. It lives for the whole run, like the rest of
// control's state.
//
// The program's start-up:
//   control::settings = &store;   // the settings store, kept for the whole run
//   livesound::install();         // init's last part now starts the sound
//   control::init();              // ... the synthesizer plays the default song
//   while (running) { platform::audiolock hold(livesound::lockid()); /* logic step */ }
//   livesound::shutdown();        // before SDL_Quit
// Once start() has returned the audio thread plays the song: from then on the song and the
// transport change only while platform::audiolock holds lockid(), the rest of init (a song
// file handed over at start-up) included.
// Interface thread only.
#include <SDL.h>

#include <string>

namespace livesound {

// Makes control::init() end with start() (its start-up hook) and points the song state's
// effect and tempo hooks at the synthesizer.
void install();
// The synthesizer set-up that ends start-up: the buffer size from control::settings (2048
// and written back when missing or not 2048, 4096 or 8192), a new synthesizer of that size
// connected to the sequencer, the effect at type 0 and strength 0, the tempo from bpm,
// playback on; then the default audio device is opened with that buffer size and started.
// Without a device (no sound card, no driver) nothing pulls the synthesizer, so the song
// stands still, and error() says why. A second call starts everything over.
void start();
// The device id for platform::audiolock; 0 (locking does nothing) before start and
// without a device.
SDL_AudioDeviceID lockid();
// Why there is no sound, as a status-line text; empty while a device plays.
const std::string& error();
bool audible();  // a real device is pulling the synthesizer
// Closes the device (its audio thread ends), then drops the synthesizer.
void shutdown();

}  // namespace livesound
