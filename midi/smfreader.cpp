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

enum class trackstatus { ok, damaged, toolarge };

// Reads the events of one MTrk chunk body. `budget` is how many more events
// the file may hold; it goes down by the events read.
trackstatus readtrack(bytespan body, std::size_t& budget, smftrack& track) {
  std::size_t pos = 0;
  std::int64_t tick = 0;
  std::uint8_t running = 0;  // status of the last channel message, 0 before the first
  // A guess from the chunk's size (the smallest event takes 2 bytes), held
  // small so that a long chunk of junk reserves little before it fails.
  track.events.reserve(std::min({body.size() / 3, budget, std::size_t{1} << 16}));
  while (pos < body.size()) {
    std::uint32_t delta = 0;
    if (!readvlq(body, pos, delta)) return trackstatus::damaged;
    tick += delta;
    if (pos >= body.size()) return trackstatus::damaged;  // a delta time with no event after it

    std::uint8_t status = body[pos];
    if (status < 0x80) {
      if (running == 0) return trackstatus::damaged;
      status = running;  // running status: the byte is the first data byte
    } else {
      ++pos;
    }

    smfevent e;
    e.tick = tick;
    e.status = status;
    if (status <= 0xEF) {
      const std::size_t n = static_cast<std::size_t>(smfdatalength(status));
      if (body.size() - pos < n) return trackstatus::damaged;
      for (std::size_t i = 0; i < n; ++i) {
        if (body[pos + i] >= 0x80) return trackstatus::damaged;
      }
      e.data1 = body[pos];
      if (n == 2) e.data2 = body[pos + 1];
      pos += n;
      running = status;
    } else if (status == 0xFF || status == 0xF0 || status == 0xF7) {
      if (status == 0xFF) {
        if (pos >= body.size()) return trackstatus::damaged;
        e.metatype = body[pos++];
      }
      std::uint32_t length = 0;
      if (!readvlq(body, pos, length)) return trackstatus::damaged;
      if (body.size() - pos < length) return trackstatus::damaged;
      if (status == 0xFF && e.metatype == smfmetaendoftrack) {
        track.endtick = tick;
        return trackstatus::ok;
      }
      e.payload.assign(body.begin() + static_cast<std::ptrdiff_t>(pos),
                       body.begin() + static_cast<std::ptrdiff_t>(pos + length));
      pos += length;
    } else {
      return trackstatus::damaged;  // real-time and common messages have no place in a file
    }

    if (budget == 0) return trackstatus::toolarge;
    --budget;
    track.events.push_back(std::move(e));
  }
  track.endtick = tick;
  return trackstatus::ok;
}

smfreadresult refuse(std::string_view why) { return smfreadresult{{}, std::string(why)}; }

}  // namespace

int smfdatalength(std::uint8_t status) {
  const int command = status & 0xF0;
  return (command == smfprogram || command == smfchannelpressure) ? 1 : 2;
}

smfreadresult readsmf(bytespan bytes, std::size_t maxevents) {
  if (bytes.size() < 4 || !hasid(bytes, 0, "MThd")) return refuse(smfnotmidi);
  if (bytes.size() < 14) return refuse(smftruncated);
  // MThd: 4-byte length (6, or more with bytes we skip), then format,
  // track count and division, 16 bits each, high byte first.
  const std::uint32_t headerlength = be32(bytes, 4);
  if (headerlength < 6) return refuse(smfdamaged);
  if (headerlength > bytes.size() - 8) return refuse(smftruncated);

  smfreadresult result;
  smffile& file = result.file;
  file.format = be16(bytes, 8);
  const std::uint16_t declaredtracks = be16(bytes, 10);
  file.division = be16(bytes, 12);
  if (file.format > 2) return refuse(smfunsupported);
  if (!validdivision(file.division)) return refuse(smfdamaged);

  std::size_t budget = maxevents;
  std::size_t pos = 8 + headerlength;
  while (file.tracks.size() < declaredtracks && bytes.size() - pos >= 8) {
    // Chunk: 4-byte type, 4-byte length, then that many bytes.
    const std::uint32_t length = be32(bytes, pos + 4);
    if (length > bytes.size() - pos - 8) return refuse(smftruncated);
    if (hasid(bytes, pos, "MTrk")) {
      smftrack track;
      switch (readtrack(bytes.subspan(pos + 8, length), budget, track)) {
        case trackstatus::damaged:
          return refuse(smfdamaged);
        case trackstatus::toolarge:
          return refuse(smftoolarge);
        case trackstatus::ok:
          break;
      }
      file.tracks.push_back(std::move(track));
    }
    pos += 8 + std::size_t{length};
  }
  if (declaredtracks > 0 && file.tracks.empty()) return refuse(smftruncated);
  return result;
}
