#include <gtest/gtest.h>

#include "midi/smf.h"
#include "tests/midi/smftestutil.h"

namespace {

// A failed read is reported but does not stop the caller, which then gets the file from the failed
// result. Callers therefore assert the number of tracks before they index into them.
smffile mustread(const bytevec& b) {
  const smfreadresult r = readsmf(b);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.file;
}

TEST(smfreader, runningstatus) {
  // Note-on 60 then, with running status, 62 and the velocity-0 ends; a
  // program change (one data byte) under running status; running status kept
  // across a meta event and a system exclusive message.
  const bytevec b = smfwithtracks(0, 96,
                                  {hexbytes("00 90 3C 40  10 3E 41  10 3C 00  00 3E 00"
                                            "00 C5 07  05 08"
                                            "00 FF 01 01 41  00 F0 01 F7  00 09"
                                            "00 FF 2F 00")});
  const smffile f = mustread(b);
  ASSERT_EQ(f.tracks.size(), 1u);
  // Deltas add up to absolute ticks: 0, then 0x10 gives 16, another 0x10 gives 32, and 5 gives 37.
  // The byte 0xC5 replaces 0x90 as running status, so "05 08" is delta 5 and one data byte. The
  // end-of-track event is not in the list; it shows up as endtick.
  const std::vector<smfevent> want = {
      chan(0, 0x90, 60, 64),   chan(16, 0x90, 62, 65),    chan(32, 0x90, 60, 0),
      chan(32, 0x90, 62, 0),   chan(32, 0xC5, 7),         chan(37, 0xC5, 8),
      metaev(37, 0x01, {'A'}), sysexev(37, 0xF0, {0xF7}), chan(37, 0xC5, 9)};
  EXPECT_EQ(f.tracks[0].events, want);
  EXPECT_EQ(f.tracks[0].endtick, 37);
  EXPECT_EQ(f.format, 0);
  EXPECT_EQ(f.division, 96);
}

TEST(smfreader, metasysexandunknownchunksareskippedsafely) {
  const bytevec b =
      concat({smfheader(1, 2, 480), smfchunk("XFIH", hexbytes("01 02 03")),
              smfchunk("MTrk", hexbytes("00 FF 03 04 4C 65 61 64"  // track name
                                        "00 FF 7F 00"              // empty proprietary meta
                                        "00 FF 21 01 00"           // MIDI port
                                        "00 F0 05 43 10 4C 00 F7"  // system exclusive
                                        "83 60 F7 02 90 3C"        // escape: raw bytes that look like a note
                                        "00 FF 2F 00"
                                        "00 90 3C 7F")),  // after the end: ignored
              smfchunk("JUNK", bytevec(1000, 0x90)),
              smfchunk("MTrk", hexbytes("00 91 30 70 60 81 30 00 00 FF 2F 00"))});
  const smffile f = mustread(b);
  ASSERT_EQ(f.tracks.size(), 2u);
  // Track name, proprietary meta, port, system exclusive and escape make five. The end of track is
  // not stored, and the note-on behind it must not appear.
  ASSERT_EQ(f.tracks[0].events.size(), 5u);
  EXPECT_EQ(f.tracks[0].events[0], metaev(0, 0x03, {'L', 'e', 'a', 'd'}));
  EXPECT_EQ(f.tracks[0].events[3], sysexev(0, 0xF0, {0x43, 0x10, 0x4C, 0x00, 0xF7}));
  // The delta 83 60 is 3 x 128 + 96 = 480. The payload of an F7 escape is kept as raw bytes and is
  // not parsed as a channel message.
  EXPECT_EQ(f.tracks[0].events[4], sysexev(480, 0xF7, {0x90, 0x3C}));
  EXPECT_EQ(f.tracks[0].endtick, 480);
  EXPECT_EQ(f.tracks[1].events, (std::vector<smfevent>{chan(0, 0x91, 48, 112), chan(96, 0x81, 48, 0)}));

  const smfnotes n = pairnotes(f);
  ASSERT_EQ(n.notes.size(), 1u);  // the sysex bytes 90 3C opened nothing
  EXPECT_EQ(n.notes[0], (smfnote{0, 96, 48, 112, 1, 1}));
}

TEST(smfreader, headerlongerthansixbytesandtrackwithoutend) {
  // The header announces 8 bytes, so AB CD has to be skipped by that length; a reader that assumed
  // 6 would look for the track chunk two bytes too early.
  bytevec b = hexbytes("4D 54 68 64 00 00 00 08 00 01 00 01 01 E0 AB CD");
  const bytevec t = smfchunk("MTrk", hexbytes("00 90 3C 40 81 00 80 3C 00"));
  b.insert(b.end(), t.begin(), t.end());
  const smffile f = mustread(b);
  EXPECT_EQ(f.division, 480);
  ASSERT_EQ(f.tracks.size(), 1u);
  EXPECT_EQ(f.tracks[0].events.size(), 2u);
  // Without an end-of-track event the end is the tick of the last event: 81 00 is 1 x 128 + 0 =
  // 128.
  EXPECT_EQ(f.tracks[0].endtick, 128);
}

// Untrusted bytes: each case gives its error, or reads with the safe result noted.
struct damagedcase {
  const char* name;
  bytevec bytes;
  std::string_view error;  // "" when the file reads
  std::size_t tracks;      // tracks read when it does
  bool cut = false;        // read as a file cut short
};

std::vector<damagedcase> damagedcases() {
  const bytevec note = hexbytes("00 90 3C 40 10 80 3C 00 00 FF 2F 00");
  const bytevec good = smfwithtracks(1, 96, {note});
  std::vector<damagedcase> c;
  c.push_back({"empty", {}, smfnotmidi, 0});
  c.push_back({"not a header", hexbytes("52 49 46 46 00 00 00 06"), smfnotmidi, 0});
  c.push_back({"only the header id", hexbytes("4D 54 68 64"), smftruncated, 0});
  c.push_back({"truncated header", bytevec(good.begin(), good.begin() + 11), smftruncated, 0});
  c.push_back({"header length 5", hexbytes("4D 54 68 64 00 00 00 05 00 01 00 01 00 60"), smfdamaged, 0});
  c.push_back(
      {"header length past the end", hexbytes("4D 54 68 64 FF FF FF F0 00 01 00 01 00 60"), smftruncated, 0});
  c.push_back({"format 3", smfwithtracks(3, 96, {note}), smfunsupported, 0});
  c.push_back({"division 0", smfwithtracks(1, 0, {note}), smfdamaged, 0});
  c.push_back({"SMPTE rate 23", smfwithtracks(1, 0xE928, {note}), smfdamaged, 0});
  c.push_back({"SMPTE zero ticks a frame", smfwithtracks(1, 0xE200, {note}), smfdamaged, 0});
  c.push_back({"SMPTE 29.97 reads", smfwithtracks(1, 0xE350, {note}), "", 1});
  {
    bytevec b = good;
    b.resize(b.size() - 3);
    c.push_back({"track cut short", b, "", 1, true});
  }
  {
    bytevec b = good;
    b[14 + 7] = 0x40;  // track length 64, 12 bytes there
    c.push_back({"chunk length past the end", b, "", 1, true});
  }
  {
    bytevec b = good;
    b[14 + 4] = 0xFF;  // length near 4 GB
    c.push_back({"chunk length 4 GB", b, "", 1, true});
  }
  {
    bytevec b = good;
    b.resize(14 + 8 + 2);  // the cut falls inside the first event
    c.push_back({"cut before the first whole event", b, smftruncated, 0});
  }
  {
    bytevec b = good;
    b[10] = 0xFF;
    b[11] = 0xFF;
    c.push_back({"track count 65535 with one track", b, "", 1});
  }
  {
    bytevec b = good;
    b[11] = 0;
    c.push_back({"track count 0 with one track", b, "", 0});
  }
  c.push_back({"tracks announced, none there", smfheader(1, 2, 96), smftruncated, 0});
  c.push_back({"no tracks announced, none there", smfheader(1, 0, 96), "", 0});
  c.push_back({"tail too short for a chunk",
               concat({smfheader(1, 2, 96), smfchunk("MTrk", note), hexbytes("4D 54 72")}), "", 1});
  c.push_back({"VLQ of 5 bytes", smfwithtracks(1, 96, {hexbytes("80 80 80 80 00 90 3C 40")}), smfdamaged, 0});
  c.push_back(
      {"VLQ cut by the chunk end", smfwithtracks(1, 96, {hexbytes("00 90 3C 40 81")}), smfdamaged, 0});
  c.push_back({"delta with no event", smfwithtracks(1, 96, {hexbytes("00 90 3C 40 10")}), smfdamaged, 0});
  c.push_back({"running status without status", smfwithtracks(1, 96, {hexbytes("00 3C 40")}), smfdamaged, 0});
  c.push_back({"data byte with top bit", smfwithtracks(1, 96, {hexbytes("00 90 3C C0")}), "", 1});
  c.push_back({"channel message cut", smfwithtracks(1, 96, {hexbytes("00 90 3C")}), smfdamaged, 0});
  c.push_back(
      {"meta length past chunk", smfwithtracks(1, 96, {hexbytes("00 FF 03 10 41 42")}), smfdamaged, 0});
  c.push_back({"meta without type", smfwithtracks(1, 96, {hexbytes("00 FF")}), smfdamaged, 0});
  c.push_back(
      {"sysex length of 5 bytes", smfwithtracks(1, 96, {hexbytes("00 F0 FF FF FF FF 7F")}), smfdamaged, 0});
  c.push_back(
      {"sysex length past chunk", smfwithtracks(1, 96, {hexbytes("00 F0 8F FF FF 7F 00")}), smfdamaged, 0});
  c.push_back({"real-time byte", smfwithtracks(1, 96, {hexbytes("00 F8")}), smfdamaged, 0});
  c.push_back({"song position byte", smfwithtracks(1, 96, {hexbytes("00 F2 00 00")}), smfdamaged, 0});
  c.push_back({"second track damaged", smfwithtracks(1, 96, {note, hexbytes("00 3C")}), smfdamaged, 0});
  c.push_back({"empty track chunk", smfwithtracks(1, 96, {{}}), "", 1});
  return c;
}

TEST(smfreader, damagedinputs) {
  for (const auto& c : damagedcases()) {
    SCOPED_TRACE(c.name);
    const smfreadresult r = readsmf(c.bytes);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.file.tracks.size(), c.error.empty() ? c.tracks : 0u);
    EXPECT_EQ(r.cutshort, c.cut);
  }
}

