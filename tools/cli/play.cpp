// zavolirrum-cli play-default: plays the start-up song (or the demo song) through the default
// audio device for a while, as the program does from launch. SDL_AUDIODRIVER picks the driver
// (e.g. "disk" writes the sound to the file named by SDL_DISKAUDIOFILE).
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "model/control.h"
#include "platform/audiodevice.h"
#include "platform/settings.h"
#include "sound/demosong.h"
#include "sound/livesound.h"
#include "tools/cli/command.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli play-default [--demo] [--seconds N] [--buffer N]\n"
    "Starts the sound as the program does and plays for N seconds (default 5).";

int runplay(const clicommand::arguments& args) {
  const bool demo = args.has("demo");
  const int seconds = args.integer("seconds", 5, 0, 3600);
  const int buffer = args.buffersize();
  platform::memorysettings settings;  // the tool leaves the program's own settings alone
  platform::setint(settings, platform::settingkey::buffersize, buffer);
  control::settings = &settings;
  livesound::install();
  control::init();
  if (!livesound::error().empty()) {
    clicommand::failure(args.name(), "", livesound::error());
    livesound::shutdown();
    return 1;
  }
  if (demo) {
    platform::audiolock hold(livesound::lockid());
    demosong::make();
    control::updatetempo();
  }
  std::printf("playing the %s song for %d s, buffer %d frames\n", demo ? "demo" : "start-up", seconds,
              control::currentbuffersize);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  livesound::shutdown();
  control::settings = nullptr;
  return 0;
}

const clicommand::registrar reg(
    {.name = "play-default",
     .summary = "play the start-up or demo song through the audio device",
     .usage = usage,
     .options = {{"demo", 0, "", "the built-in demo song instead of the start-up song (one empty bar)"},
                 {"seconds", 0, "N", "how long to play, 0 to 3600 (default 5)"},
                 clicommand::bufferoption},
     .run = runplay});

}  // namespace
