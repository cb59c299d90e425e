// The dialog halves of MIDI import and export: playback stops, then a file is asked for.
#include <string>

#include "files/askfile.h"
#include "midi/midicontrol.h"
#include "model/control.h"

void midicontrol::openfile() {
  control::stopmusic();
  files::askfile({platform::dialogkind::open, "Load .mid File", "", "",
                  platform::filefilter::parse(std::string(midiFilter.description), midiFilter.pattern)},
                 [](const std::string& path) { onloadmidi(path); });
}

void midicontrol::savemidi() {
  control::stopmusic();
  files::askfile({platform::dialogkind::save, "Save .mid File", "", "*.mid", {}},
                 [](const std::string& path) { onsavemidi(path); });
}
