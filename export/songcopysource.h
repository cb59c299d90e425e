#pragma once
// The song as the window's exports play it: copies of the song in control, taken now on the
// interface thread, played on the export's worker while the live song plays and is edited.
#include "export/audioexport.h"

namespace audioexport {

// A source maker over copies of the song in control: one copy for the mix and one for each
// stem the request asks (a render plays its copy's transport and slots, so each file starts
// from a copy of its own). Interface thread; the maker may be called on any one thread.
sourcemaker copyofsong(const exportrequest& request);

}  // namespace audioexport
