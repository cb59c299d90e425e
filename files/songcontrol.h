#pragma once
// Moving a song between control and a songrecord. Interface thread, without the audio
// lock: applysong takes it itself for the part the step callback reads, and capturesong
// needs none (see there).
#include "files/songrecord.h"

namespace files {

// The song in control as a record: the slots, patterns and bars in use, each
// count held to its table so a stray count never reads past one. It reads only
// fields the interface thread alone writes (the audio thread writes the
// transport, the patterns' isplayed marks and the voices, none of which a record
// holds), so on the interface thread it needs no lock while the live song plays.
// The record then goes to any thread.
songrecord capturesong();

// Replaces the song in control with `song`, which checksong has passed. As a
// load does: one slot and no patterns in use, the arrangement cleared and its
// playing bar and view put at bar 0; the song-wide settings, then each slot set
// up from its catalogue row with the record's type, palette, filter and volume
// over it (kits too); each pattern cleared and filled; the bars. Slots past the
// song's keep their voices, patterns past it keep stale contents. Then the
// current instrument and the two list views are held to what is in use, pattern
// 0 is selected (none when the song has no patterns), looptime is 0 and version
// 3. The applytempo hook of control runs on the way, the applyeffect hook after.
// Everything the step callback reads is written under one hold of the audio lock
// (soundlock); the effect is built after it and swapped in on its own, and the
// selection and views are set after that, unlocked.
void applysong(const songrecord& song);

}  // namespace files
