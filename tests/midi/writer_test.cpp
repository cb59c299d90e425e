/*
 * Pins down how a MIDI file model becomes bytes, and how the builder fills that model. Exact byte
 * strings fix the layout, and round trips through readsmf check that formats, divisions, payloads
 * and end ticks survive. Further writer tests feed it events out of order, out of range or not
 * storable. The builder tests look at the event lists directly, before any bytes are written.
 */
#include <gtest/gtest.h>

#include "midi/smf.h"
#include "tests/midi/smftestutil.h"

namespace {

// The shape of the song export: a conductor track, a melodic track and a
// percussion track.
smfbuilder exportlike() {
  smfbuilder b;
  b.nexttrack();
  b.timesignature(0, 4, 2, 24, 8);
  b.tempo(0, 500000);
  b.nexttrack();
  b.program(0, 0, 5);
  b.note(0, 60, 127, 0, 30);
  b.note(0, 64, 127, 30, 60);
  b.nexttrack();
  b.program(0, 9, 0);
  b.note(9, 36, 127, 0, 30);
  return b;
}

// The writer repeats the status byte on each event, and a note ends as a note-on of velocity 0.
// Delta times count from the previous event: the second note starts at tick 30, where the first
// ends, so its delta is 00, and its length of 60 shows as 3C. The conductor track's length 13 is 8
// + 7 + 4 = 19 bytes.
TEST(smfwriter, goldenbytesofaformat1file) {
  const bytevec want = hexbytes(
      "4D 54 68 64 00 00 00 06 00 01 00 03 00 78"
      "4D 54 72 6B 00 00 00 13"
      "  00 FF 58 04 04 02 18 08  00 FF 51 03 07 A1 20  00 FF 2F 00"
      "4D 54 72 6B 00 00 00 17"
      "  00 C0 05  00 90 3C 7F  1E 90 3C 00  00 90 40 7F  3C 90 40 00  00 FF 2F 00"
      "4D 54 72 6B 00 00 00 0F"
      "  00 C9 00  00 99 24 7F  1E 99 24 00  00 FF 2F 00");
  EXPECT_EQ(exportlike().bytes(), want);
}

// A track without events still gets its end-of-track event, so its length is 4 rather than 0.
TEST(smfwriter, emptyfileandemptytrack) {
  smffile f;
  EXPECT_EQ(writesmf(f), hexbytes("4D 54 68 64 00 00 00 06 00 01 00 00 00 78"));
  f.format = 0;
  f.division = 96;
  f.tracks.emplace_back();
  EXPECT_EQ(writesmf(f),
            hexbytes("4D 54 68 64 00 00 00 06 00 00 00 01 00 60 4D 54 72 6B 00 00 00 04 00 FF 2F 00"));
}

// Round trips: write, read back, compare the whole model.
struct roundtripcase {
  const char* name;
  smffile file;
};

std::vector<roundtripcase> roundtripcases() {
  std::vector<roundtripcase> cases;
  cases.push_back({"varied", variedfile()});
  cases.push_back({"export shape", exportlike().file()});
  {
    smffile f;
    f.format = 0;
    f.division = 96;
    smftrack t;
    // The last event falls at 199 * 7 = 1393, so the end tick of 5000 has to be carried by the
    // end-of-track event. Some velocities are 0, as for i = 0, and must come back as note-ons.
    for (int i = 0; i < 200; ++i) t.events.push_back(chan(i * 7, 0x90 | (i % 16), i % 128, (i * 3) % 128));
    t.endtick = 5000;
    f.tracks.push_back(t);
    cases.push_back({"format 0, every channel, end past last event", f});
  }
  {
    smffile f;
    f.format = 2;
    f.division = 0xE728;  // -25 fps, 40 ticks a frame
    smftrack a, b;
    a.events = {chan(10, 0xB0, 64, 127), chan(20, 0xB0, 64, 0)};
    a.endtick = 20;
    b.events = {metaev(5, 0x01, {'x'}), chan(5, 0xE0, 0x7F, 0x7F)};
    b.endtick = 5;
    f.tracks = {a, b};
    cases.push_back({"format 2, SMPTE division", f});
  }
  {
    smffile f;
    f.division = 0x7FFF;
    smftrack t;
    // The payload lengths need more than one byte: two for 200, three for 20000.
    t.events = {metaev(0, 0x7F, bytevec(200, 0x55)), sysexev(0, 0xF0, bytevec(20000, 0x11))};
    t.endtick = 0;
    f.tracks = {t, t, t};
    cases.push_back({"long payloads, repeated tracks", f});
  }
  return cases;
}

// Whole models are compared, so a case must hold what the writer keeps as it is: events in tick
// order, 7-bit channel data and an end tick no earlier than the last event.
TEST(smfwriter, roundtripsthroughthereader) {
  for (const auto& c : roundtripcases()) {
    SCOPED_TRACE(c.name);
    const smfreadresult r = readsmf(writesmf(c.file));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.file, c.file);
  }
}

