/*
 * Builds the inputs of the MIDI tests and the text form they are compared in. Bytes are assembled
 * from hex text and framed as header and chunks, while chan, metaev and sysexev make events in
 * memory for expected values and for variedfile. For the comparison with midicsv, csvlisting
 * writes records from an smffile and csvcomparable filters the tool's output down to the same
 * record types, so a change to the types one handles needs the same change in the other. Damaged
 * inputs come from mutate, which draws its choices from the caller's generator, so a fixed seed
 * repeats the run.
 */
#include "tests/midi/smftestutil.h"

#include <algorithm>
#include <sstream>

// Two hex digits make a byte: "4D" gives 4 x 16 + 13 = 77. Other characters are skipped even
// between the two digits, and a single digit left at the end is dropped.
bytevec hexbytes(std::string_view hex) {
  bytevec out;
  int nibbles = 0;
  unsigned v = 0;
  for (const char c : hex) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0) continue;
    v = v * 16 + static_cast<unsigned>(d);
    if (++nibbles == 2) {
      out.push_back(static_cast<std::uint8_t>(v));
      nibbles = 0;
      v = 0;
    }
  }
  return out;
}

bytevec smfheader(int format, int tracks, int division) {
  bytevec h = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  for (const int v : {format, tracks, division}) {
    // High byte first, as MIDI files store numbers: 480 becomes 01 E0. Just the low 16 bits are
    // kept and nothing is checked, which lets tests write formats and divisions that a reader must
    // refuse.
    h.push_back(static_cast<std::uint8_t>(v >> 8));
    h.push_back(static_cast<std::uint8_t>(v));
  }
  return h;
}

// The type is copied as given, so it has to be four characters long. The length always matches the
// body; a test that wants a wrong one patches the finished bytes.
bytevec smfchunk(std::string_view type, const bytevec& body) {
  bytevec c(type.begin(), type.end());
  const auto n = static_cast<std::uint32_t>(body.size());
  for (int s = 24; s >= 0; s -= 8) c.push_back(static_cast<std::uint8_t>(n >> s));
  c.insert(c.end(), body.begin(), body.end());
  return c;
}