// As players read them: a file cut short keeps every event before the cut, and a data
// byte with its top bit set (velocity 0xCC from a notation program) is held to 127.
TEST(smfreader, lenientreading) {
  const bytevec body =
      hexbytes("00 90 3C CC 10 80 3C 00 00 90 3E 40 10 3E 00 00 90 40 40 10 40 00 00 FF 2F 00");
  const bytevec whole = smfwithtracks(1, 96, {body, hexbytes("00 C1 05 00 FF 2F 00")});
  struct cutcase {
    std::size_t keep;    // bytes of the file kept
    std::size_t events;  // events of track 0 read
    std::size_t tracks;
  } cases[] = {{whole.size(), 6, 2},
               {whole.size() - 5, 6, 2},
               {14 + 8 + 14, 3, 1},
               {14 + 8 + 15, 4, 1},
               {14 + 8 + 16, 4, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keep);
    const smfreadresult r = readsmf(std::span(whole).first(c.keep));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.cutshort, c.keep < whole.size());
    ASSERT_EQ(r.file.tracks.size(), c.tracks);
    EXPECT_EQ(r.file.tracks[0].events.size(), c.events);
    EXPECT_EQ(r.file.tracks[0].events[0].data2, 127);
  }
}

TEST(smfreader, eventlimit) {
  // Program changes under running status: 2 bytes an event.
  bytevec body = hexbytes("00 C0 00");
  for (int i = 0; i < 99; ++i) body.insert(body.end(), {0x00, 0x01});
  // The first body holds 1 + 99 = 100 events and the second holds one, 101 in total. A limit of
  // 101 just fits, 100 fails in the second track and 99 already in the first.
  const bytevec b = smfwithtracks(1, 96, {body, hexbytes("00 C1 00")});
  EXPECT_TRUE(readsmf(b, 101).ok());
  EXPECT_EQ(readsmf(b, 100).error, smftoolarge);  // the limit counts over all tracks
  EXPECT_EQ(readsmf(b, 99).error, smftoolarge);
}

TEST(smfreader, manyemptytracks) {
  // The count in the header sizes nothing: 65535 announced, each chunk is read
  // only when its bytes are there.
  bytevec b = smfheader(1, 0xFFFF, 96);
  const bytevec t = smfchunk("MTrk", {});
  for (int i = 0; i < 70000; ++i) b.insert(b.end(), t.begin(), t.end());
  const smfreadresult r = readsmf(b);
  ASSERT_TRUE(r.ok());
  // Reading stops at the announced count, so the last 4465 of the 70000 chunks are left alone.
  EXPECT_EQ(r.file.tracks.size(), 65535u);
}

}  // namespace
