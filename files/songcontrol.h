#pragma once
// Moving a song between control and a songrecord. Interface thread, holding the
// audio lock while applysong runs (it rewrites what the step callback reads).
#include "files/songrecord.h"

namespace files {

// The song in control as a record: the slots, patterns and bars in use, each
// count held to its table so a stray count never reads past one.
songrecord capturesong();

// Replaces the song in control with `song`, which checksong has passed. As a
// load does: one slot and no patterns in use, the arrangement cleared and its
// playing bar and view put at bar 0; the song-wide settings, then each slot set
// up from its catalogue row with the record's type, palette, filter and volume
// over it (kits too); each pattern cleared and filled; the bars. Slots past the
// song's keep their voices, patterns past it keep stale contents. Then the
// current instrument and the two list views are held to what is in use, pattern
// 0 is selected (none when the song has no patterns), looptime is 0 and version
// 3. The applyeffect and applytempo hooks of control run on the way.
void applysong(const songrecord& song);

}  // namespace files
