#pragma once
// Standard MIDI Files at the byte level: a plain model of a file (header and
// tracks of timed events), a reader for untrusted bytes, a writer, a builder
// for the exporter and a pass that pairs note-ons with note-offs for the
// importer. Nothing here knows about songs or patterns.
// Pure functions and value types: any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// ---------------------------------------------------------------------------
// The model

// One event of a track. Channel messages keep their status byte whole
// (command in the upper four bits, channel in the lower four); meta events and
// system exclusive messages keep their bytes after the length.
struct smfevent {
  std::int64_t tick = 0;    // absolute ticks from the start of the track
  std::uint8_t status = 0;  // 0x80..0xEF channel message, 0xFF meta, 0xF0 or 0xF7 system exclusive
  std::uint8_t data1 = 0;   // first data byte, 0..127 (note, controller, program; pitch bend low 7 bits)
  std::uint8_t data2 =
      0;  // second data byte, 0..127 (velocity, value); 0 for program change and channel pressure
  std::uint8_t metatype = 0;  // meta events only: 0x51 tempo, 0x58 time signature, 0x03 track name, ...
  std::vector<std::uint8_t> payload;  // meta data, or system exclusive bytes after the length (an F0
                                      // message's payload normally ends with F7)

  bool ischannel() const { return status >= 0x80 && status <= 0xEF; }
  bool ismeta() const { return status == 0xFF; }
  bool issysex() const { return status == 0xF0 || status == 0xF7; }
  int command() const { return status & 0xF0; }  // 0x80 note off ... 0xE0 pitch bend, for channel messages
  int channel() const { return status & 0x0F; }  // 0..15, for channel messages

  bool operator==(const smfevent&) const = default;
};

// Channel message commands (upper four bits of the status byte).
inline constexpr int smfnoteoff = 0x80;
inline constexpr int smfnoteon = 0x90;
inline constexpr int smfpolypressure = 0xA0;
inline constexpr int smfcontroller = 0xB0;
inline constexpr int smfprogram = 0xC0;
inline constexpr int smfchannelpressure = 0xD0;
inline constexpr int smfpitchbend = 0xE0;
// Meta event types.
inline constexpr int smfmetatrackname = 0x03;
inline constexpr int smfmetaendoftrack = 0x2F;
inline constexpr int smfmetatempo = 0x51;
inline constexpr int smfmetatimesignature = 0x58;

// Data bytes that follow the status byte of a channel message: 1 for program
// change and channel pressure, 2 for the others.
int smfdatalength(std::uint8_t status);

// One MTrk chunk. The end-of-track meta event is not kept among the events:
// the reader stores its tick in `endtick`, and the writer always closes a
// track with one, at `endtick` or at the last event's tick when that is later.
struct smftrack {
  std::vector<smfevent> events;  // in file order, ticks never decreasing
  std::int64_t endtick = 0;      // tick of the end-of-track event

  bool operator==(const smftrack&) const = default;
};

// The header and the tracks. `division` is kept as the header stores it: with
// the top bit clear it is ticks per quarter note; with the top bit set the high
// byte is minus the SMPTE frame rate (-24, -25, -29 for 29.97 drop frame, -30)
// and the low byte the ticks per frame (see pairnotes for how such a file is
// timed).
struct smffile {
  std::uint16_t format = 1;  // 0 one track, 1 simultaneous tracks, 2 independent sequences
  std::uint16_t division = 120;
  std::vector<smftrack> tracks;

  bool issmpte() const { return (division & 0x8000) != 0; }
  bool operator==(const smffile&) const = default;
};

// ---------------------------------------------------------------------------
// Reading

// Status texts of a refused file.
inline constexpr std::string_view smfnotmidi = "NOT A MIDI FILE";        // no MThd header at the start
inline constexpr std::string_view smfdamaged = "DAMAGED MIDI FILE";      // the bytes break the format
inline constexpr std::string_view smftruncated = "MIDI FILE CUT SHORT";  // a length runs past the last byte
inline constexpr std::string_view smfunsupported = "UNSUPPORTED MIDI FILE";  // format above 2
inline constexpr std::string_view smftoolarge = "MIDI FILE TOO LARGE";  // more events than the reader takes

// The most events (over all tracks) a file may hold; past it the file is refused.
inline constexpr std::size_t smfmaxevents = 4'000'000;

struct smfreadresult {
  smffile file;           // the file read; empty when error is set
  std::string error;      // "" when the file was read, else one of the status texts above
  bool cutshort = false;  // the bytes end inside a track: `file` holds what came before the cut
  bool ok() const { return error.empty(); }
};

