// The export lists as tables of label and action.
#include "gui/lists/exportrows.h"

#include "export/audioexport.h"
#include "export/exportcommands.h"
#include "export/exportjob.h"
#include "gui/lists/lists.h"
#include "midi/midicontrol.h"
#include "model/control.h"

namespace {

// An audio row: a background export of a copy of the song, in its format, with its dialog.
struct audiojob {
  audioexport::audioformat format;
  bool exact, stems;
  const char* title;  // of the save dialog
  const char* label;  // on the progress panel
};

using audioformat = audioexport::audioformat;
enum audiorow { wav, flac, ogg, mp3, stems, wavexact };
constexpr audiojob audiojobs[] = {
    {audioformat::wav16, false, false, "Export .wav File", "EXPORTING .WAV"},
    {audioformat::flac16, false, false, "Export .flac File", "EXPORTING .FLAC"},
    {audioformat::vorbis, false, false, "Export .ogg File", "EXPORTING .OGG"},
    {audioformat::mp3, false, false, "Export .mp3 File", "EXPORTING .MP3"},
    {audioformat::wav16, false, true, "Export Stems as .wav Files", "EXPORTING STEMS"},
    {audioformat::wav16, true, false, "Export .wav File (Exact Loop)", "EXPORTING .WAV, EXACT LOOP"},
};

template <audiorow row>
void audio() {
  const audiojob& j = audiojobs[row];
  exportjob::job e;
  e.request.format = j.format;
  e.request.exact = j.exact;
  e.request.stems = j.stems;
  e.request.mix = !j.stems;
  e.request.noteschannels = audioexport::channelswithnotes();
  e.request.lineareffect = audioexport::lineareffect(control::effecttype, control::effectvalue);
  e.make = audioexport::copyofsong(e.request);
  e.title = j.title;
  e.label = j.label;
  exportjob::start(std::move(e));
}

constexpr exportrow firstrows[] = {
    {"EXPORT .wav", audio<wav>, "RECORD THE SONG AS A WAV FILE"},
    {"EXPORT .mid", [] { midicontrol::savemidi(); }, "THE NOTES AS A MIDI FILE"},
    {"> More", [] { openlist(control::LIST_MOREEXPORTS); }, "MORE FORMATS"},
};

constexpr exportrow morerows[] = {
    {"EXPORT .xm (wip)", [] { exports::exportxm(); }, "A TRACKER MODULE"},
    {"EXPORT .mml (wip)", [] { exports::exportmml(); }, "TEXT FOR THE SYNTHESIZER"},
    {"EXPORT .flac", audio<flac>, "LOSSLESS AUDIO FILE"},
    {"EXPORT .ogg", audio<ogg>, "COMPRESSED AUDIO FILE"},
    {"EXPORT .mp3", audio<mp3>, "COMPRESSED AUDIO FILE"},
    {"EXPORT stems", audio<stems>, "ONE AUDIO FILE PER CHANNEL"},
    {"EXPORT .wav (exact loop)", audio<wavexact>, "A WAV THAT LOOPS WITHOUT A GAP"},
};

}  // namespace

std::span<const exportrow> exportrows(int t) {
  if (t == control::LIST_EXPORTS) return firstrows;
  if (t == control::LIST_MOREEXPORTS) return morerows;
  return {};
}
