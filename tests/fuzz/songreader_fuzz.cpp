// fuzz-libs: zl::files
// Any bytes as a song file: a song within every limit of the song state that
// saves and loads again unchanged, or a refusal that leaves the song alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/songcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  files::songrecord song;
  if (files::readsongtext(text, song).ok) {
    songcheck::checkparsed(song);
  } else {
    songcheck::checkrefused(text);
  }
  return 0;
}
