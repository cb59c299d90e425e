// Real General MIDI files from a Debian package (openttd-openmsx: format 1,
// drums on channel 10, tempo changes, 3/4, 5/4 and 6/4 bars) made into songs:
// the notes match the file's notes as midicsv lists them, at step resolution;
// the same files rewritten as format 0 by csvmidi give their notes too; an
// import exported again keeps its notes, through midicsv and a second import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "tests/midi/songmidi_fixture.h"
#include "tests/midi/songmidicsv.h"

namespace {

const char* const realfolder = "/usr/share/games/openttd/baseset/openmsx";

std::vector<std::filesystem::path> realfiles() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(realfolder, ec))
    if (e.path().extension() == ".mid") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// A note of a song by what it sounds like: step, the slot's catalogue row, pitch or drum, length.
struct heardnote {
  long long step;
  int row;
  int pitch;
  int length;
  auto operator<=>(const heardnote&) const = default;
};

std::vector<heardnote> heard() {
  std::vector<heardnote> out;
  for (int b = 0; b < control::arrange.lastbar; ++b) {
    for (const int p : control::arrange.bar[static_cast<std::size_t>(b)].channel) {
      if (p < 0 || p >= control::numboxes) continue;
      const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
      const int row = control::instrument[static_cast<std::size_t>(box.instr)].index;
      for (int i = 0; i < box.numnotes; ++i) {
        const noterecord& n = box.notes[static_cast<std::size_t>(i)];
        out.push_back({static_cast<long long>(b) * control::boxcount + n.position, row, n.pitch, n.length});
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The seconds at which each tick of a file sounds, from midicsv's tempo events (of
// several on one tick the last holds; 120 bpm before the first).
struct filetime {
  std::vector<std::pair<long long, long long>> map;  // tick, microseconds per quarter
  long long tpq;
  double at(long long tick) const {
    double seconds = 0;
    long long from = 0, tempo = 500000;
    for (const auto& [t, us] : map) {
      if (t >= tick) break;
      seconds += static_cast<double>(t - from) * tempo / (1e6 * tpq);
      from = t;
      tempo = us;
    }
    return seconds + static_cast<double>(tick - from) * tempo / (1e6 * tpq);
  }
};

// A note as heard: its slot's catalogue row, pitch or drum, and when it starts.
using timednote = std::tuple<int, int, double>;

// The file's notes, as the import would voice them, each at the second it sounds.
std::vector<timednote> filenotes(const csvfile& csv) {
  std::vector<std::pair<long long, long long>> map = csv.tempomap;
  std::stable_sort(map.begin(), map.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const filetime time{map, csv.division};
  std::array<int, 16> program;
  program.fill(-1);
  for (const std::string& p : csv.programs) {  // "track, tick, channel, program"
    const std::vector<std::string> f = csvfields(p);
    program[static_cast<std::size_t>(std::atoi(f[2].c_str()))] = std::atoi(f[3].c_str());
  }
  std::vector<timednote> out;
  for (const csvnote& n : csv.notes) {
    const bool drums = n.channel == 9;
    const int p = program[static_cast<std::size_t>(n.channel)];
    out.emplace_back(drums ? 363 : (p == -1 ? 0 : p), drums ? midicontrol::drumofmidinote(n.pitch) : n.pitch,
                     time.at(n.start));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The second at which the file's last note ends.
double fileend(const csvfile& csv) {
  std::vector<std::pair<long long, long long>> map = csv.tempomap;
  std::stable_sort(map.begin(), map.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const filetime time{map, csv.division};
  double end = 0;
  for (const csvnote& n : csv.notes) end = std::max(end, time.at(n.start + n.length));
  return end;
}

// The listing of a format-1 file as one track of format 0, for csvmidi.
std::string formatzero(const std::filesystem::path& midi, const std::filesystem::path& dir) {
  if (runtool("midicsv", midi, dir / "f1.csv") != 0) return "";
  const bytevec text = readfile(dir / "f1.csv");
  std::istringstream in(std::string(text.begin(), text.end()));
  std::vector<std::pair<long long, std::string>> events;  // tick, the record after the track and tick
  std::string line, header;
  long long end = 0;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = csvfields(line);
    if (f.size() < 3) continue;
    if (f[2] == "Header") {
      header = "0, 0, Header, 0, 1, " + f[5];
      continue;
    }
    const long long tick = std::atoll(f[1].c_str());
    end = std::max(end, tick);
    if (f[2] == "Start_track" || f[2] == "End_track" || f[2] == "End_of_file") continue;
    events.emplace_back(tick, line.substr(line.find(',', line.find(',') + 1) + 1));
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out = header + "\n1, 0, Start_track\n";
  for (const auto& [tick, rest] : events) out += "1, " + std::to_string(tick) + "," + rest + "\n";
  out += "1, " + std::to_string(end) + ", End_track\n0, 0, End_of_file\n";
  return out;
}

// Starts and ends of a song's notes: (step, row, pitch). Two notes of one
// pitch overlapping on one channel come back from a MIDI file with their ends
// paired the other way round; these lists are the same either way.
using edges = std::vector<std::tuple<long long, int, int>>;
std::pair<edges, edges> edgesof(const std::vector<heardnote>& notes) {
  edges starts, ends;
  for (const heardnote& n : notes) {
    starts.emplace_back(n.step, n.row, n.pitch);
    ends.emplace_back(n.step + n.length, n.row, n.pitch);
  }
  std::sort(starts.begin(), starts.end());
  std::sort(ends.begin(), ends.end());
  return {starts, ends};
}

struct importcounts {
  std::size_t notes = 0, placed = 0, drums = 0, bars = 0, wholebars = 0;
};

class songimportexternal : public midisong {
 protected:
  // Imports the file and compares the song with midicsv's notes: every note the song
  // plays starts within one step of where the file sounds it, and the song's music ends
  // within 2% of the file's.
  static void importmatchesmidicsv(const std::filesystem::path& path, const std::filesystem::path& dir,
                                   importcounts& counts) {
    const csvfile csv = midicsvnotes(path, dir);
    ASSERT_TRUE(csv.ok);
    control::reset();
    ASSERT_TRUE(midicontrol::onloadmidi(path.string()).ok) << control::message;
    EXPECT_EQ(control::numinstrument, 16);
    EXPECT_EQ(slot(9).index, 363);
    const double step = 15.0 / control::bpm;  // seconds
    const std::vector<timednote> want = filenotes(csv);
    const std::vector<heardnote> got = heard();
    counts.notes += want.size();
    counts.placed += got.size();
    double songend = 0;
    std::size_t late = 0;
    for (const heardnote& n : got) {
      counts.drums += n.row == 363;
      const double at = static_cast<double>(n.step) * step;
      songend = std::max(songend, at + n.length * step);
      const auto from =
          std::lower_bound(want.begin(), want.end(), timednote{n.row, n.pitch, at - step * 1.01});
      const bool near = from != want.end() && std::get<0>(*from) == n.row && std::get<1>(*from) == n.pitch &&
                        std::get<2>(*from) <= at + step * 1.01;
      late += near ? 0 : 1;
    }
    EXPECT_EQ(late, 0u) << "notes more than a step from where the file sounds them";
    const double end = fileend(csv);
    EXPECT_NEAR(songend, end, end * 0.02) << control::message;
    ++counts.bars;
    counts.wholebars += got.size() * 10 >= want.size() * 9;  // a file of which 90% of the notes are placed
    std::cout << path.filename().string() << ": " << control::message << ", " << got.size() << " of "
              << want.size() << " notes, " << songend << " s of " << end << " s\n";
  }
};

TEST_F(songimportexternal, realfilessoundwheretheirnotessound) {
  const auto files = realfiles();
  if (files.empty()) GTEST_SKIP() << "no MIDI files in " << realfolder;
  if (!havetool("midicsv")) GTEST_SKIP() << "midicsv not installed";
  const auto dir = scratchdir("songimport");
  importcounts c;
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    importmatchesmidicsv(path, dir, c);
  }
  std::cout << files.size() << " files: " << c.notes << " notes, " << c.placed << " placed, " << c.drums
            << " drum notes; " << c.wholebars << " files with 90% of their notes placed\n";
  EXPECT_GT(c.drums, 0u);
  EXPECT_GT(c.wholebars, c.bars * 9 / 10);
  std::filesystem::remove_all(dir);
}

// The same files rewritten by csvmidi as format 0, every event in one track.
TEST_F(songimportexternal, formatzerofilessoundwheretheirnotessound) {
  const auto files = realfiles();
  if (files.empty()) GTEST_SKIP() << "no MIDI files in " << realfolder;
  if (!havetool("midicsv") || !havetool("csvmidi")) GTEST_SKIP() << "midicsv or csvmidi not installed";
  const auto dir = scratchdir("songimportf0");
  importcounts c;
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    {
      std::ofstream out(dir / "f0.csv");
      out << formatzero(path, dir);
    }
    ASSERT_EQ(runtool("csvmidi", dir / "f0.csv", dir / "f0.mid"), 0);
    const csvfile f0 = midicsvnotes(dir / "f0.mid", dir);
    ASSERT_EQ(f0.format, 0);
    ASSERT_EQ(f0.tracks, 1);
    importmatchesmidicsv(dir / "f0.mid", dir, c);
  }
  std::cout << files.size() << " files as format 0: " << c.notes << " notes, " << c.placed << " placed; "
            << c.wholebars << " files with 90% of their notes placed\n";
  EXPECT_GT(c.wholebars, c.bars * 9 / 10);
  std::filesystem::remove_all(dir);
}

// Export writes what the song plays; a second import gives the same notes again.
TEST_F(songimportexternal, importthenexportkeepsthenotes) {
  const auto files = realfiles();
  if (files.empty()) GTEST_SKIP() << "no MIDI files in " << realfolder;
  if (!havetool("midicsv")) GTEST_SKIP() << "midicsv not installed";
  const auto dir = scratchdir("songroundtrip");
  const std::vector<int> kitnotes = {35, 36, 66, 38, 40, 46, 42, 49};
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    control::reset();
    ASSERT_TRUE(midicontrol::onloadmidi(path.string()).ok);
    const std::vector<heardnote> first = heard();
    ASSERT_TRUE(midicontrol::onsavemidi((dir / "again.mid").string()).ok);

    // The import lays the slots out as the channels, so slot c's notes are on channel c.
    std::vector<std::tuple<long long, int, int>> starts, ends;
    for (const playednote& n : songnotes()) {
      const int pitch = n.slot == 9 ? kitnotes[static_cast<std::size_t>(n.pitch)] : n.pitch;
      starts.emplace_back(n.step * 30, n.slot, pitch);
      ends.emplace_back((n.step + n.length) * 30, n.slot, pitch);
    }
    csvfile written = midicsvnotes(dir / "again.mid", dir);
    for (auto* v : {&starts, &ends, &written.starts, &written.ends}) std::sort(v->begin(), v->end());
    EXPECT_TRUE(written.starts == starts) << written.starts.size() << " notes written of " << starts.size();
    EXPECT_TRUE(written.ends == ends);

    control::reset();
    ASSERT_TRUE(midicontrol::onloadmidi((dir / "again.mid").string()).ok);
    // Drums come back through their General MIDI notes.
    std::vector<heardnote> mapped = first;
    for (heardnote& n : mapped)
      if (n.row == 363) n.pitch = midicontrol::drumofmidinote(kitnotes[static_cast<std::size_t>(n.pitch)]);
    EXPECT_TRUE(edgesof(heard()) == edgesof(mapped)) << heard().size() << " notes again of " << mapped.size();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
