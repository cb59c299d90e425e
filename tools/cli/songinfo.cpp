// zavolirrum-cli info: what a song file holds, as text or as one JSON object.
#include <cstdio>
#include <string>

#include "files/filecommands.h"
#include "files/songrecord.h"
#include "model/control.h"
#include "tools/cli/command.h"
#include "tools/cli/streams.h"

namespace {

constexpr const char* usage =
    "usage: zavolirrum-cli info SONG.vebo [--json]\n"
    "Prints the song as the program would load it: version found in the file, tempo,\n"
    "pattern length and beat division, swing, effect, song length, loop region, the\n"
    "instrument slots (category, name, cutoff, resonance, volume) and the patterns\n"
    "(instrument slot, note count). Slots and patterns are numbered from 1 in the text\n"
    "and from 0 in JSON. \"-\" reads the song from standard input.\n"
    "Exit status 1 when the file cannot be read or is no song.";

std::string jsontext(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Six characters and the closing zero need 7 of the 8 bytes.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// `row` must be an index in control's voice list; there is no range check. The result refers to
// the table's own text, not to a copy.
const std::string& rowname(int row) { return control::voicelist.name[static_cast<std::size_t>(row)]; }
const std::string& rowcategory(int row) { return control::voicelist.category[static_cast<std::size_t>(row)]; }
const std::string& effectname(const files::songrecord& s) {
  return control::effectname[static_cast<std::size_t>(s.effecttype)];
}
// An effect value of 5 still counts as off and 6 as on; both printers ask here, so text and JSON
// agree.
bool effecton(const files::songrecord& s) { return s.effectvalue > 5; }

void printtext(const files::songrecord& s) {
  std::printf("version       %d\n", s.version);
  std::printf("tempo         %d bpm\n", s.bpm);
  std::printf("pattern       %d steps, beat division %d\n", s.boxcount, s.barcount);
  std::printf("swing         %d\n", s.swing);
  std::printf("effect        %s %d%s\n", effectname(s).c_str(), s.effectvalue, effecton(s) ? "" : " (off)");
  std::printf("song length   %zu bars\n", s.bars.size());
  // The start is stored from 0 and the end is the bar after the last one, so a stored 0 and 4
  // print as "bars 1 to 4".
  std::printf("loop region   bars %d to %d\n", s.loopstart + 1, s.loopend);
  std::printf("instruments   %zu\n", s.instruments.size());
  for (std::size_t i = 0; i < s.instruments.size(); ++i) {
    const auto& r = s.instruments[i];
    std::printf("  %2zu  %-9s %-24s cutoff %3d  resonance %d  volume %3d\n", i + 1,
                rowcategory(r.index).c_str(), rowname(r.index).c_str(), r.cutoff, r.resonance, r.volume);
  }
  std::printf("patterns      %zu\n", s.patterns.size());
  for (std::size_t i = 0; i < s.patterns.size(); ++i) {
    const auto& p = s.patterns[i];
    // The slot is raised by one to match the numbers in the instrument list above.
    std::printf("  %4zu  instrument %2d  %3zu notes%s\n", i + 1, p.instr + 1, p.notes.size(),
                p.recordfilter == 1 ? "  filter recording" : "");
  }
}

// Builds the whole object in one string and writes it once. Values are printed as stored, without
// the shift by one that the text uses.
void printjson(const files::songrecord& s) {
  std::string o = "{";
  o += "\"version\":" + std::to_string(s.version);
  o += ",\"tempo\":" + std::to_string(s.bpm);
  o += ",\"patternlength\":" + std::to_string(s.boxcount);
  o += ",\"beatdivision\":" + std::to_string(s.barcount);
  o += ",\"swing\":" + std::to_string(s.swing);
  o += ",\"effect\":{\"type\":" + std::to_string(s.effecttype) + ",\"name\":" + jsontext(effectname(s)) +
       ",\"value\":" + std::to_string(s.effectvalue) + ",\"on\":" + (effecton(s) ? "true" : "false") + "}";
  o += ",\"songlength\":" + std::to_string(s.bars.size());
  o += ",\"loop\":{\"start\":" + std::to_string(s.loopstart) + ",\"end\":" + std::to_string(s.loopend) + "}";
  o += ",\"instruments\":[";
  for (std::size_t i = 0; i < s.instruments.size(); ++i) {
    const auto& r = s.instruments[i];
    // The comma goes before each element but the first, so no trailing comma appears and an empty
    // list becomes [].
    if (i > 0) o += ',';
    // `index` is the row in the voice list, not the slot's place in the song; the place is the
    // position in the array.
    o += "{\"index\":" + std::to_string(r.index) + ",\"type\":" + std::to_string(r.type) +
         ",\"category\":" + jsontext(rowcategory(r.index)) + ",\"name\":" + jsontext(rowname(r.index)) +
         ",\"cutoff\":" + std::to_string(r.cutoff) + ",\"resonance\":" + std::to_string(r.resonance) +
         ",\"volume\":" + std::to_string(r.volume) + "}";
  }
  o += "],\"patterns\":[";
  for (std::size_t i = 0; i < s.patterns.size(); ++i) {
    const auto& p = s.patterns[i];
    if (i > 0) o += ',';
    // Notes are given as a count; the notes themselves are not printed.
    o += "{\"instrument\":" + std::to_string(p.instr) + ",\"notes\":" + std::to_string(p.notes.size()) +
         ",\"filterrecording\":" + (p.recordfilter == 1 ? "true" : "false") + "}";
  }
  o += "]}\n";
  // Written with fputs because a name holding a percent sign would be taken as a format by printf.
  std::fputs(o.c_str(), stdout);
}

// Reads into a local record and never calls applysong, so the song in control is left alone.
// Printing starts only after the read succeeded, so a failed read leaves standard output empty.
int runinfo(const clicommand::arguments& args) {
  clicommand::inputfile in;
  if (!in.open(args.name(), args.operand(0))) return 1;
  const bool json = args.has("json");
  files::songrecord song;
  const files::filestatus s = files::readsongfile(in.path(), song);
  if (!s.ok) return clicommand::failure(args.name(), in.shown(), s.message);
  if (json) {
    printjson(song);
  } else {
    printtext(song);
  }
  return 0;
}

// The option takes no value, hence the empty value word, and is read with has.
const clicommand::registrar reg({.name = "info",
                                 .summary = "show what a song file holds",
                                 .usage = usage,
                                 .options = {{"json", 0, "", "print one JSON object instead of text"}},
                                 .minoperands = 1,
                                 .maxoperands = 1,
                                 .run = runinfo});

}  // namespace