// The tick of -5 counts as 0 before sorting, so pitch 4 lands between 2 and 5, in list order;
// sorting on the raw tick would put it first.
TEST(smfwriter, sortsstablybytickandclampsnegativeticks) {
  smffile f;
  smftrack t;
  t.events = {chan(60, 0x90, 1, 1), chan(0, 0x90, 2, 1), chan(60, 0x90, 3, 1), chan(-5, 0x90, 4, 1),
              chan(0, 0x90, 5, 1)};
  f.tracks = {t};
  const smfreadresult r = readsmf(writesmf(f));
  ASSERT_TRUE(r.ok());
  std::vector<std::pair<std::int64_t, int>> got;
  for (const auto& e : r.file.tracks[0].events) got.emplace_back(e.tick, e.data1);
  const std::vector<std::pair<std::int64_t, int>> want = {{0, 2}, {0, 4}, {0, 5}, {60, 1}, {60, 3}};
  EXPECT_EQ(got, want);
}

TEST(smfwriter, leavesouteventsafilecannothold) {
  smffile f;
  smftrack t;
  t.events = {chan(0, 0x40, 1, 1),   // no status bit
              chan(0, 0xF8, 0, 0),   // real-time message
              metaev(50, 0x2F, {}),  // end of track in the list
              chan(10, 0x90, 60, 100)};
  f.tracks = {t};
  const bytevec b = writesmf(f);
  // The listed end of track is not written as an event of its own, yet its tick still sets the
  // track's end: 0A + 28 is 10 + 40 = 50. The comparison starts after the 14-byte file header.
  EXPECT_EQ(bytevec(b.begin() + 14, b.end()), hexbytes("4D 54 72 6B 00 00 00 08  0A 90 3C 64  28 FF 2F 00"));
}

TEST(smfwriter, masksdatabytesto7bits) {
  smffile f;
  smftrack t;
  t.events = {chan(0, 0x95, 0xBC, 0xFF)};
  f.tracks = {t};
  const bytevec b = writesmf(f);
  // Offset 22 skips the 14-byte file header and the 8-byte track header. 0xBC loses its top bit
  // and becomes 3C.
  EXPECT_EQ(bytevec(b.begin() + 22, b.begin() + 26), hexbytes("00 95 3C 7F"));
}

TEST(smfbuilder, notesandchannelvaluesfollowtheexportrules) {
  smfbuilder b;
  b.nexttrack();
  // Appended later but earlier in time: sorted by tick, ties in append order,
  // so a note's own start always precedes its end.
  b.note(17, 200, 255, 90, 0);  // channel 1, pitch 72, velocity 127; zero length
  b.note(0, 60, 100, 0, 90);
  b.program(0, 3, 130);
  const smffile& f = b.file();
  ASSERT_EQ(f.tracks.size(), 1u);
  const std::vector<smfevent> want = {chan(0, 0x90, 60, 100), chan(0, 0xC3, 2), chan(90, 0x91, 72, 127),
                                      chan(90, 0x91, 72, 0), chan(90, 0x90, 60, 0)};
  EXPECT_EQ(f.tracks[0].events, want);
  EXPECT_EQ(f.tracks[0].endtick, 90);
}

TEST(smfbuilder, tracksandtheircurrentone) {
  smfbuilder b(0, 96);
  EXPECT_EQ(b.currenttrack(), -1);
  b.tempo(0, 0x1234567);  // no track yet: goes to a new first track, cut to 24 bits
  EXPECT_EQ(b.currenttrack(), 0);
  // addtrack appends without selecting, while nexttrack appends after the last track and selects
  // the new one, hence 2 and not 1.
  EXPECT_EQ(b.addtrack(), 1);
  EXPECT_EQ(b.currenttrack(), 0);
  EXPECT_EQ(b.nexttrack(), 2);
  b.trackname(0, "Bass");
  b.selecttrack(1);
  b.noteoff(3, 2, 40, 64);
  b.selecttrack(9);  // no such track: stays on 1
  b.controller(4, 2, 7, 99);
  const smffile& f = b.file();
  EXPECT_EQ(f.format, 0);
  EXPECT_EQ(f.division, 96);
  ASSERT_EQ(f.tracks.size(), 3u);
  // The tempo saturates at 0xFFFFFF; masking would have left 0x234567.
  EXPECT_EQ(f.tracks[0].events, std::vector<smfevent>{metaev(0, 0x51, {0xFF, 0xFF, 0xFF})});
  EXPECT_EQ(f.tracks[1].events, (std::vector<smfevent>{chan(3, 0x82, 40, 64), chan(4, 0xB2, 7, 99)}));
  EXPECT_EQ(f.tracks[2].events, std::vector<smfevent>{metaev(0, 0x03, {'B', 'a', 's', 's'})});
}

TEST(smfbuilder, tempoandtimesignaturebytes) {
  struct tempocase {
    std::uint32_t us;
    bytevec bytes;
  };
  // Tempos are stored high byte first: 7 * 65536 + 161 * 256 + 32 = 500000.
  for (const auto& c : {tempocase{500000, {7, 161, 32}}, tempocase{272727, {0x04, 0x29, 0x57}},
                        tempocase{6000000, {0x5B, 0x8D, 0x80}}}) {
    SCOPED_TRACE(c.us);
    smfbuilder b;
    b.tempo(0, c.us);
    EXPECT_EQ(b.file().tracks[0].events[0].payload, c.bytes);
  }
  smfbuilder b;
  // The denominator is given as a power of two, so 6 and 3 mean 6/8; the last two payload bytes
  // default to 24 and 8.
  b.timesignature(0, 6, 3);
  EXPECT_EQ(b.file().tracks[0].events[0], metaev(0, 0x58, {6, 3, 24, 8}));
}

}  // namespace
