#pragma once
// The export list's audio rows: each starts a background export (export/exportjob.h) of a
// copy of the song, in its format, with its dialog. Interface thread.
#include "gui/lists/lists.h"

void startaudioexport(audioexportrow row);
