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
