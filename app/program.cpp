// zavolirrum: the program. With a song path, a program already running is handed the
// path and this start ends; otherwise this becomes the running program and opens
// its window.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/main.h"
#include "platform/appwindow.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/singleinstance.h"
#include "platform/tempfiles.h"

int main(int argc, char** argv) {
  const std::string songpath = argc > 1 ? argv[1] : "";
  const platform::socketplace place = platform::instancesocketpath();
  std::unique_ptr<platform::instancelistener> listener;
  if (!place.path.empty()) {
    if (!songpath.empty()) {
      const platform::handoverresult handed = platform::handovertorunning(place.path, songpath);
      if (handed.outcome == platform::handoveroutcome::delivered) return 0;
      if (handed.outcome == platform::handoveroutcome::failed)
        std::fprintf(stderr, "zavolirrum: %s; opening the song here\n", handed.error.c_str());
    }
    platform::listenresult listening = platform::listenforhandovers(place.path);
    listener = std::move(listening.listener);
    if (!listener && !listening.error.empty())
      std::fprintf(stderr, "zavolirrum: %s\n", listening.error.c_str());
  } else {
    std::fprintf(stderr, "zavolirrum: no open-with hand-over: %s\n", place.error.c_str());
  }

  std::string error;
  std::unique_ptr<platform::sdlwindow> window =
      platform::sdlwindow::open("Zavo Lirrum", Main::defaultwidth, Main::defaultheight, error);
  if (!window) {
    std::fprintf(stderr, "zavolirrum: cannot open the window: %s\n", error.c_str());
    return 1;
  }
  // After SDL's start-up, whose own SIGINT and SIGTERM handlers this replaces.
  platform::guardtempfiles(platform::ourcachefolder());
  platform::filesettings settings;
  if (!settings.loadproblem().empty())
    std::fprintf(stderr, "zavolirrum: settings reset to defaults: %s\n", settings.loadproblem().c_str());

  platform::tooldialogs dialogs;
  Main::platformparts parts;
  parts.window = window.get();
  parts.dialogs = &dialogs;
  parts.settings = &settings;
  parts.handovers = listener.get();
  parts.invokefile = songpath.empty() ? "null" : songpath;
  {
    Main app(parts);
    app.run();
  }
  SDL_Quit();
  return 0;
}
