#pragma once
// Following the playing bar: while the music plays and following is on, the arrangement
// view moves on to the playing bar when that bar leaves the view, so the playing position
// stays in sight. A view the user scrolled away from the playing bar stays where it was
// put until the playing bar comes back into it (or playback starts again). The choice is
// kept in the settings store. Interface thread only.
namespace followplay {

bool on();
void set(bool follow);  // and written to the settings store at once
void toggle();
void read();  // from the settings store (on when it has no value)

// The first bar the view shows after the playing bar went from bar `from` (-1: playback
// has just begun) to bar `to`, for a view of `columns` whole columns that began at
// `viewstart`: unchanged while `to` is in sight or the view was away from `from`, else `to`.
int viewfor(int viewstart, int columns, int from, int to);

// One logic step: the view follows the playing bar when following is on.
void step();

void reset();  // on, and no playing bar seen (tests)

}  // namespace followplay
