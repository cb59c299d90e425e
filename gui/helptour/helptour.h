#pragma once
// The help tour: builds the welcome dialog and the tour pages into the toolkit's
// table (guiclass::pagebuilder), opens the next page when the user has done what a
// waiting page asks (the last stage of the input step), and opens the welcome
// dialog on a first run. Interface thread only, inside a logic step.
#include <string>

#include "gui/helptour/helppages.h"
#include "render/gfx.h"

namespace helptour {

// Builds page `name` ("firstrun" or a tour page) into the table; with `initalise`
// the window first takes the page's default place, size and title. False for a name
// that is no page.
bool buildpage(const std::string& name, bool initalise);

// The condition check at the end of an input step: a waiting page whose condition was
// signalled in this step gives way to the next page. A closed window waits for
// nothing, however it was closed. The signal is spent either way.
void checkconditions();

// Places a dialog in the welcome's style: 700 wide, six rows high, in the middle
// of the screen, titled `title`.
void placedialog(std::string_view title);

// Opens the welcome dialog (the caller rebuilds the tab and spends the press).
void openfirstrun();

// The highlight rectangle of `a` on the current screen.
rectclass areaof(area a);

// The default place of a page on the current screen.
int place(coordinate c);

// A line's text with {ctrl} replaced by the modifier key's name.
std::string withctrl(std::string_view text);

}  // namespace helptour
