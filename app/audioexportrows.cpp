/*
 * Looks up the chosen row in a constant table, builds an export request from its format and flags
 * plus the song's current state, and hands the finished job to exportjob::start.
 */
#include "app/audioexportrows.h"

#include "export/audioexport.h"
#include "export/exportjob.h"
#include "model/control.h"

namespace {

struct rowjob {
  audioexportrow row;
  audioexport::audioformat format;
  bool exact, stems;
  const char* title;
  const char* label;
};

// Rows are found by value, so their order here is free; wav, stems and wavexact share wav16 and
// differ only in their flags and texts.
constexpr rowjob rows[] = {
    {audioexportrow::wav, audioexport::audioformat::wav16, false, false, "Export .wav File",
     "EXPORTING .WAV"},
    {audioexportrow::flac, audioexport::audioformat::flac16, false, false, "Export .flac File",
     "EXPORTING .FLAC"},
    {audioexportrow::ogg, audioexport::audioformat::vorbis, false, false, "Export .ogg File",
     "EXPORTING .OGG"},
    {audioexportrow::mp3, audioexport::audioformat::mp3, false, false, "Export .mp3 File", "EXPORTING .MP3"},
    {audioexportrow::stems, audioexport::audioformat::wav16, false, true, "Export Stems as .wav Files",
     "EXPORTING STEMS"},
    {audioexportrow::wavexact, audioexport::audioformat::wav16, true, false, "Export .wav File (Exact Loop)",
     "EXPORTING .WAV, EXACT LOOP"},
};

}  // namespace

// A row without a table entry starts nothing.
void startaudioexport(audioexportrow row) {
  for (const rowjob& r : rows) {
    if (r.row != row) continue;
    exportjob::job j;
    j.request.format = r.format;
    j.request.exact = r.exact;
    j.request.stems = r.stems;
    // Either stems or the mix, never both: the stems row gives mix false, the other five true.
    j.request.mix = !r.stems;
    j.request.noteschannels = audioexport::channelswithnotes();
    j.request.lineareffect = audioexport::lineareffect(control::effecttype, control::effectvalue);
    // Takes the request, so its fields must be filled in before this.
    j.make = audioexport::copyofsong(j.request);
    j.title = r.title;
    j.label = r.label;
    exportjob::start(std::move(j));
    return;
  }
}
