// A Standard MIDI File made into a song.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "files/filecommands.h"
#include "files/songcontrol.h"
#include "midi/importtiming.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "model/history/history.h"
#include "platform/files.h"

namespace {

constexpr int stepsperquarter = 4;
constexpr int defaultsteps = 16;  // a bar of 4/4, and the pattern length of a new song
constexpr int defaultbarcount = 4;
constexpr int defaultbpm = 120;
constexpr int pianorow = 0;    // "Grand Piano": the voice of a channel that plays without a program
constexpr int noiserow = 132;  // "Noise": the voice of a channel without program or notes
constexpr int drumrow = 7;     // the arrangement row drums take when they can
constexpr int maxbars = arrangementclass::maxbars;
constexpr int rows = barclass::channels;

using mc = midicontrol;

// How the notes of the import being built are placed, set by beginmiditovebo.
struct placing {
  std::optional<importtiming::tickwarp> warp;  // file ticks to ticks at the song's tempo
  std::int64_t ticksperquarter = 1;            // the file's, at least 1
  int pastend = 0;                             // notes from bar 1000 on
};
placing place;

// Which Simple Drumkit drum each General MIDI drum note plays as; notes not
// listed play as drum 0.
struct drumentry {
  int note;
  int drum;
};
constexpr drumentry drumtable[] = {
    {mc::MIDIDRUM_35_Acoustic_Bass_Drum, 0},
    {mc::MIDIDRUM_36_Bass_Drum_1, 1},
    {mc::MIDIDRUM_39_Hand_Clap, 1},
    {mc::MIDIDRUM_41_Low_Floor_Tom, 1},
    {mc::MIDIDRUM_45_Low_Tom, 1},
    {mc::MIDIDRUM_47_Low_Mid_Tom, 1},
    {mc::MIDIDRUM_43_High_Floor_Tom, 2},
    {mc::MIDIDRUM_48_Hi_Mid_Tom, 2},
    {mc::MIDIDRUM_50_High_Tom, 2},
    {mc::MIDIDRUM_64_Low_Conga, 2},
    {mc::MIDIDRUM_78_Mute_Cuica, 2},
    {mc::MIDIDRUM_37_Side_Stick, 3},
    {mc::MIDIDRUM_38_Acoustic_Snare, 3},
    {mc::MIDIDRUM_61_Low_Bongo, 3},
    {mc::MIDIDRUM_66_Low_Timbale, 3},
    {mc::MIDIDRUM_68_Low_Agogo, 3},
    {mc::MIDIDRUM_73_Short_Guiro, 3},
    {mc::MIDIDRUM_77_Low_Wood_Block, 3},
    {mc::MIDIDRUM_40_Electric_Snare, 4},
    {mc::MIDIDRUM_60_Hi_Bongo, 4},
    {mc::MIDIDRUM_62_Mute_Hi_Conga, 4},
    {mc::MIDIDRUM_65_High_Timbale, 4},
    {mc::MIDIDRUM_67_High_Agogo, 4},
    {mc::MIDIDRUM_74_Long_Guiro, 4},
    {mc::MIDIDRUM_76_Hi_Wood_Block, 4},
    {mc::MIDIDRUM_79_Open_Cuica, 4},
    {mc::MIDIDRUM_44_Pedal_Hi_Hat, 5},
    {mc::MIDIDRUM_46_Open_Hi_Hat, 5},
    {mc::MIDIDRUM_53_Ride_Bell, 5},
    {mc::MIDIDRUM_54_Tambourine, 5},
    {mc::MIDIDRUM_58_Vibraslap, 5},
    {mc::MIDIDRUM_63_Open_Hi_Conga, 5},
    {mc::MIDIDRUM_69_Cabasa, 5},
    {mc::MIDIDRUM_80_Mute_Triangle, 5},
    {mc::MIDIDRUM_42_Closed_Hi_Hat, 6},
    {mc::MIDIDRUM_75_Claves, 6},
    {mc::MIDIDRUM_49_Crash_Cymbal_1, 7},
    {mc::MIDIDRUM_51_Ride_Cymbal_1, 7},
    {mc::MIDIDRUM_52_Chinese_Cymbal, 7},
    {mc::MIDIDRUM_55_Splash_Cymbal, 7},
    {mc::MIDIDRUM_56_Cowbell, 7},
    {mc::MIDIDRUM_57_Crash_Cymbal_2, 7},
    {mc::MIDIDRUM_59_Ride_Cymbal_2, 7},
    {mc::MIDIDRUM_70_Maracas, 7},
    {mc::MIDIDRUM_71_Short_Whistle, 7},
    {mc::MIDIDRUM_72_Long_Whistle, 7},
    {mc::MIDIDRUM_81_Open_Triangle, 7},
};

// The catalogue row of the Simple Drumkit, found by its kit number since display names may be cut.
int simpledrumkitrow() {
  const voicelistclass& list = control::voicelist;
  for (int row = 0; row < list.listsize; ++row) {
    if (list.kitnumber(row) == 1) return row;
  }
  return list.getvoice("Simple Drumkit");
}

// The catalogue row slot c ends with: its program; without one the piano once
// a pattern was made for it, the noise voice otherwise.
int slotrow(int c) {
  const auto i = static_cast<std::size_t>(c);
  if (mc::channelinstrument[i] != -1) return mc::channelinstrument[i];
  return mc::channelhaspattern[i] ? pianorow : noiserow;
}

int rowpalette(int row) {
  const voicelistclass& list = control::voicelist;
  return list.isrow(row) ? list.palette[static_cast<std::size_t>(row)] : 0;
}

int& cell(int bar, int row) {
  return mc::importsong.bars[static_cast<std::size_t>(bar)][static_cast<std::size_t>(row)];
}

files::patternrecord& box(int p) { return mc::importsong.patterns[static_cast<std::size_t>(p)]; }

// A key of the slot and every note's pitch, position and length, in order
// (FNV-1a): patterns that match have equal keys.
std::uint64_t contentkey(const files::patternrecord& p) {
  std::uint64_t key = 14695981039346656037ull;
  const auto mix = [&key](int v) {
    key ^= static_cast<std::uint32_t>(v);
    key *= 1099511628211ull;
  };
  mix(p.instr);
  for (const noterecord& n : p.notes) {
    mix(n.pitch);
    mix(n.position);
    mix(n.length);
  }
  return key;
}

// Bars after the merge: each cell of a removed pattern empty (none is left by
// then), later patterns one place lower per removed one before them.
void removemerged(const std::vector<bool>& merged) {
  std::vector<int> moved(merged.size(), -1);
  std::vector<files::patternrecord>& patterns = mc::importsong.patterns;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < merged.size(); ++i) {
    if (merged[i]) continue;
    moved[i] = static_cast<int>(kept);
    if (kept != i) patterns[kept] = std::move(patterns[i]);
    ++kept;
  }
  patterns.resize(kept);
  for (int b = 0; b < mc::numpatterns; ++b) {
    for (int& c : mc::importsong.bars[static_cast<std::size_t>(b)]) {
      if (c >= 0 && static_cast<std::size_t>(c) < moved.size()) c = moved[static_cast<std::size_t>(c)];
    }
  }
}

