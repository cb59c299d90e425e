#include <algorithm>

#include "midi/smf.h"
#include "midi/smfvlq.h"

namespace {

using bytespan = std::span<const std::uint8_t>;

std::uint32_t be32(bytespan b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         std::uint32_t{b[at + 3]};
}

std::uint16_t be16(bytespan b, std::size_t at) {
  return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

bool hasid(bytespan b, std::size_t at, const char* id) {
  return std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

bool validdivision(std::uint16_t division) {
  if (division == 0) return false;
  if ((division & 0x8000) == 0) return true;
  const int fps = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
  const int ticksperframe = division & 0xFF;
  return (fps == 24 || fps == 25 || fps == 29 || fps == 30) && ticksperframe > 0;
}

// ranout: an event, or a number, runs past the last byte: damage inside a whole
// chunk, the expected end of a chunk the file's end cut short.
enum class trackstatus { ok, damaged, ranout, toolarge };

// A variable-length number at pos. One that fails with fewer than 4 bytes left ran
// off the end; otherwise it is longer than 4 bytes.
trackstatus vlqat(bytespan body, std::size_t& pos, std::uint32_t& value) {
  if (readvlq(body, pos, value)) return trackstatus::ok;
  return body.size() - pos < 4 ? trackstatus::ranout : trackstatus::damaged;
}

// Reads the events of one MTrk chunk body and hands them to `to`. `budget` is how many
// more events the file may hold; it goes down by the events read. On ranout the events
// before the one cut off have been handed over. `endtick` gets the track's end: the tick
// of its end-of-track event, or of the last event begun.
trackstatus readtrack(bytespan body, std::size_t& budget, smfreceiver& to, std::int64_t& endtick) {
  std::size_t pos = 0;
  std::int64_t tick = 0;
  std::uint8_t running = 0;  // status of the last channel message, 0 before the first
  smfevent e;                // reused, so that a payload's storage serves the next one
  while (pos < body.size()) {
    std::uint32_t delta = 0;
    if (const trackstatus v = vlqat(body, pos, delta); v != trackstatus::ok) return v;
    tick += delta;
    if (pos >= body.size()) return trackstatus::ranout;  // a delta time with no event after it

    std::uint8_t status = body[pos];
    if (status < 0x80) {
      if (running == 0) return trackstatus::damaged;
      status = running;  // running status: the byte is the first data byte
    } else {
      ++pos;
    }

    e.tick = tick;
    e.status = status;
    e.data1 = e.data2 = e.metatype = 0;
    e.payload.clear();
    endtick = tick;
    if (status <= 0xEF) {
      const std::size_t n = static_cast<std::size_t>(smfdatalength(status));
      if (body.size() - pos < n) return trackstatus::ranout;
      // A data byte with its top bit set is taken as a data byte held to 127, as
      // players do: a notation program writes velocity 0xCC.
      e.data1 = std::min<std::uint8_t>(body[pos], 0x7F);
      if (n == 2) e.data2 = std::min<std::uint8_t>(body[pos + 1], 0x7F);
      pos += n;
      running = status;
    } else if (status == 0xFF || status == 0xF0 || status == 0xF7) {
      if (status == 0xFF) {
        if (pos >= body.size()) return trackstatus::ranout;
        e.metatype = body[pos++];
      }
      std::uint32_t length = 0;
      if (const trackstatus v = vlqat(body, pos, length); v != trackstatus::ok) return v;
      if (body.size() - pos < length) return trackstatus::ranout;
      if (status == 0xFF && e.metatype == smfmetaendoftrack) return trackstatus::ok;
      e.payload.assign(body.begin() + static_cast<std::ptrdiff_t>(pos),
                       body.begin() + static_cast<std::ptrdiff_t>(pos + length));
      pos += length;
    } else {
      return trackstatus::damaged;  // real-time and common messages have no place in a file
    }

    if (budget == 0) return trackstatus::toolarge;
    --budget;
    to.event(e);
  }
  endtick = tick;
  return trackstatus::ok;
}

// Keeps what it is handed: the file readsmf gives.
class keeper : public smfreceiver {
 public:
  explicit keeper(smffile& into) : file(into) {}
  void header(std::uint16_t format, std::uint16_t division) override {
    file.format = format;
    file.division = division;
  }
  void starttrack(int) override { file.tracks.emplace_back(); }
  void event(const smfevent& e) override { file.tracks.back().events.push_back(e); }
  void endtrack(std::int64_t endtick) override { file.tracks.back().endtick = endtick; }

 private:
  smffile& file;
};

smfscanresult refuse(std::string_view why) { return smfscanresult{std::string(why)}; }

}  // namespace

int smfdatalength(std::uint8_t status) {
  const int command = status & 0xF0;
  return (command == smfprogram || command == smfchannelpressure) ? 1 : 2;
}

smfscanresult scansmf(bytespan bytes, smfreceiver& to, std::size_t maxevents) {
  if (bytes.size() < 4 || !hasid(bytes, 0, "MThd")) return refuse(smfnotmidi);
  if (bytes.size() < 14) return refuse(smftruncated);
  // MThd: 4-byte length (6, or more with bytes we skip), then format,
  // track count and division, 16 bits each, high byte first.
  const std::uint32_t headerlength = be32(bytes, 4);
  if (headerlength < 6) return refuse(smfdamaged);
  if (headerlength > bytes.size() - 8) return refuse(smftruncated);

  const std::uint16_t format = be16(bytes, 8);
  const std::uint16_t declaredtracks = be16(bytes, 10);
  const std::uint16_t division = be16(bytes, 12);
  if (format > 2) return refuse(smfunsupported);
  if (!validdivision(division)) return refuse(smfdamaged);
  to.header(format, division);

  smfscanresult result;
  std::size_t budget = maxevents;
  int tracks = 0;
  std::size_t pos = 8 + headerlength;
  while (tracks < declaredtracks && bytes.size() - pos >= 8) {
    // Chunk: 4-byte type, 4-byte length, then that many bytes. A chunk that the
    // end of the file cuts short is read as far as it goes, and ends the file.
    const std::uint32_t length = be32(bytes, pos + 4);
    const bool cut = length > bytes.size() - pos - 8;
    const std::size_t have = cut ? bytes.size() - pos - 8 : std::size_t{length};
    if (hasid(bytes, pos, "MTrk")) {
      to.starttrack(tracks++);
      std::int64_t endtick = 0;
      switch (readtrack(bytes.subspan(pos + 8, have), budget, to, endtick)) {
        case trackstatus::damaged:
          return refuse(smfdamaged);
        case trackstatus::toolarge:
          return refuse(smftoolarge);
        case trackstatus::ranout:
          if (!cut) return refuse(smfdamaged);
          break;
        case trackstatus::ok:
          break;
      }
      to.endtrack(endtick);
    }
    if (cut) {
      result.cutshort = true;
      break;
    }
    pos += 8 + have;
  }
  if (declaredtracks > 0 && tracks == 0) return refuse(smftruncated);
  // What a cut file keeps is worth importing only when it holds something.
  if (result.cutshort && budget == maxevents) return refuse(smftruncated);
  return result;
}

smfreadresult readsmf(bytespan bytes, std::size_t maxevents) {
  smfreadresult result;
  keeper k(result.file);
  smfscanresult scan = scansmf(bytes, k, maxevents);
  if (!scan.ok()) return smfreadresult{{}, std::move(scan.error)};
  result.cutshort = scan.cutshort;
  return result;
}

void feedsmf(const smffile& file, smfreceiver& to) {
  to.header(file.format, file.division);
  for (std::size_t t = 0; t < file.tracks.size(); ++t) {
    const smftrack& track = file.tracks[t];
    to.starttrack(static_cast<int>(t));
    for (const smfevent& e : track.events) to.event(e);
    to.endtrack(track.endtick);
  }
}

void smfbothreceivers::header(std::uint16_t format, std::uint16_t division) {
  first.header(format, division);
  second.header(format, division);
}

void smfbothreceivers::starttrack(int track) {
  first.starttrack(track);
  second.starttrack(track);
}

void smfbothreceivers::event(const smfevent& e) {
  first.event(e);
  second.event(e);
}

void smfbothreceivers::endtrack(std::int64_t endtick) {
  first.endtrack(endtick);
  second.endtrack(endtick);
}
