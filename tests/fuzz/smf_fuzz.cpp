// fuzz-libs: zl::smf
// libFuzzer target for the MIDI file reader. Any input must be refused with one
// of the reader's status texts and an empty file, or read; a file that reads
// must pair without trouble, pair the same read straight from the bytes, and come
// back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "midi/smf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A lower event limit than the program's keeps each run small; the checks
  // against the bytes that remain are the same.
  const smfreadresult r = readsmf(std::span<const std::uint8_t>(data, size), 200'000);
  if (!r.ok()) {
    const bool known = r.error == smfnotmidi || r.error == smfdamaged || r.error == smftruncated ||
                       r.error == smfunsupported || r.error == smftoolarge;
    if (!known || !r.file.tracks.empty()) std::abort();
    return 0;
  }
  const smfnotes notes = pairnotes(r.file);
  for (const smfnote& n : notes.notes) {
    if (n.length < 0 || n.pitch > 127 || n.channel > 15) std::abort();
  }
  // Paired straight from the bytes, as the import does, the notes are the same.
  std::vector<smfnote> streamed;
  smfnotepairer pairer([&streamed](const smfnote& n) { streamed.push_back(n); });
  if (!scansmf(std::span<const std::uint8_t>(data, size), pairer, 200'000).ok() || streamed != notes.notes)
    std::abort();
  const smfreadresult again = readsmf(writesmf(r.file), 200'000);
  if (!again.ok() || !(again.file == r.file)) std::abort();
  return 0;
}
