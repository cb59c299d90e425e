// control: the window and interface state kept for the shell, the frame and the editors.
#include "model/control.h"

int control::currenttab = control::MENUTAB_FILE;
bool control::fullscreen = false;
std::string control::ctrl = "Ctrl";
int control::mx = 0, control::my = 0;
bool control::forceresize = false;
int control::savescreencountdown = 0;
int control::minresizecountdown = 0;
int control::doubleclickcheck = 0;
int control::arrangescrolldelay = 0;
int control::trashbutton = 0;
bool control::followmode = false;
int control::dragaction = 0;
// -1 stands for no pattern, because 0 is a real pattern number.
int control::dragpattern = -1;
int control::dragx = 0, control::dragy = 0;
bool control::clicklist = false;
bool control::clicksecondlist = false;
bool control::fixmouseclicks = false;
bool control::press_left = false, control::press_right = false, control::press_up = false;
bool control::press_down = false, control::press_space = false, control::press_enter = false;
bool control::keyheld = false;
bool control::fullscreentoggleheld = false;

// Puts each variable defined above back to the value it has at load. The two lists are separate,
// so a new variable needs a line in both, or its old value outlives a reset.
void control::resetinterface() {
  currenttab = MENUTAB_FILE;
  fullscreen = false;
  ctrl = "Ctrl";
  mx = my = 0;
  forceresize = false;
  savescreencountdown = minresizecountdown = 0;
  doubleclickcheck = arrangescrolldelay = 0;
  trashbutton = 0;
  followmode = false;
  dragaction = 0;
  dragpattern = -1;
  dragx = dragy = 0;
  clicklist = clicksecondlist = fixmouseclicks = false;
  press_left = press_right = press_up = press_down = press_space = press_enter = false;
  keyheld = fullscreentoggleheld = false;
  // The cursor, cell sizes and key repeat state are defined with the pattern editor and have their
  // own reset. Calling it here means one call restores both groups.
  reseteditor();
}
