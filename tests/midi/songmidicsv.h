#pragma once
// The notes of a MIDI file as the independent midicsv tool lists them, paired
// here without our reader: for the song-side tests of exported and real files.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/midi/externaltools.h"

struct csvnote {
  long long start;  // ticks
  long long length;
  int channel;
  int pitch;
  int velocity;
  auto operator<=>(const csvnote&) const = default;
};

struct csvfile {
  bool ok = false;
  int format = -1;
  int tracks = 0;
  int division = 0;
  std::vector<long long> tempos;                          // microseconds per quarter, in listing order
  std::vector<std::pair<long long, long long>> tempomap;  // tick, microseconds per quarter
  std::vector<std::vector<int>> timesigs;                 // numerator, power, clocks, 32nds
  std::vector<std::string> programs;                      // "track, tick, channel, program"
  std::vector<std::string> titles;                        // "track, name" of each track name
  std::vector<csvnote> notes;                             // in the order they ended
  // Every note-on and note-off (or note-on of velocity 0): tick, channel, pitch.
  // What a file says for certain, where two notes of one pitch overlap on a
  // channel and the pairing of their ends is a reader's choice.
  std::vector<std::tuple<long long, int, int>> starts, ends;
};

// Splits a midicsv record at its commas, trimming the blanks.
inline std::vector<std::string> csvfields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string f;
  while (std::getline(in, f, ',')) {
    const auto a = f.find_first_not_of(' ');
    out.push_back(a == std::string::npos ? "" : f.substr(a));
  }
  return out;
}

// Runs midicsv on the file and pairs its notes: tracks in order, a note-off (or
// a note-on of velocity 0) closing the open note of its channel and pitch that
// started last.
inline csvfile midicsvnotes(const std::filesystem::path& midi, const std::filesystem::path& scratch) {
  csvfile out;
  const auto csv = scratch / "listing.csv";
  if (runtool("midicsv", midi, csv) != 0) return out;
  const bytevec text = readfile(csv);
  std::istringstream in(std::string(text.begin(), text.end()));
  std::map<std::pair<int, int>, std::vector<csvnote>> open;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = csvfields(line);
    if (f.size() < 3) continue;
    const std::string& type = f[2];
    const auto num = [&](std::size_t i) { return i < f.size() ? std::atoll(f[i].c_str()) : 0LL; };
    if (type == "Header") {
      out.format = static_cast<int>(num(3));
      out.tracks = static_cast<int>(num(4));
      out.division = static_cast<int>(num(5));
    } else if (type == "Tempo") {
      out.tempos.push_back(num(3));
      out.tempomap.emplace_back(num(1), num(3));
    } else if (type == "Time_signature") {
      out.timesigs.push_back({int(num(3)), int(num(4)), int(num(5)), int(num(6))});
    } else if (type == "Program_c") {
      out.programs.push_back(f[0] + ", " + f[1] + ", " + f[3] + ", " + f[4]);
    } else if (type == "Title_t") {
      const auto quote = line.find('"');
      out.titles.push_back(f[0] + ", " + line.substr(quote + 1, line.rfind('"') - quote - 1));
    } else if (type == "Note_on_c" || type == "Note_off_c") {
      const long long tick = num(1);
      const int ch = static_cast<int>(num(3));
      const int pitch = static_cast<int>(num(4));
      const int vel = static_cast<int>(num(5));
      auto& list = open[{ch, pitch}];
      if (type == "Note_on_c" && vel > 0) {
        list.push_back({tick, 0, ch, pitch, vel});
        out.starts.emplace_back(tick, ch, pitch);
        continue;
      }
      out.ends.emplace_back(tick, ch, pitch);
      // The open note that started last at or before this tick.
      auto best = list.end();
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->start <= tick && (best == list.end() || it->start >= best->start)) best = it;
      if (best == list.end()) continue;
      csvnote n = *best;
      n.length = tick - n.start;
      out.notes.push_back(n);
      list.erase(best);
    }
  }
  out.ok = true;
  return out;
}
