// Our files checked by an independent reader (midicsv), and files of an
// independent writer (csvmidi) read by ours.
#include <gtest/gtest.h>

#include "midi/smf.h"
#include "tests/midi/externaltools.h"

namespace {

std::string textof(const bytevec& b) { return std::string(b.begin(), b.end()); }

// Three tracks: time signature and tempo, then channels 0 and 1, then channel 9. The arguments of
// note are channel, pitch, velocity, start and length, so the first pitch 60 ends at tick 30 just
// where the second begins, and pitch 42 starts and ends at tick 0.
smffile exportshape() {
  smfbuilder b;
  b.nexttrack();
  b.timesignature(0, 4, 2, 24, 8);
  b.tempo(0, 272727);
  b.nexttrack();
  b.program(0, 0, 5);
  b.program(0, 1, 33);
  b.note(0, 60, 127, 0, 30);
  b.note(1, 40, 127, 30, 60);
  b.note(0, 60, 127, 30, 960);
  b.nexttrack();
  b.program(0, 9, 0);
  b.note(9, 36, 127, 0, 30);
  b.note(9, 42, 127, 0, 0);
  return b.file();
}

TEST(smfexternal, midicsvlistsexactlyourevents) {
  if (!havetool("midicsv")) GTEST_SKIP() << "midicsv not installed";
  const auto dir = scratchdir("midicsv");
  // Both rounds reuse the same two file names, so the exit status must be checked: after a failed
  // run, out.csv could still hold the listing of the round before.
  for (const auto& [name, file] :
       {std::pair{"export shape", exportshape()}, std::pair{"varied", variedfile()}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(writefile(dir / "out.mid", writesmf(file)));
    ASSERT_EQ(runtool("midicsv", dir / "out.mid", dir / "out.csv"), 0);
    EXPECT_EQ(csvcomparable(textof(readfile(dir / "out.csv"))), csvlisting(file));
  }
  std::filesystem::remove_all(dir);
}

TEST(smfexternal, csvmidifilesreadbacktothesamenotes) {
  if (!havetool("csvmidi")) GTEST_SKIP() << "csvmidi not installed";
  const std::string csv =
      "0, 0, Header, 1, 2, 96\n"
      "1, 0, Start_track\n"
      "1, 0, Title_t, \"Conductor\"\n"
      "1, 0, Tempo, 600000\n"
      "1, 0, Time_signature, 3, 2, 24, 8\n"
      "1, 0, System_exclusive, 3, 65, 16, 247\n"
      "1, 0, End_track\n"
      "2, 0, Start_track\n"
      "2, 0, Program_c, 0, 40\n"
      "2, 0, Note_on_c, 0, 60, 100\n"
      "2, 48, Note_on_c, 0, 64, 90\n"
      "2, 96, Note_off_c, 0, 60, 0\n"
      "2, 96, Note_on_c, 0, 64, 0\n"
      "2, 96, Note_on_c, 9, 36, 127\n"
      "2, 100, Note_on_c, 9, 38, 126\n"
      "2, 120, Note_on_c, 9, 36, 0\n"
      "2, 130, Note_on_c, 9, 38, 0\n"
      "2, 200, End_track\n"
      "0, 0, End_of_file\n";
  const auto dir = scratchdir("csvmidi");
  ASSERT_TRUE(writefile(dir / "in.csv", bytevec(csv.begin(), csv.end())));
  ASSERT_EQ(runtool("csvmidi", dir / "in.csv", dir / "in.mid"), 0);
  const smfreadresult r = readsmf(readfile(dir / "in.mid"));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.file.division, 96);
  ASSERT_EQ(r.file.tracks.size(), 2u);
  // The end comes from the End_track record at 200, 70 ticks after the last note closes at 130.
  EXPECT_EQ(r.file.tracks[1].endtick, 200);
  const smfnotes n = pairnotes(r.file);
  // Notes stand in the order they close: pitches 60 and 64 at tick 96, 36 at 120, 38 at 130. Pitch
  // 36 runs from 96 to 120, hence length 24. The last number is the zero-based track, so track 2
  // of the text is 1 here.
  const std::vector<smfnote> want = {
      {0, 96, 60, 100, 0, 1}, {48, 48, 64, 90, 0, 1}, {96, 24, 36, 127, 9, 1}, {100, 30, 38, 126, 9, 1}};
  EXPECT_EQ(n.notes, want);
  // 60,000,000 / 600,000 microseconds a quarter gives 100 bpm.
  EXPECT_DOUBLE_EQ(n.firstbpm(), 100.0);
  ASSERT_EQ(n.timesigs.size(), 1u);
  EXPECT_EQ(n.timesigs[0].numerator, 3);
  EXPECT_EQ(n.timesigs[0].denominator, 4);
  ASSERT_EQ(n.programs.size(), 1u);
  EXPECT_EQ(n.programs[0].program, 40);
  // The listing of what we read matches the text it was made from.
  EXPECT_EQ(csvlisting(r.file), csvcomparable(csv));
  std::filesystem::remove_all(dir);
}

}  // namespace
