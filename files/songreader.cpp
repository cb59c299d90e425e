#include "files/songreader.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace files {

namespace {

// Where the three versions of the text differ.
struct layout {
  bool swing;      // a swing field after the version
  bool effect;     // effect type and value after the swing
  bool volume;     // instrument records carry a sixth field, the volume
  int graphsteps;  // graph triples stored for a pattern with filter recording
};

constexpr layout version1{false, false, false, 16};
constexpr layout version2{true, false, true, 16};
constexpr layout version3{true, true, true, 32};

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

filestatus damaged(const char* what) { return filestatus::failure(std::string("CANNOT LOAD: BAD ") + what); }
filestatus cutshort() { return filestatus::failure("CANNOT LOAD: FILE IS CUT SHORT"); }

// Every count is checked before it sizes anything; a text that runs out stops
// the read at the next count, so a short text costs no more than its length.
filestatus readfields(const layout& l, filestream& in, songrecord& out) {
  // A field the layout lacks must not be read at all: one extra read would shift every later
  // field. Its value becomes 0 instead.
  out.swing = l.swing ? in.readfilestream() : 0;
  out.effecttype = l.effect ? in.readfilestream() : 0;
  out.effectvalue = l.effect ? in.readfilestream() : 0;
  out.bpm = in.readfilestream();
  out.boxcount = in.readfilestream();
  out.barcount = in.readfilestream();
  out.hasvolumes = l.volume;

  const int ni = in.readfilestream();
  // The end test comes before the range test, so a text that ran out is reported as cut short, not
  // as a bad count.
  if (in.pastend()) return cutshort();
  if (!within(ni, 1, maxinstruments)) return damaged("INSTRUMENT COUNT");
  out.instruments.assign(static_cast<std::size_t>(ni), instrumentrecord{});
  for (auto& r : out.instruments) {
    r.index = in.readfilestream();
    r.type = in.readfilestream();
    r.palette = in.readfilestream();
    r.cutoff = in.readfilestream();
    r.resonance = in.readfilestream();
    // Version 1 leaves the volume at the record's default of 256, and hasvolumes tells the loader
    // that it was not stored.
    if (l.volume) r.volume = in.readfilestream();
  }

  const int np = in.readfilestream();
  if (in.pastend()) return cutshort();
  if (!within(np, 0, maxpatterns)) return damaged("PATTERN COUNT");
  out.patterns.resize(static_cast<std::size_t>(np));
  for (auto& p : out.patterns) {
    p.key = in.readfilestream();
    p.scale = in.readfilestream();
    p.instr = in.readfilestream();
    p.palette = in.readfilestream();
    const int n = in.readfilestream();
    if (in.pastend()) return cutshort();
    if (!within(n, 0, maxnotes)) return damaged("NOTE COUNT");
    p.notes.resize(static_cast<std::size_t>(n));
    for (auto& note : p.notes) {
      note.pitch = in.readfilestream();
      note.length = in.readfilestream();
      note.position = in.readfilestream();
      note.reserved = in.readfilestream();
    }
    p.recordfilter = in.readfilestream();
    // Triples follow in the text only when this field is exactly 1, the same test writesongtext
    // makes.
    if (p.recordfilter == 1) {
      // With 16 stored steps, steps 16 to 31 keep the defaults set by the patternrecord
      // constructor.
      for (std::size_t s = 0; s < static_cast<std::size_t>(l.graphsteps); ++s) {
        p.volumegraph[s] = in.readfilestream();
        p.cutoffgraph[s] = in.readfilestream();
        p.resonancegraph[s] = in.readfilestream();
      }
    }
  }

  const int lb = in.readfilestream();
  if (in.pastend()) return cutshort();
  if (!within(lb, 0, maxbars)) return damaged("BAR COUNT");
  out.loopstart = in.readfilestream();
  out.loopend = in.readfilestream();
  out.bars.resize(static_cast<std::size_t>(lb));
  for (auto& b : out.bars)
    for (int& cell : b) cell = in.readfilestream();
  // No count follows the cells, so this last test is what catches a text ending among them.
  if (in.pastend()) return cutshort();
  return filestatus::success({});
}

// Colour families a slot or pattern may carry: the synthesizer voices' 0 to 5
// and the grey 20 of the drum kits and noise voices.
bool knownpalette(int p) { return within(p, 0, 5) || p == 20; }

// What the editors hold of a note: a pitch (or drum) of 0 to 127, or -1 for one
// that never sounds; a start on one of the 32 steps of the longest pattern; a
// length of at most the whole song. Values past them come only from damaged or
// hand-made texts, and would overflow the drawing and playing arithmetic.
constexpr int lowestpitch = -1;
constexpr int highestpitch = 127;
constexpr int laststep = control::maxboxcount - 1;
constexpr int longestnote = maxbars * control::maxboxcount;

// True when the note had a value outside what the editors hold.
bool holdnote(noterecord& n) {
  const noterecord before = n;
  n.pitch = std::clamp<int>(n.pitch, lowestpitch, highestpitch);
  n.position = std::clamp(n.position, 0, laststep);
  n.length = std::clamp(n.length, 0, longestnote);
  return n.pitch != before.pitch || n.position != before.position || n.length != before.length;
}

// Joins what checksong adjusted into one status text.
void note(std::string& said, const char* what) {
  if (!said.empty()) said += ", ";
  said += what;
}

}  // namespace