// Reads a whole file. The bytes are untrusted: every length is checked against
// the bytes that remain before anything is sized by it, so any input gives a
// file or an error text, in time linear in its size.
// - Formats 0, 1 and 2 (each track read on its own); format above 2 refused.
// - The header's track count is an upper bound: reading stops after that many
//   MTrk chunks or at the end of the bytes. Fewer tracks than announced is
//   accepted when at least one track is whole (a header count of 65535 with one
//   track reads one track); announcing tracks and holding none is smftruncated.
// - Chunks of other types are skipped by their length; fewer than 8 bytes left
//   (no room for a chunk header) end the file. A header whose length runs past
//   the end of the bytes is smftruncated.
// - A track chunk whose length runs past the end of the bytes is a file cut
//   short, read leniently as players do: its events up to the last whole one are
//   kept, reading ends there and `cutshort` is set. A cut file without a single
//   event is smftruncated.
// - Division 0, an SMPTE rate other than 24, 25, 29, 30 or zero ticks per frame
//   are damage.
// - Running status is followed; a data byte with no status before it in the
//   track is damage. Meta and system exclusive events do not cancel it, which
//   changes nothing for a well-formed file and reads the files that rely on it.
// - A data byte of a channel message with its top bit set is read as a data
//   byte held to 127 (a notation program writes velocity 0xCC).
// - Variable-length numbers longer than 4 bytes, status bytes F1..F6 and
//   F8..FE, and any event cut off by the end of a whole chunk are damage.
// - The end-of-track event ends its track; bytes after it inside the chunk are
//   ignored. A track without one ends at its last event.
// - More than `maxevents` events in all is refused with smftoolarge.
smfreadresult readsmf(std::span<const std::uint8_t> bytes, std::size_t maxevents = smfmaxevents);

// Reading without keeping the file: scansmf reads the bytes as readsmf does and hands
// what it finds to a receiver as it goes, so that a pass over a large file holds only
// what the receiver keeps. header() comes once the header checks out, then per track
// starttrack(), event() for each of its events in file order (`e` lasts for the call
// only) and endtrack() with the track's end tick. A file refused partway has had part of
// its events handed over, so a receiver's findings count only when the result is ok.
class smfreceiver {
 public:
  virtual ~smfreceiver() = default;
  virtual void header(std::uint16_t /*format*/, std::uint16_t /*division*/) {}
  virtual void starttrack(int /*track*/) {}  // 0, 1, ... in file order
  virtual void event(const smfevent& e) = 0;
  virtual void endtrack(std::int64_t /*endtick*/) {}
};

struct smfscanresult {
  std::string error;      // "" when the file was read, else one of the status texts above
  bool cutshort = false;  // the bytes end inside a track: what came before the cut was handed over
  bool ok() const { return error.empty(); }
};

smfscanresult scansmf(std::span<const std::uint8_t> bytes, smfreceiver& to,
                      std::size_t maxevents = smfmaxevents);

// Hands a file already read to a receiver as scansmf hands over the file's bytes.
void feedsmf(const smffile& file, smfreceiver& to);

// Hands every event to two receivers, the first one first.
class smfbothreceivers : public smfreceiver {
 public:
  smfbothreceivers(smfreceiver& a, smfreceiver& b) : first(a), second(b) {}
  void header(std::uint16_t format, std::uint16_t division) override;
  void starttrack(int track) override;
  void event(const smfevent& e) override;
  void endtrack(std::int64_t endtick) override;

 private:
  smfreceiver& first;
  smfreceiver& second;
};

// ---------------------------------------------------------------------------
// Writing

// The file's bytes: an MThd chunk (length 6, format, track count, division)
// and one MTrk chunk per track. Within a track the events are written in tick
// order, events of equal tick in their list order (a stable sort, so a list
// already in order is written as it stands); a negative tick counts as 0.
// Every event has its own status byte (no running status). Data bytes are
// written as their low 7 bits. Events that cannot stand in a file (a status
// below 0x80 or F1..FE other than F7) and end-of-track meta events in the list
// are left out; each track ends with exactly one end-of-track event. Gaps of
// more than 0x0FFFFFFF ticks, the largest a delta time can hold, are shortened
// to that. At most 65535 tracks are written.
std::vector<std::uint8_t> writesmf(const smffile& file);

// Writes a file's bytes as its events come, for a writer that makes them in tick order
// and need not keep them: the bytes writesmf gives for the same tracks. An event whose
// tick lies before the previous one of its track is written at the previous one's tick.
class smfstreamwriter {
 public:
  smfstreamwriter(std::uint16_t format, std::uint16_t division);

