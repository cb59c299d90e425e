#pragma once
// The INSTRUMENT tab's upper panel: the list of instrument slots at the left and,
// for the current instrument, its category and voice selectors, the low-pass
// filter pad (cutoff across, resonance down) and the volume slider. When the
// selected pattern records its filter and is played by the current instrument,
// the pad and slider write that pattern's graphs at the step now playing.
// Interface thread only.
class KeyPoll;

void drawinstrumentlist();
void drawinstrument();

void instrumenthover();              // 7: the hovered list row
void instrumentclick(KeyPoll& key);  // 9: list rows and the two selectors
void instrumentheld(KeyPoll& key);   // 9: the pad and the slider while the button is held

// The filter values a press on the pad gives (instrumentlayout::padvalue).
struct filterpoint {
  int cutoff, resonance;
};

// The current instrument edits the selected pattern's graphs rather than itself.
bool recordingfilter();
