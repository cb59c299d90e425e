// The master volume of control: set with the MASTER arrows of the ADVANCED tab, kept in the
// settings store, applied by the synthesizer's master stage to live playback and exports alike.
#include <algorithm>
#include <cmath>

#include "model/control.h"
#include "platform/settings.h"
#include "synth/synthesizer.h"

int control::mastervolume = 0;

void control::updatemaster() {
  if (musicsynth == nullptr) return;
  musicsynth->master().setvolume(float(std::pow(10.0, mastervolume / 20.0)));
}

void control::setmastervolume(int db) {
  mastervolume = std::clamp(db, minmastervolume, maxmastervolume);
  updatemaster();
  if (settings == nullptr) return;
  platform::setint(*settings, platform::settingkey::mastervolume, mastervolume);
  const std::string problem = settings->flush();
  if (!problem.empty()) showmessage(problem);
}

void control::readmastervolume() {
  mastervolume = 0;
  if (settings != nullptr)
    mastervolume =
        platform::getint(*settings, platform::settingkey::mastervolume, 0, minmastervolume, maxmastervolume);
  updatemaster();
}