// Past 4096 patterns after merging, the later patterns are left out and their
// cells fall silent; the song ends after its last bar still in use.
void droppatternspastthetable() {
  std::vector<files::patternrecord>& patterns = mc::importsong.patterns;
  if (patterns.size() <= static_cast<std::size_t>(files::maxpatterns)) return;
  patterns.resize(static_cast<std::size_t>(files::maxpatterns));
  int last = 0;
  for (int b = 0; b < mc::numpatterns; ++b) {
    for (int& c : mc::importsong.bars[static_cast<std::size_t>(b)]) {
      if (c >= files::maxpatterns) c = barclass::empty;
      if (c != barclass::empty) last = b + 1;
    }
  }
  mc::numpatterns = last;
}

}  // namespace

void midicontrol::resetinstruments() {
  channelinstrument.fill(-1);
  channelvolume.fill(0);
  channellevel.fill(1.0);
}

void midicontrol::clearnotes() { midinotecount = 0; }

int midicontrol::reversechannelinstrument(int t) {
  for (int c = 0; c < midichannels; ++c) {
    if (channelinstrument[static_cast<std::size_t>(c)] == t) return c;
  }
  return -1;
}

int midicontrol::drumofmidinote(int note) {
  for (const drumentry& e : drumtable) {
    if (e.note == note) return e.drum;
  }
  return 0;
}

