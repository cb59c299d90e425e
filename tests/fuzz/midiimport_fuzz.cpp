// fuzz-libs: zl::midi
// libFuzzer target for MIDI import into the song: any input is refused with one
// of the reader's status texts, leaving the song as it was, or becomes a song
// whose bars, patterns and slots are all within their tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "midi/midicontrol.h"
#include "model/control.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int boxesbefore = control::numboxes;
  const files::filestatus s = midicontrol::importmidi(std::span<const std::uint8_t>(data, size));
  if (!s.ok) {
    const bool known = s.message == smfnotmidi || s.message == smfdamaged || s.message == smftruncated ||
                       s.message == smfunsupported || s.message == smftoolarge;
    if (!known || control::numboxes != boxesbefore) std::abort();
    return 0;
  }
  const arrangementclass& a = control::arrange;
  if (control::numinstrument != 16 || a.lastbar < 1 || a.lastbar > arrangementclass::maxbars) std::abort();
  if (control::numboxes < 0 || control::numboxes > control::maxpatterns) std::abort();
  if (control::boxcount < 1 || control::boxcount > control::maxboxcount) std::abort();
  for (int b = 0; b < a.lastbar; ++b) {
    for (const int c : a.bar[static_cast<std::size_t>(b)].channel) {
      if (c < -1 || c >= control::numboxes) std::abort();
    }
  }
  for (int p = 0; p < control::numboxes; ++p) {
    const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
    if (box.numnotes < 0 || box.numnotes > musicphraseclass::maxnotes || box.instr < 0 || box.instr > 15)
      std::abort();
  }
  return 0;
}
