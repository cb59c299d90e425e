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
    "Starts the sound as the program does and plays for N seconds (default 5).\n"
    "  --demo      the built-in demo song instead of the start-up song (one empty bar)\n"
    "  --buffer N  output buffer size: 2048, 4096 or 8192 (default 2048)";

int runplay(std::span<const std::string> args) {
  bool demo = false;
  int seconds = 5, buffer = 2048;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--demo") {
      demo = true;
    } else if ((a == "--seconds" || a == "--buffer") && i + 1 < args.size()) {
      if (!clicommand::toint(args[++i], a == "--seconds" ? seconds : buffer) || seconds < 0 ||
          seconds > 3600) {
        std::fprintf(stderr, "play-default: %s wants a whole number, not '%s'\n", a.c_str(), args[i].c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "play-default: unexpected argument '%s'\n%s\n", a.c_str(), usage);
      return 2;
    }
  }

  platform::memorysettings settings;  // the tool leaves the program's own settings alone
  platform::setint(settings, platform::settingkey::buffersize, buffer);
  control::settings = &settings;
  livesound::install();
  control::init();
  if (!livesound::error().empty()) {
    std::fprintf(stderr, "play-default: %s\n", livesound::error().c_str());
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

const clicommand::registrar reg({"play-default", "play the start-up or demo song through the audio device",
                                 usage, runplay});

}  // namespace