bytevec concat(std::initializer_list<bytevec> parts) {
  bytevec out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// No end-of-track event is added, so a body that should have one must bring its own FF 2F 00.
bytevec smfwithtracks(int format, int division, std::initializer_list<bytevec> bodies) {
  bytevec out = smfheader(format, static_cast<int>(bodies.size()), division);
  for (const auto& b : bodies) {
    const bytevec c = smfchunk("MTrk", b);
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

// Messages with one data byte, such as program changes, leave d2 at 0, and an event read from
// bytes must hold 0 there too to compare equal.
smfevent chan(std::int64_t tick, int status, int d1, int d2) {
  smfevent e;
  e.tick = tick;
  e.status = static_cast<std::uint8_t>(status);
  e.data1 = static_cast<std::uint8_t>(d1);
  e.data2 = static_cast<std::uint8_t>(d2);
  return e;
}

smfevent metaev(std::int64_t tick, int type, bytevec payload) {
  smfevent e;
  e.tick = tick;
  e.status = 0xFF;
  e.metatype = static_cast<std::uint8_t>(type);
  e.payload = std::move(payload);
  return e;
}

// The status is 0xF0 or 0xF7. The payload leaves out the length, but a closing F7 belongs to it
// and has to be written out.
smfevent sysexev(std::int64_t tick, int status, bytevec payload) {
  smfevent e;
  e.tick = tick;
  e.status = static_cast<std::uint8_t>(status);
  e.payload = std::move(payload);
  return e;
}

smffile variedfile() {
  smffile f;
  f.format = 1;
  f.division = 480;
  smftrack conductor;
  conductor.events = {metaev(0, 0x03, {'T', 'e', 's', 't'}), metaev(0, 0x58, {3, 3, 24, 8}),
                      metaev(0, 0x51, {0x07, 0xA1, 0x20}),   metaev(1920, 0x51, {0x09, 0x27, 0xC0}),
                      metaev(1920, 0x59, {0xFF, 0x00}),      metaev(2000, 0x7F, {})};
  // Later than the last event at 2000, so the writer has to keep the track end as a value of its
  // own.
  conductor.endtick = 4000;
  smftrack melody;
  melody.events = {sysexev(0, 0xF0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}),
                   chan(0, 0xC3, 41),
                   chan(0, 0xB3, 7, 100),
                   chan(0, 0x93, 60, 100),
                   chan(0, 0x93, 64, 90),
                   chan(240, 0xA3, 60, 30),
                   chan(480, 0x83, 60, 64),
                   chan(480, 0x93, 64, 0),
                   chan(500, 0xD3, 12),
                   chan(600, 0xE3, 0x00, 0x40),
                   sysexev(700, 0xF7, {0x01, 0x02}),
                   chan(700 + 0x0FFFFFFF, 0x93, 127, 127),
                   chan(700 + 0x0FFFFFFF + 1, 0x93, 127, 0)};
  // The last note starts 0x0FFFFFFF = 268,435,455 ticks after the event at 700. That is the
  // largest delta four bytes can hold (FF FF FF 7F), so one tick more would not fit.
  melody.endtick = 700 + 0x0FFFFFFF + 1;
  smftrack drums;
  drums.events = {chan(0, 0x99, 36, 127), chan(120, 0x89, 36, 0), chan(120, 0x99, 38, 1),
                  chan(240, 0x99, 38, 0)};
  drums.endtick = 240;
  // The empty third track checks that a track without events keeps its place and its number.
  f.tracks = {conductor, melody, smftrack{}, drums};
  return f;
}

std::vector<std::string> csvlisting(const smffile& f) {
  std::vector<std::string> out;
  out.push_back("0, 0, Header, " + std::to_string(f.format) + ", " + std::to_string(f.tracks.size()) + ", " +
                std::to_string(f.division));
  for (std::size_t t = 0; t < f.tracks.size(); ++t) {
    // The listing counts tracks from 1, since 0 is used for the header record.
    const std::string tr = std::to_string(t + 1);
    out.push_back(tr + ", 0, Start_track");
    std::int64_t last = 0;
    for (const smfevent& e : f.tracks[t].events) {
      // Comes before the branches so that events which are not listed still move the end of the
      // track.
      last = std::max(last, e.tick);
      std::ostringstream s;
      s << tr << ", " << e.tick << ", ";
      if (e.ischannel()) {
        const int c = e.channel();
        switch (e.command()) {
          case 0x80:
            // The unary plus turns the 8-bit value into an int; without it the stream would print
            // a character, 65 as "A".
            s << "Note_off_c, " << c << ", " << +e.data1 << ", " << +e.data2;
            break;
          case 0x90:
            s << "Note_on_c, " << c << ", " << +e.data1 << ", " << +e.data2;
            break;
          case 0xA0:
            s << "Poly_aftertouch_c, " << c << ", " << +e.data1 << ", " << +e.data2;
            break;
          case 0xB0:
            s << "Control_c, " << c << ", " << +e.data1 << ", " << +e.data2;
            break;
          case 0xC0:
            s << "Program_c, " << c << ", " << +e.data1;
            break;
          case 0xD0:
            s << "Channel_aftertouch_c, " << c << ", " << +e.data1;
            break;
          default:
            // Two 7-bit halves, low one first: 0x00 and 0x40 give 64 x 128 = 8192, the centre
            // position.
            s << "Pitch_bend_c, " << c << ", " << (e.data1 | (e.data2 << 7));
            break;
        }
      } else if (e.ismeta() && e.metatype == 0x51 && e.payload.size() == 3) {
        // Three bytes, high one first: 07 A1 20 gives 500000. The size test keeps the indexing in
        // range, and a tempo of another size is not listed.
        s << "Tempo, " << ((e.payload[0] << 16) | (e.payload[1] << 8) | e.payload[2]);
      } else if (e.ismeta() && e.metatype == 0x58 && e.payload.size() == 4) {
        // The second number stays the power of two as stored, so 3/8 is listed as "3, 3".
        s << "Time_signature, " << +e.payload[0] << ", " << +e.payload[1] << ", " << +e.payload[2] << ", "
          << +e.payload[3];
      } else {
        continue;
      }
      out.push_back(s.str());
    }
    // The larger of the two is used, so a file built in code whose endtick was not set still ends
    // at its last event.
    out.push_back(tr + ", " + std::to_string(std::max(last, f.tracks[t].endtick)) + ", End_track");
  }
  return out;
}

// Kept lines are passed on unchanged and in order, so the comparison also covers spacing and
// number format.
std::vector<std::string> csvcomparable(const std::string& midicsvoutput) {
  static const char* kept[] = {"Header",       "Start_track", "End_track",
                               "Note_off_c",   "Note_on_c",   "Poly_aftertouch_c",
                               "Control_c",    "Program_c",   "Channel_aftertouch_c",
                               "Pitch_bend_c", "Tempo",       "Time_signature"};
  std::vector<std::string> out;
  std::istringstream in(midicsvoutput);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The record type is the third field.
    const auto a = line.find(", ");
    const auto b = a == std::string::npos ? a : line.find(", ", a + 2);
    if (b == std::string::npos) continue;
    const auto c = line.find(',', b + 2);
    // In "2, 48, Note_on_c, 0, 64, 90" b is 5 and c is 16, so the type is the 9 characters from 7
    // on. A record such as Start_track has no further comma, and its type runs to the end of the
    // line.
    const std::string type = line.substr(b + 2, c == std::string::npos ? std::string::npos : c - b - 2);
    for (const char* k : kept) {
      if (type == k) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

bytevec mutate(bytevec b, std::mt19937& rng) {
  // Gives an index from 0 to n - 1, and 0 for n = 0, where the remainder would be undefined.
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
        // The + 1 lets the new byte land behind the last one. Chunk lengths are not adjusted, so
        // the reader meets lengths that no longer match.
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)),
                 static_cast<std::uint8_t>(rng()));
        break;
      case 3:
        if (!b.empty()) {
          const std::size_t at = pick(b.size());
          // Removes 1 to 8 bytes, cut off at the end of the data.
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                  b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + pick(8))));
        }
        break;
      case 4:
        // The new size may be 0, which is why the other edits test for empty data first.
        b.resize(pick(b.size() + 1));
        break;
      default: {  // repeat a stretch, as a doubled chunk or event would
        if (b.empty()) break;
        const std::size_t at = pick(b.size());
        const std::size_t n = std::min(b.size() - at, 1 + pick(32));
        // The stretch is copied out first because a vector must not be given a range of itself to
        // insert.
        const bytevec piece(b.begin() + static_cast<std::ptrdiff_t>(at),
                            b.begin() + static_cast<std::ptrdiff_t>(at + n));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), piece.begin(), piece.end());
        break;
      }
    }
  }
  return b;
}
