#pragma once
// The ARRANGEMENT tab's upper panel: the grid of bars by eight channels, the
// timeline strip under it with the loop region, and the pattern list at the right
// edge from which patterns are dragged into the grid. Drawing and the input
// stages; the arrangement's data and operations are arrangementclass's.
// Interface thread only.
class KeyPoll;

// The bar table ends at bar 999 while the view may start at bar 1000: a column
// whose bar is past the table shows nothing and takes no action.
constexpr int nobar = -1;
int barofcolumn(int column);  // the bar shown in grid column `column`, or nobar

// What control::dragaction holds: no drag, a pattern dragged from a grid cell or
// from the pattern list (dropped on a cell or on the DELETE? box), the loop region
// drawn along the timeline.
namespace arrangementdrag {
constexpr int none = 0, fromgrid = 1, fromlist = 2, loop = 3;
}

// A pattern's thumbnail with its top-left corner at (x, y); forcezoom 1 to 4
// draws it at that zoom instead of the arrangement's.
void drawmusicbox(int x, int y, int pattern, int forcezoom = -1);

// Background (the five frames after an input event).
void drawarrangementeditor();
void drawtimeline();
void drawpatternmanager();
// Every frame.
void drawarrangementcursor();  // playing position, scroll edges, hovered cell
void drawtimeline_cursor();
void drawpatternmanager_cursor();

// Input stages, ARRANGEMENT tab.
void arrangementhover();                // 7: the hovered cell, timeline column or list slot
void arrangementclick(KeyPoll& key);    // 9: a new left press in the upper panel
void arrangementheld(KeyPoll& key);     // 9: held press (edge scrolling), right press, middle click
void arrangementrelease(KeyPoll& key);  // 10: the end of a drag
void arrangementwheel(KeyPoll& key);    // 11: zoom by the wheel

void resetarrangement();  // the hover fields of the editors back to their start
