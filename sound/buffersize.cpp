// The audio buffer size of control: chosen from a list, kept in the settings store, used
// when the synthesizer is made at start-up.
#include <array>
#include <cstdio>

#include "model/control.h"
#include "platform/settings.h"

int control::buffersize = control::defaultbuffersize;
int control::currentbuffersize = control::defaultbuffersize;
platform::settingsstore* control::settings = nullptr;

namespace {

// By buffer-size list entry: the three sizes for playing back first, then the two small
// ones for playing live, where a key is heard within one buffer.
constexpr std::array<int, 5> choices{2048, 4096, 8192, 1024, 512};

bool ischoice(int frames) {
  for (int c : choices)
    if (c == frames) return true;
  return false;
}

void storebuffersize() {
  if (control::settings == nullptr) return;
  platform::setint(*control::settings, platform::settingkey::buffersize, control::buffersize);
  const std::string problem = control::settings->flush();
  if (!problem.empty()) control::showmessage(problem);
}

}  // namespace

void control::readbuffersize() {
  buffersize = defaultbuffersize;
  if (settings == nullptr) return;
  const auto stored = settings->get(platform::settingkey::buffersize);
  const auto frames = platform::getint(*settings, platform::settingkey::buffersize);
  if (frames && ischoice(*frames)) {
    buffersize = *frames;
    return;
  }
  // A first run has no value; a hand-edited or damaged file may hold anything. Either way
  // the program plays with the default and the store holds a value it can use again.
  if (stored)
    std::fprintf(stderr,
                 "zavolirrum: stored buffer size \"%s\" is not 512, 1024, 2048, 4096 or 8192; using %d\n",
                 stored->c_str(), defaultbuffersize);
  storebuffersize();
}

void control::setbuffersize(int t) {
  if (t >= 0 && t < static_cast<int>(choices.size())) buffersize = choices[static_cast<std::size_t>(t)];
  storebuffersize();
}