filestatus legacy_convertfilestring(int t, filestream& in, songrecord& out) {
  out.version = t;
  if (t == 1) return readfields(version1, in, out);
  if (t == 2) return readfields(version2, in, out);
  if (t > currentversion) return filestatus::failure("CANNOT LOAD: SONG FROM A NEWER VERSION");
  return filestatus::failure("CANNOT LOAD: NOT A SONG FILE");
}

filestatus convertfilestring(filestream& in, songrecord& out) {
  const int t = in.readfilestream();
  if (t != currentversion) return legacy_convertfilestring(t, in, out);
  out.version = t;
  return readfields(version3, in, out);
}

filestatus checksong(songrecord& song) {
  const voicelistclass& rows = control::voicelist;
  for (const auto& r : song.instruments)
    if (!rows.isrow(r.index)) return filestatus::failure("CANNOT LOAD: UNKNOWN INSTRUMENT");

  song.swing = std::clamp(song.swing, control::minswing, control::maxswing);
  if (!within(song.effecttype, 0, control::numeffects - 1)) song.effecttype = 0;
  song.effectvalue = std::clamp(song.effectvalue, 0, maxeffectvalue);
  std::string said;
  if (song.bpm <= 0) {
    song.bpm = 120;  // no tempo at all: a new song's
  } else if (!within(song.bpm, control::minbpm, control::maxbpm)) {
    song.bpm = std::clamp(song.bpm, control::minbpm, control::maxbpm);
    note(said, song.bpm == control::minbpm ? "TEMPO HELD TO 10" : "TEMPO HELD TO 220");
  }
  song.boxcount = std::clamp(song.boxcount, 1, control::maxboxcount);
  song.barcount = std::clamp(song.barcount, 1, control::maxboxcount);

  for (auto& r : song.instruments) {
    r.type = rows.kitnumber(r.index);
    if (!knownpalette(r.palette)) r.palette = rows.palette[static_cast<std::size_t>(r.index)];
    r.cutoff = std::clamp(r.cutoff, 0, 128);
    r.resonance = std::clamp(r.resonance, 0, 9);
    r.volume = std::clamp(r.volume, 0, 256);
  }

  const int slots = static_cast<int>(song.instruments.size());
  for (auto& p : song.patterns) {
    p.key = std::clamp(p.key, 0, 11);
    p.scale = std::clamp(p.scale, 0, control::numscales - 1);
    if (!within(p.instr, 0, slots - 1)) p.instr = 0;  // as when a slot is deleted
    if (!knownpalette(p.palette)) p.palette = song.instruments[static_cast<std::size_t>(p.instr)].palette;
    if (p.recordfilter != 1) p.recordfilter = 0;
    bool held = false;
    for (noterecord& n : p.notes) held = holdnote(n) || held;
    if (held && said.find("NOTES") == std::string::npos) note(said, "NOTES HELD TO RANGE");
    for (std::size_t s = 0; s < static_cast<std::size_t>(graphsteps); ++s) {
      p.cutoffgraph[s] = std::clamp(p.cutoffgraph[s], 0, 128);
      p.resonancegraph[s] = std::clamp(p.resonancegraph[s], 0, 9);
      p.volumegraph[s] = std::clamp(p.volumegraph[s], 0, 256);
    }
  }

  song.loopstart = std::clamp(song.loopstart, 0, maxbars - 1);
  song.loopend = std::clamp(song.loopend, song.loopstart + 1, maxbars);
  const int patterns = static_cast<int>(song.patterns.size());
  for (auto& b : song.bars)
    for (int& cell : b)
      if (!within(cell, -1, patterns - 1)) cell = -1;
  return filestatus::success(said);
}

std::string loadedmessage(const filestatus& read) {
  return read.message.empty() ? std::string("SONG LOADED") : "SONG LOADED, " + read.message;
}

filestatus readsongtext(std::string_view text, songrecord& out) {
  // A fresh record matters: resize keeps existing patterns, so a reused one could carry old graph
  // values into steps the text does not set.
  out = songrecord{};
  if (text.size() > maxsongfilebytes) return filestatus::failure("CANNOT LOAD: FILE TOO LARGE");
  filestream in(text);
  filestatus s = convertfilestring(in, out);
  if (!s.ok) return s;
  return checksong(out);
}

}  // namespace files
