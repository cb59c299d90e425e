// Instrument and sample headers: sizes, the keymap, sample types, and data
// fields kept inside what the file can say.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/trackermodule/xmtestbytes.h"
#include "trackermodule/xmsong.h"

namespace {

using xmtest::readle;

// Each test puts one instrument into an otherwise empty song, serialises it and reads the bytes
// back at fixed offsets from the start of the instrument. Because the file header is cut off
// first, offset 0 is the instrument's size field, 33 the keymap, 129 the volume envelope and 263
// the first 40-byte sample header. Other checks look at return values and at the held samples
// directly, covering the limits of 16 samples and 96 keys and the trimming of lengths, loops and
// volume.
constexpr std::size_t firstinstrument = 336;  // no patterns in these modules

std::vector<uint8_t> instrumentbytes(const XMInstrument& ins) {
  XMSong song;
  song.addInstrument(ins);
  song.numInstruments = 1;
  auto out = xmtest::xmbytes(song);
  // Dropping the 336 header bytes makes all later offsets relative to the instrument.
  out.erase(out.begin(), out.begin() + firstinstrument);
  return out;
}

XMSample sample16(std::vector<uint8_t> data) {
  XMSample s;
  s.bitsPerSample = 16;
  s.data = std::move(data);
  return s;
}

TEST(xminstrument, withoutsamplesitisjustthe29byteheader) {
  XMInstrument ins;
  ins.setName("kit");
  const auto b = instrumentbytes(ins);
  // 4 bytes of size, 22 of name, 1 of type and 2 of sample count make 29; the keymap and envelopes
  // are written only when there are samples.
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(readle(b, 0, 4), 29u);
  EXPECT_EQ(xmtest::readtext(b, 4, 22), "kit                   ");
  EXPECT_EQ(b[26], 0);
  EXPECT_EQ(readle(b, 27, 2), 0u);
}

TEST(xminstrument, onesampleis263plus40plusthedata) {
  XMInstrument ins;
  XMSample s = sample16({1, 2, 3, 4, 5, 6});
  s.setName("wave");
  s.volume = 50;
  s.panning = 200;
  s.relativeNoteNumber = 3;
  ins.addSample(s);
  const auto b = instrumentbytes(ins);
  ASSERT_EQ(b.size(), 263u + 40 + 6);
  EXPECT_EQ(readle(b, 0, 4), 263u);
  EXPECT_EQ(readle(b, 27, 2), 1u);
  EXPECT_EQ(readle(b, 29, 4), 40u);
  EXPECT_EQ(readle(b, 129, 4), 0x22221111u);  // first volume envelope point
  // Envelope points take 4 bytes each, so the twelfth is at 129 + 11 x 4 = 173 and the panning
  // envelope starts at 177.
  EXPECT_EQ(readle(b, 173, 4), 0x22221111u);  // twelfth
  EXPECT_EQ(readle(b, 177, 4), 0u);           // panning envelope
  EXPECT_TRUE(std::all_of(b.begin() + 177, b.begin() + 263, [](uint8_t x) { return x == 0; }));
  const std::size_t h = 263;
  EXPECT_EQ(readle(b, h + 0, 4), 6u);  // length
  EXPECT_EQ(b[h + 12], 50);            // volume
  EXPECT_EQ(b[h + 14], 16);            // type: 16-bit, no loop
  EXPECT_EQ(b[h + 15], 200);           // panning
  EXPECT_EQ(b[h + 16], 3);             // relative note
  EXPECT_EQ(xmtest::readtext(b, h + 18, 22), "wave                  ");
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 303, b.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(xminstrument, sampletypebyte) {
  const struct {
    bool loops;
    int bits;
    uint8_t want;
  } cases[] = {{false, 8, 0}, {true, 8, 1}, {false, 16, 16}, {true, 16, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    XMInstrument ins;
    XMSample s;
    s.data = {0, 0, 0, 0};
    s.bitsPerSample = c.bits;
    s.loopsForward = c.loops;
    s.loopLength = 2;
    ins.addSample(s);
    EXPECT_EQ(instrumentbytes(ins)[263 + 14], c.want);
  }
}

// All the sample headers come before any data: headers at 263 and 303, then the data from 263 + 2
// x 40 = 343, in the order the samples were added.
TEST(xminstrument, samplesheadersthendatainsampleorder) {
  XMInstrument ins;
  XMSample a;
  a.data = {0xA1, 0xA2};
  XMSample b = sample16({0xB1, 0xB2, 0xB3, 0xB4});
  ins.addSample(a);
  ins.addSample(b);
  const auto out = instrumentbytes(ins);
  ASSERT_EQ(out.size(), 263u + 80 + 6);
  EXPECT_EQ(readle(out, 263, 4), 2u);
  EXPECT_EQ(readle(out, 303, 4), 4u);
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 343, out.end()),
            (std::vector<uint8_t>{0xA1, 0xA2, 0xB1, 0xB2, 0xB3, 0xB4}));
}

TEST(xminstrument, atmostsixteensamples) {
  const std::vector<XMSample> twenty(20);
  XMInstrument ins;
  // addSamples takes as many as still fit and returns that number: 16 of 20 into an empty
  // instrument, 0 into a full one, and 15 when one is already held.
  EXPECT_EQ(ins.addSamples(twenty), 16);
  EXPECT_EQ(ins.samples().size(), 16u);
  EXPECT_FALSE(ins.addSample(XMSample()));
  EXPECT_EQ(ins.addSamples(twenty), 0);
  EXPECT_EQ(ins.samples().size(), 16u);
  EXPECT_EQ(readle(instrumentbytes(ins), 27, 2), 16u);

  // samples() gives access to the held samples themselves, so a change made here reaches the file.
  // The byte checked is the volume in the sixteenth header, 15 headers of 40 bytes after the
  // first.
  for (auto& s : ins.samples()) s.volume = 33;  // a drum kit's volume reaches every kept sample
  EXPECT_EQ(instrumentbytes(ins)[263 + 15 * 40 + 12], 33);

  XMInstrument some;
  some.addSample(XMSample());
  EXPECT_EQ(some.addSamples(twenty), 15);
}

// An assignment needs a note from 0 to 95 and the index of a sample already held, here 0 to 2. A
// refused call returns false and changes nothing, so entry 10 still reads 0 in the written bytes.
TEST(xminstrument, keymaptakesonlyheldsamplesonits96notes) {
  XMInstrument ins;
  EXPECT_FALSE(ins.setKeymapAssignment(0, 0));  // no samples yet
  ins.addSamples(std::vector<XMSample>(3));
  EXPECT_TRUE(ins.setKeymapAssignment(0, 2));
  EXPECT_TRUE(ins.setKeymapAssignment(95, 1));
  EXPECT_FALSE(ins.setKeymapAssignment(96, 1));
  EXPECT_FALSE(ins.setKeymapAssignment(-1, 1));
  EXPECT_FALSE(ins.setKeymapAssignment(10, 3));
  EXPECT_FALSE(ins.setKeymapAssignment(10, -1));
  const auto b = instrumentbytes(ins);
  EXPECT_EQ(b[33], 2);
  EXPECT_EQ(b[33 + 95], 1);
  EXPECT_EQ(b[33 + 10], 0);
  EXPECT_EQ(readle(b, 129, 4), 0x22221111u);  // the envelope right after entry 95 is untouched
}

// A drum kit with 20 used drums: samples past 16 and keys past 96 stay out.
TEST(xminstrument, drumkitkeymappastitslimits) {
  XMInstrument kit;
  kit.addSamples(std::vector<XMSample>(20));
  int set = 0;
  // Keys 0 to 15 succeed. From 16 on the sample is not held, and from key 48 the note 48 + k is
  // past 95 as well, so 16 assignments remain of 60.
  for (int k = 0; k < 60; ++k) set += kit.setKeymapAssignment(48 + k, k) ? 1 : 0;
  EXPECT_EQ(set, 16);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(kit.keymapAssignments()[48 + k], k);
  for (int e = 64; e < 96; ++e) EXPECT_EQ(kit.keymapAssignments()[e], 0);
}

// 5 bytes hold two whole 16-bit points, so 4 are written and the header says 4. The loop from 2
// with length 3 would end at 5 and is cut to length 2.
TEST(xminstrument, oddlastbyteofa16bitsampleisnotwritten) {
  XMInstrument ins;
  XMSample s = sample16({1, 2, 3, 4, 5});
  s.loopStart = 2;
  s.loopLength = 3;
  s.loopsForward = true;
  ins.addSample(s);
  XMSample after;
  after.data = {0xEE};
  ins.addSample(after);
  const auto b = instrumentbytes(ins);
  ASSERT_EQ(b.size(), 263u + 80 + 4 + 1);
  EXPECT_EQ(readle(b, 263, 4), 4u);
  EXPECT_EQ(readle(b, 263 + 4, 4), 2u);
  EXPECT_EQ(readle(b, 263 + 8, 4), 2u);  // loop cut to the written data
  EXPECT_EQ(b.back(), 0xEE);             // the next sample's data follows at once
}

TEST(xminstrument, loopandvolumestayinsidetheirranges) {
  const struct {
    // The sample is 10 bytes long. A start past the end is moved to 10, and the length is cut to
    // what is left: 4 + 100 becomes 4 + 6, and 100 + 5 becomes 10 + 0.
    uint32_t start, length, wantstart, wantlength;
  } loops[] = {{0, 10, 0, 10}, {4, 100, 4, 6}, {100, 5, 10, 0}, {10, 1, 10, 0}, {3, 0, 3, 0}};
  for (const auto& c : loops) {
    SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
    XMInstrument ins;
    XMSample s;
    s.data = std::vector<uint8_t>(10);
    s.loopStart = c.start;
    s.loopLength = c.length;
    s.loopsForward = true;
    ins.addSample(s);
    const auto b = instrumentbytes(ins);
    EXPECT_EQ(readle(b, 263 + 4, 4), c.wantstart);
    EXPECT_EQ(readle(b, 263 + 8, 4), c.wantlength);
  }
  XMInstrument loud;
  XMSample s;
  s.volume = 200;
  loud.addSample(s);
  // A volume above 64 is written as 64 and is no reason to refuse the module.
  EXPECT_EQ(instrumentbytes(loud)[263 + 12], 64);
}

}  // namespace
