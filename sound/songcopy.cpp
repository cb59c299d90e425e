#include "sound/songcopy.h"

#include <algorithm>

#include "sound/soundlock.h"

songcopy::songcopy() {
  patterncount = std::clamp(control::numboxes, 0, control::maxpatterns);
  // The patterns' isplayed marks are atomic, so they copy unlocked like the rest.
  patterns.assign(control::musicbox.begin(), control::musicbox.begin() + patterncount);
  bpm = control::bpm;
  swing = control::swing;
  boxcount = control::boxcount;
  effecttype = control::effecttype;
  effectvalue = control::effectvalue;
  mastervolume = control::mastervolume;
  soundlock hold;  // the audio thread moves the playing bar and writes the voices
  arrange = control::arrange;
  slots = control::instrument;
  kits = control::drumkit;
  looptime = 0;
  arrange.currentbar = arrange.loopstart;
}

songview songcopy::view() {
  songview v;
  v.patterns = patterns;
  v.patterncount = &patterncount;
  v.arrange = &arrange;
  v.slots = slots;
  v.kits = kits;
  v.bpm = &bpm;
  v.swing = &swing;
  v.boxcount = &boxcount;
  v.effecttype = &effecttype;
  v.effectvalue = &effectvalue;
  v.mastervolume = &mastervolume;
  v.playing = &playing;
  v.looptime = &looptime;
  v.swingoff = &swingoff;
  v.once = &once;
  v.muted = &mutedchannels;
  v.soloed = &soloedchannels;
  return v;
}
