// Random damage to valid files: the reader must refuse or read every result,
// never crash or hang (the ASan build checks the memory side), and whatever it
// reads must come back unchanged through the writer.
#include <gtest/gtest.h>

#include <random>

#include "midi/smf.h"
#include "tests/midi/smftestutil.h"

namespace {

std::vector<bytevec> seeds() {
  smfbuilder b;
  b.nexttrack();
  b.timesignature(0, 4, 2);
  b.tempo(0, 500000);
  b.nexttrack();
  b.program(0, 0, 5);
  for (int i = 0; i < 16; ++i) b.note(0, 60 + i, 100, i * 30, 45);
  return {
      writesmf(variedfile()), b.bytes(),
      smfwithtracks(0, 96, {hexbytes("00 90 3C 40 10 3E 41 10 3C 00 00 3E 00 00 C5 07 05 08 00 FF 2F 00")})};
}

bytevec mutate(bytevec b, std::mt19937& rng) {
  const auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::size_t{rng() % n}; };
  static const std::uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0x81, 0xFF,
                                             0xF0, 0xF7, 0x2F, 0x90, 0x3C};
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int k = 0; k < edits; ++k) {
    switch (rng() % 6) {
      case 0:
        if (!b.empty()) b[pick(b.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (!b.empty()) b[pick(b.size())] = interesting[pick(std::size(interesting))];
        break;
      case 2:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)),
                 static_cast<std::uint8_t>(rng()));
        break;
      case 3:
        if (!b.empty()) {
          const std::size_t at = pick(b.size());
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                  b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + pick(8))));
        }
        break;
      case 4:
        b.resize(pick(b.size() + 1));
        break;
      default: {  // repeat a stretch, as a doubled chunk or event would
        if (b.empty()) break;
        const std::size_t at = pick(b.size());
        const std::size_t n = std::min(b.size() - at, 1 + pick(32));
        const bytevec piece(b.begin() + static_cast<std::ptrdiff_t>(at),
                            b.begin() + static_cast<std::ptrdiff_t>(at + n));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), piece.begin(), piece.end());
        break;
      }
    }
  }
  return b;
}

TEST(smfmutation, damagedfilesarerefusedorreadconsistently) {
  std::mt19937 rng(20240611);
  const auto base = seeds();
  int read = 0;
  for (int i = 0; i < 6000; ++i) {
    const bytevec b = mutate(base[static_cast<std::size_t>(i) % base.size()], rng);
    const smfreadresult r = readsmf(b);
    if (!r.ok()) {
      EXPECT_TRUE(r.error == smfnotmidi || r.error == smfdamaged || r.error == smfunsupported ||
                  r.error == smftruncated || r.error == smftoolarge)
          << r.error;
      EXPECT_TRUE(r.file.tracks.empty());
      continue;
    }
    ++read;
    const smfnotes n = pairnotes(r.file);
    for (const smfnote& note : n.notes) ASSERT_GE(note.length, 0);
    const smfreadresult again = readsmf(writesmf(r.file));
    ASSERT_TRUE(again.ok()) << "case " << i;
    ASSERT_EQ(again.file, r.file) << "case " << i;
  }
  // Both sides of the reader were reached.
  EXPECT_GT(read, 100);
  EXPECT_LT(read, 6000);
}

}  // namespace
