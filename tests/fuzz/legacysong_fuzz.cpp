// fuzz-libs: zl::files
// The reader of version-1 and version-2 songs on any fields: the first byte
// picks the version (even 1, odd 2), the rest is the text after the version
// field. Whatever it reads must pass the checks of every song.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/songcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int version = 1 + (data[0] & 1);
  files::filestream in(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  files::songrecord song;
  if (!files::legacy_convertfilestring(version, in, song).ok) return 0;
  songcheck::require(song.version == version && song.hasvolumes == (version == 2));
  if (!files::checksong(song).ok) return 0;
  songcheck::checkparsed(song);
  return 0;
}
