// The dialog halves of MIDI import and export.
#include <string>

#include "midi/midicontrol.h"
#include "model/control.h"
#include "platform/dialogservice.h"

namespace {

void dialogfailed(const std::string& text) { control::showmessage(text); }
void dialogclosed() { control::fixmouseclicks = true; }  // the dialog took the button's release

void ask(const platform::dialogrequest& r, void (*chosen)(const std::string&)) {
  control::stopmusic();
  if (platform::askfile(r, chosen, dialogfailed, dialogclosed)) control::fixmouseclicks = true;
}

}  // namespace

void midicontrol::openfile() {
  ask({platform::dialogkind::open, "Load .mid File", "", "",
       platform::filefilter::parse(std::string(midiFilter.description), midiFilter.pattern)},
      [](const std::string& path) { onloadmidi(path); });
}

void midicontrol::savemidi() {
  ask({platform::dialogkind::save, "Save .mid File", "", "*.mid", {}},
      [](const std::string& path) { onsavemidi(path); });
}