  void starttrack();                        // ends the open track, if any, and opens the next
  void add(const smfevent& e);              // appends to the open track, opening the next if none is
  void endtrack(std::int64_t endtick = 0);  // ends the open track: its end-of-track event at
                                            // `endtick` or at its last event, whichever is later
  int tracks() const { return count; }      // tracks opened so far (past 65535 nothing is written)
  // Ends the open track and gives the file's bytes; nothing more can be written afterwards.
  std::vector<std::uint8_t> finish();

 private:
  std::vector<std::uint8_t> out;
  int count = 0;                  // tracks opened
  bool open = false;              // a track is open and written to
  std::size_t lengthat = 0;       // where the open track's chunk length goes
  std::int64_t last = 0;          // tick of the open track's last event
  std::int64_t endatleast = 0;    // the open track's end, moved by end-of-track events in the list
  void delta(std::int64_t tick);  // the delta time from `last` to `tick`, which becomes `last`
};

// Single events as the builder and the exporter make them; a tick below 0 counts as 0.
// Channel 0..15 (low 4 bits), data bytes their low 7 bits; the second is 0 for a program
// change or channel pressure.
smfevent smfchannelmessage(std::int64_t tick, int command, int channel, int data1, int data2);
smfevent smfmetaevent(std::int64_t tick, int type, std::vector<std::uint8_t> payload);
// Tempo meta event: 3 data bytes, high byte first; values above 0xFFFFFF are cut to it.
smfevent smftempoevent(std::int64_t tick, std::uint32_t microsecondsperquarter);
// Time signature meta event: numerator, denominator as a power of two (2 for a quarter),
// MIDI clocks per metronome click, 32nd notes per quarter note.
smfevent smftimesignatureevent(std::int64_t tick, int numerator, int denominatorpower, int clocksperclick,
                               int thirtysecondsperquarter);
smfevent smftracknameevent(std::int64_t tick, std::string_view name);

// Builds a file event by event at absolute ticks, for the exporter. Events are
// appended to the current track in any tick order; file() and bytes() put each
// track in tick order, keeping the order of appending among equal ticks. An
// event added while the file has no track goes to a new first track.
class smfbuilder {
 public:
  explicit smfbuilder(std::uint16_t format = 1, std::uint16_t division = 120);

  int addtrack();                               // appends an empty track, the current one stays; its index
  int nexttrack();                              // appends an empty track and makes it current; its index
  void selecttrack(int t);                      // makes track t current; ignored when there is no track t
  int currenttrack() const { return current; }  // -1 before the first track

  // The events of the functions above.
  void tempo(std::int64_t tick, std::uint32_t microsecondsperquarter);
  void timesignature(std::int64_t tick, int numerator, int denominatorpower, int clocksperclick = 24,
                     int thirtysecondsperquarter = 8);
  void trackname(std::int64_t tick, std::string_view name);
  void meta(std::int64_t tick, int type, std::vector<std::uint8_t> payload);
  void program(std::int64_t tick, int channel,
               int program);  // channel 0..15 (low 4 bits), program low 7 bits
  void controller(std::int64_t tick, int channel, int number, int value);
  void noteon(std::int64_t tick, int channel, int pitch, int velocity);
  void noteoff(std::int64_t tick, int channel, int pitch, int velocity = 0);  // a true note-off (0x80)
  // A note: a note-on at `start` and a note-on with velocity 0 at start + length
  // (a negative length counts as 0), appended in that order.
  void note(int channel, int pitch, int velocity, std::int64_t start, std::int64_t length);
  void add(smfevent e);  // any event, as it is

  const smffile& file();  // the file with its tracks in tick order
  std::vector<std::uint8_t> bytes() { return writesmf(file()); }

 private:
  smftrack& target();
  smffile built;
  int current = -1;
};

// ---------------------------------------------------------------------------
// Notes for the importer

struct smfnote {
  std::int64_t start = 0;   // tick of the note-on
  std::int64_t length = 0;  // ticks from the note-on to the note-off, 0 or more
  int pitch = 0;            // 0..127
  int velocity = 0;         // of the note-on, 1..127
  int channel = 0;          // 0..15
  int track = 0;            // index of the track that held the note-on

  bool operator==(const smfnote&) const = default;
};

struct smftempo {
  std::int64_t tick = 0;
  std::uint32_t microsecondsperquarter = 500000;
};

struct smftimesig {
  std::int64_t tick = 0;
  int numerator = 4;
  int denominator =
      4;  // the note value of a beat: 1, 2, 4, 8, ...; 0 when the file's power of two is past 2^15
  int clocksperclick = 24;
  int thirtysecondsperquarter = 8;
};

struct smfprogramchange {
  std::int64_t tick = 0;
  int channel = 0;
  int program = 0;
  int track = 0;
};

