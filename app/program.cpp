// zavolirrum: the program. With a song path, a program already running is handed the
// path and this start ends; otherwise this becomes the running program and opens
// its window. --help and --version print and end before any of that.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/main.h"
#include "files/recovery.h"
#include "platform/appwindow.h"
#include "platform/commandline.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/singleinstance.h"
#include "platform/tempfiles.h"
#include "render/appicon.h"

namespace {

// The parser and the help text both read this table, so an option added here is accepted and
// listed together. The long names must match the strings main passes to line.has.
constexpr platform::optionspec options[] = {
    {"help", 'h', "", "print this help and exit"},
    {"version", 'V', "", "print the version and exit"},
};

int printhelp() {
  const std::string text =
      "usage: zavolirrum [OPTIONS] [SONG.vebo]\n"
      "Opens the Zavo Lirrum window, with the song when one is given. When the program already\n"
      "runs on this display, the song is handed to it instead and this start ends.\n"
      "Work without a window: zavolirrum-cli.\n\noptions:\n" +
      platform::optionlist(options);
  std::fputs(text.c_str(), stdout);
  return 0;
}

// Goes to stderr, unlike the help text, and its 2 keeps a mistyped command line apart from the 1
// returned when the window cannot open.
int usage(const std::string& why) {
  std::fprintf(stderr, "zavolirrum: %s\nTry 'zavolirrum --help'.\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::commandline line = platform::parsecommandline(options, args);
  if (!line.error.empty()) return usage(line.error);
  if (line.has("help")) return printhelp();
  // The comma operator drops printf's character count, so the exit code is 0.
  if (line.has("version")) return std::printf("zavolirrum %s\n", ZL_VERSION), 0;
  if (line.operands.size() > 1) return usage("one song at a time, not '" + line.operands[1] + "'");
  const std::string songpath = line.operands.empty() ? "" : line.operands[0];
  const platform::socketplace place = platform::instancesocketpath();
  std::unique_ptr<platform::instancelistener> listener;
  if (!place.path.empty()) {
    if (!songpath.empty()) {
      // Tried before this start listens on the same path itself. Only a delivered song ends the
      // start; a failure is reported and, like any other outcome, falls through to opening the
      // song here.
      const platform::handoverresult handed = platform::handovertorunning(place.path, songpath);
      if (handed.outcome == platform::handoveroutcome::delivered) {
        std::printf("handed to the running Zavo Lirrum\n");
        return 0;
      }
      if (handed.outcome == platform::handoveroutcome::failed)
        std::fprintf(stderr, "zavolirrum: %s; opening the song here\n", handed.error.c_str());
    }
    platform::listenresult listening = platform::listenforhandovers(place.path);
    listener = std::move(listening.listener);
    // A missing listener does not stop the program: parts.handovers is then null, and a reason is
    // printed only if there is one.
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
  window->seticon(appicon::draw(64), 64);
  platform::filesettings settings;
  if (!settings.loadproblem().empty())
    std::fprintf(stderr, "zavolirrum: settings reset to defaults: %s%s%s\n", settings.loadproblem().c_str(),
                 settings.loadmessage().empty() ? "" : "; ", settings.loadmessage().c_str());

  platform::tooldialogs dialogs;
  // Holds plain pointers to locals of main, which therefore have to be declared outside the block
  // where app lives, so that they outlast it.
  Main::platformparts parts;
  parts.window = window.get();
  parts.dialogs = &dialogs;
  parts.settings = &settings;
  parts.handovers = listener.get();
  const std::unique_ptr<platform::midiinputs> midi = platform::makertmidiinputs("zavolirrum");
  parts.midi = midi.get();
  // "null" is the marker Main's constructor tests for no song. Started without arguments, songpath
  // is "", invokefile becomes "null" and no load is tried.
  parts.invokefile = songpath.empty() ? "null" : songpath;
  parts.startmessage = settings.loadmessage();
  // An empty folder here would leave Main without its recovery writer, and so without autosave.
  parts.recoveryfolder = files::recoveryfolder().string();
  {
    // The inner block makes app's destructor run before SDL_Quit. That destructor still submits a
    // last recovery copy, stops a background export, shuts the sound down and reads the settings
    // and dialogs pointers.
    Main app(parts);
    app.run();
  }
  SDL_Quit();
  return 0;
}