int midicontrol::gettopbox(int currentpattern, int chan) {
  if (currentpattern < 0 || currentpattern >= maxbars || chan < 0 || chan >= midichannels) return -1;
  const int program = channelinstrument[static_cast<std::size_t>(chan)];
  const auto qualifies = [&](int row) {
    const int p = cell(currentpattern, row);
    if (p == barclass::empty) return true;
    const int owner = box(p).instr;
    // A channel without a program keeps to its own patterns, so all its notes
    // of a bar share one; a channel with one also joins the patterns of channels
    // playing the same program.
    return owner == chan || (program != -1 && slotrow(owner) == program);
  };
  if (chan == percussionchannel && qualifies(drumrow)) return drumrow;
  for (int row = 0; row < rows; ++row) {
    if (qualifies(row)) return row;
  }
  return -1;
}

int midicontrol::getmusicbox(int currentpattern, int chan) {
  const int row = gettopbox(currentpattern, chan);
  if (row == -1) return -1;
  int& c = cell(currentpattern, row);
  if (c != barclass::empty) return c;
  // No limit of 4096 while building: most bars merge into shared patterns
  // afterwards, and the limit is applied then (at most one pattern a cell).

  channelhaspattern[static_cast<std::size_t>(chan)] = true;
  importinstrument = chan;
  files::patternrecord p;
  p.instr = chan;
  p.palette = rowpalette(slotrow(chan));
  importsong.patterns.push_back(std::move(p));
  c = static_cast<int>(importsong.patterns.size()) - 1;
  numpatterns = std::max(numpatterns, currentpattern + 1);
  return c;
}

void midicontrol::addnotetovebo(int currentpattern, int time, int pitch, int notelength, int chan) {
  if (currentpattern < 0 || currentpattern >= maxbars) return;
  const int p = getmusicbox(currentpattern, chan);
  if (p == -1) return;
  files::patternrecord& b = box(p);
  if (b.notes.size() >= static_cast<std::size_t>(files::maxnotes)) return;
  b.notes.push_back(noterecord{pitch, notelength, time, 0});
}

void midicontrol::replaceontimeline(std::span<const int> replacement) {
  const int bars = std::clamp(numpatterns, 0, static_cast<int>(importsong.bars.size()));
  for (int b = 0; b < bars; ++b) {
    for (int& c : importsong.bars[static_cast<std::size_t>(b)]) {
      if (c >= 0 && static_cast<std::size_t>(c) < replacement.size())
        c = replacement[static_cast<std::size_t>(c)];
    }
  }
}

bool midicontrol::musicboxmatch(int a, int b) {
  const files::patternrecord& x = box(a);
  const files::patternrecord& y = box(b);
  if (x.instr != y.instr || x.notes.size() != y.notes.size()) return false;
  for (std::size_t k = 0; k < x.notes.size(); ++k) {
    const noterecord& m = x.notes[k];
    const noterecord& n = y.notes[k];
    if (m.pitch != n.pitch || m.position != n.position || m.length != n.length) return false;
  }
  return true;
}