// A tick later than any: "no such event".
inline constexpr std::int64_t smfnever = std::numeric_limits<std::int64_t>::max();
inline constexpr std::array<std::int64_t, 16> smfneverperchannel = [] {
  std::array<std::int64_t, 16> a{};
  a.fill(smfnever);
  return a;
}();

struct smfnotes {
  int ticksperquarter = 120;
  std::vector<smfnote> notes;              // in the order in which they ended
  std::vector<smftempo> tempos;            // by tick; at equal ticks the later one applies
  std::vector<smftimesig> timesigs;        // by tick; at equal ticks the later one applies
  std::vector<smfprogramchange> programs;  // in file order, track by track
  std::array<int, 16> loudest{};           // per channel the highest note-on velocity, closed or not
  // Per channel the earliest tick of a note-on with velocity above 0, smfnever for none.
  std::array<std::int64_t, 16> firstnoteon = smfneverperchannel;
  std::int64_t lasttick = 0;  // the latest tick of any event or track end

  // Microseconds per quarter note in force at `tick`; 500000 (120 bpm) before the first tempo event.
  std::uint32_t tempoat(std::int64_t tick) const;
  // Beats per minute of the earliest tempo event; 0 for a file without one.
  double firstbpm() const;
};

// Pairs note-ons with note-offs. Tracks are taken in order and the events of
// each in file order, and a note left open in one track can be closed in a
// later one. A note-on with velocity above 0 opens a note (a second note-on of
// a pitch already sounding opens a second note); a note-off, or a note-on with
// velocity 0, closes one of the open notes of its channel and pitch: the one
// that started last at or before the closing tick, and of several that started
// on that tick the one opened last. A close that finds no open note is ignored;
// notes still open at the end are dropped.
// Tempo and time-signature meta events of every track make the maps; meta
// events with too few data bytes and tempo 0 are ignored. An SMPTE-timed file
// counts its ticks in real time, so it is given a fixed 120 bpm with
// ticksperquarter = frames per second x ticks per frame / 2 (29.97 for the
// drop-frame rate, rounded), and its tempo events are ignored.
smfnotes pairnotes(const smffile& file);

// pairnotes for a file handed over event by event (scansmf, feedsmf): each note goes to
// `done` the moment it ends, so no list of them need be kept; found() gives the rest of
// smfnotes (its `notes` stay empty). Without `done` no notes are paired at all, which
// finds the rest at less cost.
class smfnotepairer : public smfreceiver {
 public:
  using notesink = std::function<void(const smfnote&)>;
  explicit smfnotepairer(notesink done = {}) : sink(std::move(done)) {}

  void header(std::uint16_t format, std::uint16_t division) override;
  void starttrack(int track) override { current = track; }
  void event(const smfevent& e) override;
  void endtrack(std::int64_t endtick) override;
  smfnotes found();  // once the reading is over: the tempo and time signature maps in tick order

 private:
  void close(const smfevent& e);

  // An open note is found by channel and pitch, then by start tick; `order` counts the
  // note-ons so that among equal starts the last opened sorts last.
  using openkey = std::tuple<int, std::int64_t, std::uint64_t>;  // channel x 128 + pitch, start, order
  struct opennote {
    int velocity;
    int track;
  };
  notesink sink;
  smfnotes out;
  bool smpte = false;  // ticks count real time: tempo events are ignored
  int current = 0;     // the track being read
  std::map<openkey, opennote> open;
  std::uint64_t opened = 0;
};

// How loud each channel's first note is set to sound by its controllers: channel volume
// (controller 7) times expression (controller 11), each as the square of value / 127, the
// common loudness curve of General MIDI players. A controller's value is the last one at or
// before the channel's first note-on, or, failing that, the first one after it; a channel
// without such a controller takes 127. Channels without notes give 1.
std::array<double, 16> smfchannellevels(const smffile& file);

// smfchannellevels for a file handed over event by event, once each channel's first
// note-on is known (smfnotes::firstnoteon, from an earlier reading).
class smflevelpicker : public smfreceiver {
 public:
  explicit smflevelpicker(const std::array<std::int64_t, 16>& firstnoteon) : firstnote(firstnoteon) {}
  void event(const smfevent& e) override;
  std::array<double, 16> levels() const;

 private:
  // The value in force for one controller of one channel, found over every track.
  struct pick {
    std::int64_t beforetick = -1;  // tick of the latest value at or before the first note
    int before = -1;
    std::int64_t aftertick = smfnever;  // tick of the earliest value after it
    int after = -1;
    void see(std::int64_t tick, std::int64_t firstnote, int value);
    double gain() const;
  };
  std::array<std::int64_t, 16> firstnote;
  std::array<pick, 16> volume{}, expression{};
};
