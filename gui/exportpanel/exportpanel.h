#pragma once
// The progress panel of an audio export rendering in the background: over the bottom right
// of the screen, its label, a bar of the share done, the share and the time left
// ("37%  0:12 LEFT") and a CANCEL button. The rest of the screen works as ever meanwhile.
// Interface thread only.
#include <string>

#include "render/gfx.h"

class KeyPoll;

namespace exportpanel {

bool shown();       // an export renders
rectclass panel();  // where the panel is on the current screen
rectclass cancelbutton();

// The time left as the panel shows it: "0:12 LEFT", "1:02:03 LEFT"; "" while unknown.
std::string timeleft(double seconds);

// The input step's share: a click on CANCEL cancels the export and is taken (true); any
// other click on the panel is taken too, so nothing under it acts.
bool click(KeyPoll& key);
// Drawn every frame while shown, over the editors and buttons.
void draw();

}  // namespace exportpanel