std::string midicontrol::beginmiditovebo(int ticksperquarter, double bpm, int numerator, int denominator,
                                         const std::vector<smftempo>& tempos) {
  files::songrecord& song = importsong;
  song = files::songrecord{};
  channelhaspattern.fill(false);
  importinstrument = midichannels - 1;
  numpatterns = 0;
  midinotecount = 0;
  std::string status = "MIDI IMPORTED";

  // What a new song keeps (swing) and sets (effect, beat division).
  song.swing = control::swing;
  song.effecttype = 0;
  song.effectvalue = 0;
  song.barcount = defaultbarcount;

  // Held to the tempo control's range, as a song file's tempo is; the notes are
  // placed at the tempo held to, so they sound when the file plays them.
  const double songbpm =
      bpm <= 0 ? defaultbpm : std::clamp(bpm, double{control::minbpm}, double{control::maxbpm});
  song.bpm = static_cast<int>(std::lround(songbpm));
  if (bpm > control::maxbpm) status += ", TEMPO HELD TO 220";
  if (bpm > 0 && bpm < control::minbpm) status += ", TEMPO HELD TO 10";
  place.warp.emplace(tempos, song.bpm);

  // Steps are sixteenth notes whatever the time signature; a bar holds
  // numerator x 16 / denominator of them.
  numnotes = defaultsteps;
  if (numerator > 0 && denominator > 0) {
    const std::int64_t steps = std::int64_t{numerator} * defaultsteps / denominator;
    if (steps >= 1 && steps <= control::maxboxcount) {
      numnotes = static_cast<int>(steps);
    } else {
      status += ", " + std::to_string(numerator) + "/" + std::to_string(denominator) + " AS 16-STEP BARS";
    }
  }
  song.boxcount = numnotes;
  place.ticksperquarter = std::max(ticksperquarter, 1);
  place.pastend = 0;
  resolution = static_cast<double>(numnotes) * static_cast<double>(place.ticksperquarter) / stepsperquarter;

  song.bars.assign(maxbars, {});
  for (auto& b : song.bars) b.fill(barclass::empty);
  return status;
}

void midicontrol::placemidinote(const smfnote& n) {
  ++midinotecount;
  const importtiming::tickwarp& warp = *place.warp;
  const std::int64_t tpq = place.ticksperquarter;
  const std::int64_t start = warp.at(n.start);
  const std::int64_t step = start * stepsperquarter / tpq;
  const std::int64_t bar = step / numnotes;
  if (bar >= maxbars) {
    ++place.pastend;
    return;
  }
  const auto position = static_cast<int>(step % numnotes);
  // (ticks - 1) x 4 / tpq + 1 steps, truncated: a note of one step's ticks is one step long.
  const std::int64_t ticks = warp.at(n.start + n.length) - start;
  const std::int64_t length = ((ticks - 1) * stepsperquarter + tpq) / tpq;
  const int steps = static_cast<int>(std::clamp<std::int64_t>(length, 0, INT_MAX));
  const int pitch = n.channel == percussionchannel ? drumofmidinote(n.pitch) : n.pitch;
  addnotetovebo(static_cast<int>(bar), position, pitch, steps, n.channel);
}

std::string midicontrol::finishmiditovebo(std::string status) {
  files::songrecord& song = importsong;
  if (place.pastend > 0) status += ", " + std::to_string(place.pastend) + " NOTES PAST BAR 1000 LEFT OUT";

  // Repeated bars: every pattern with the same notes as an earlier one gives
  // way to the first of them. Patterns are compared only within one content key.
  const std::size_t count = song.patterns.size();
  std::vector<bool> merged(count, false);
  std::vector<int> replacement(count);
  std::unordered_map<std::uint64_t, std::vector<int>> firsts;  // key to the patterns kept so far
  for (std::size_t j = 0; j < count; ++j) {
    replacement[j] = static_cast<int>(j);
    std::vector<int>& same = firsts[contentkey(song.patterns[j])];
    for (const int i : same) {
      if (musicboxmatch(i, static_cast<int>(j))) {
        replacement[j] = i;
        merged[j] = true;
        break;
      }
    }
    if (!merged[j]) same.push_back(static_cast<int>(j));
  }
  replaceontimeline(replacement);
  removemerged(merged);
  droppatternspastthetable();

  song.instruments.resize(midichannels);
  for (int c = 0; c < midichannels; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const int row = slotrow(c);
    files::instrumentrecord& r = song.instruments[i];
    r.index = row;
    r.type = control::voicelist.kitnumber(row);
    r.palette = rowpalette(row);
    // Slot 0 starts afresh, as in a new song; the others keep their filter,
    // and their volume unless the channel set a program.
    const instrumentclass& before = control::instrument[i];
    const bool fresh = c == 0;
    r.cutoff = fresh ? instrumentclass::defaultcutoff : before.cutoff;
    r.resonance = fresh ? instrumentclass::defaultresonance : before.resonance;
    r.volume = fresh ? instrumentclass::defaultvolume : before.volume;
    if (channelinstrument[i] != -1) r.volume = int(channelvolume[i] * 256 / 128 * channellevel[i]);
  }

  const int bars = std::max(numpatterns, 1);
  song.bars.resize(static_cast<std::size_t>(bars));
  song.loopstart = 0;
  song.loopend = bars;
  return status;
}

void midicontrol::setchannellevels(const std::array<double, midichannels>& controllers) {
  // Channels that play add up: past a few the mix of full slot volumes runs hotter than the
  // master stage should have to take, so each gets a share that keeps their sum near three
  // channels' worth of power.
  int playing = 0;
  for (const int v : channelvolume) playing += v > 0 ? 1 : 0;
  const double headroom = playing > 3 ? std::sqrt(3.0 / playing) : 1.0;
  channellevel = controllers;
  for (double& l : channellevel) l *= headroom;
}

files::filestatus midicontrol::readmidi(std::span<const std::uint8_t> bytes) {
  // Two readings of the bytes, so that no copy of the file's events is ever kept: the
  // first checks the whole file and finds its programs, tempos and meters, which the
  // placing of every note depends on; the second hands each note to the song as it ends.
  smfnotepairer survey;  // without a sink: everything but the notes
  const smfscanresult r = scansmf(bytes, survey);
  if (!r.ok()) return files::filestatus::failure(r.error);
  const smfnotes n = survey.found();
  // The reader refuses a division of 0; never divide by one that slips through.
  if (n.ticksperquarter <= 0) return files::filestatus::failure(std::string(smfdamaged));

  clearnotes();
  resetinstruments();
  for (const smfprogramchange& p : n.programs) {
    channelinstrument[static_cast<std::size_t>(p.channel & 0x0F)] = p.program;
  }
  for (std::size_t c = 0; c < channelvolume.size(); ++c) channelvolume[c] = n.loudest[c];
  channelinstrument[percussionchannel] = simpledrumkitrow();

  // One tempo and one bar length for the song: those that hold longest.
  const importtiming::prevailing p = importtiming::findprevailing(n);
  std::string status = beginmiditovebo(n.ticksperquarter, p.bpm, p.numerator, p.denominator, n.tempos);
  smfnotepairer notes([](const smfnote& note) { placemidinote(note); });
  smflevelpicker levels(n.firstnoteon);
  smfbothreceivers both(notes, levels);
  scansmf(bytes, both);  // the same bytes: the same events, and the same end
  setchannellevels(levels.levels());
  status = finishmiditovebo(std::move(status));
  if (p.tempos > 1)
    status += ", " + std::to_string(p.tempos) + " TEMPOS AS " + std::to_string(importsong.bpm) + " BPM";
  if (p.meters > 1)
    status += ", " + std::to_string(p.meters) + " METERS AS " + std::to_string(p.numerator) + "/" +
              std::to_string(p.denominator);
  if (r.cutshort) status = std::string(cutshortmessage);
  return files::filestatus::success(status);
}

void midicontrol::applyimport(const files::filestatus& status) {
  if (control::nowexporting) {
    files::refusedwhileexporting();
    return;
  }
  control::stopmusic();  // the song may have been started again while the dialog was open
  if (control::showfiletab != nullptr) control::showfiletab();
  history::beginreplace("IMPORT MIDI");
  files::applysong(importsong);
  history::commitreplace("", false);  // a new song of its own, not saved yet
  importsong = files::songrecord{};   // the song state holds it now
  control::currentinstrument = std::clamp(importinstrument, 0, control::numinstrument - 1);
  control::restartstreaming();
  control::showmessage(status.message);
}

files::filestatus midicontrol::importmidi(std::span<const std::uint8_t> bytes) {
  if (control::nowexporting) return files::refusedwhileexporting();
  const files::filestatus status = readmidi(bytes);
  if (status.ok) {
    applyimport(status);
  } else {
    control::showmessage(status.message);
  }
  return status;
}

files::filestatus midicontrol::onloadmidi(const std::string& file) {
  const platform::readresult r = platform::readwholefile(file, maxmidifilebytes);
  if (!r.ok()) {
    control::showmessage(r.message);
    return files::filestatus::failure(r.message);
  }
  return importmidi(r.bytes);
}
