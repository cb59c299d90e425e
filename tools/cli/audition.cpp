// zavolirrum-cli audition: renders presets of the bank to WAV files, prints their measured
// level and brightness, and draws spectrogram sheets, so a person can listen to and look at the
// whole bank (or one family, or one patch typed as MML text).
#include "synth/presets/audition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/drumkitclass.h"
#include "platform/files.h"
#include "render/gfx.h"
#include "render/pngwrite.h"
#include "synth/mml/mmlparser.h"
#include "synth/mmlvoice.h"
#include "synth/preset.h"
#include "synth/synthesizer.h"
#include "synth/wavfile.h"
#include "tools/cli/command.h"

namespace {

// Turns command-line choices into a list of jobs, each a preset key with the pitches to play, and
// renders each note once for all the outputs asked for. Jobs come from the preset bank, filtered
// by prefix, or from one voice read out of an MML file and registered under a temporary key. Text
// output ends the run before anything is rendered. Otherwise the jobs are grouped into sheets, and
// each note may be measured, written as WAV and drawn as a tile before its group's sheet is saved.
// The drawing goes through the shared gfx back buffer, so sheets are made one after another.
constexpr const char* usage =
    "usage: zavolirrum-cli audition [PREFIX ...] [--pitches A,B,..] [--hold S] [--measure]\n"
    "                               [--partials] [--text] [--mml FILE] [-o DIR]\n"
    "Renders every preset whose key starts with one of the PREFIXes (all when none is given):\n"
    "melodic presets at each of the pitches (default 36,60,84), drums once at the pitch their\n"
    "kit starts them with. With -o, writes DIR/<key>_<pitch>.wav and one spectrogram sheet per\n"
    "group (DIR/sheet_<group>.png).";

constexpr std::size_t maxmmlbytes = 16u << 20;  // an MML text larger than this is refused unread

// One preset to audition. The number of pitches also decides how many tiles it takes on its sheet.
struct job {
  std::string key;
  std::string name;
  std::vector<int> pitches;
};

// The pitch each drum preset is started at by its kit: kit 2 plays every FM percussion
// preset, kit 3 every General-MIDI-style drum.
std::map<std::string, int> kitpitches() {
  std::map<std::string, int> out;
  for (int t : {1, 2}) {
    drumkitclass k;
    k.createdrumkit(t);
    // A preset that appears more than once keeps the note of its last appearance, since later
    // entries overwrite earlier ones.
    for (int d = 0; d < k.size; ++d) out[k.voicelist[std::size_t(d)].key()] = k.voicenote[std::size_t(d)];
  }
  return out;
}

// Key order with numbers compared by value, so gm.9 comes before gm.10.
bool keyless(const std::string& a, const std::string& b) {
  // Two cursors, because equal numbers may differ in length: 01 and 1 compare equal and the walk
  // goes on after both.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      // gm.9 against gm.10 matches up to the dot, then compares 9 with 10. A run of digits must
      // fit an int, or stoi throws.
      const int na = std::stoi(a.substr(i, ie - i)), nb = std::stoi(b.substr(j, je - j));
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One key has run out, so the one with less left sorts first: a key comes before its own
  // extensions. Two used-up keys are equal, as std::sort requires of a strict order.
  return a.size() - i < b.size() - j;
}

// The sheet a key goes on: its group, General-MIDI programs split by family of eight.
std::string group(const std::string& key) {
  static const char* const families[16] = {
      "pianos", "chromatic", "organs", "guitars", "basses",  "strings", "ensemble",   "brass",
      "reeds",  "pipes",     "leads",  "pads",    "effects", "ethnic",  "percussive", "soundeffects"};
  // Cuts at the second dot, so fm.x.3 goes to group fm.x; with no second dot the whole key is the
  // group.
  if (key.starts_with("fm.")) return key.substr(0, key.find('.', 3));
  if (key.starts_with("gm.") && key.size() > 3 && std::isdigit(static_cast<unsigned char>(key[3]))) {
    // stoi stops at the first non-digit, so a suffix after the number does no harm. Program 57
    // gives 57 / 8 = 7 and the group gm07_brass; the leading zero keeps the sheets in family order
    // when sorted by name.
    const int program = std::stoi(key.substr(3));
    if (program >= 0 && program < 128) {
      const int f = program / 8;
      return "gm" + std::string(f < 10 ? "0" : "") + std::to_string(f) + "_" + families[f];
    }
  }
  // Also takes the gm. keys with no number after the dot or with one above 127, which share the
  // group gm.
  return key.substr(0, key.find('.'));
}

// Reads numbers up to the end of the text and returns false on an empty list, a blank, a doubled
// comma or a value outside 0..127. On failure the list may be partly filled, so the caller must
// not use it.
bool parsepitches(const std::string& s, std::vector<int>& out) {
  out.clear();
  const char* p = s.data();
  const char* end = s.data() + s.size();
  while (p < end) {
    int v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc{} || v < 0 || v > 127) return false;
    out.push_back(v);
    p = r.ptr;
    // Steps over the separator while testing it. A comma at the very end passes, because the loop
    // then finds nothing more to read.
    if (p < end && *p++ != ',') return false;
  }
  return !out.empty();
}

// The time a tile shows: the note's length rounded up to half a second, 0.5 to 4 s.
double tileseconds(const std::vector<float>& mono) {
  // A note of 1.2 s gives ceil(2.4) / 2 = 1.5 s. The lower limit keeps an empty note from giving a
  // zero time span, and a note longer than 4 s is cut off in the picture.
  return std::clamp(std::ceil(2.0 * double(mono.size()) / synth::synthesizer::samplerate) / 2.0, 0.5, 4.0);
}

// One tile of a sheet: the spectrogram of a note on a log-frequency axis (40 Hz .. 16 kHz),
// dark to bright over -90 .. -10 dB, across tileseconds.
void drawtile(int x, int y, int w, int h, const std::vector<float>& mono, const std::string& label) {
  // Clears the tile and the 22 rows above it that hold the label.
  gfx::fillrect(x, y, w, h + 22, 12);
  const double secs = tileseconds(mono);
  const synth::spectrogram g = synth::makespectrogram(mono, secs <= 1.0 ? 128 : 512);
  for (int px = 0; px < w; ++px) {
    // Column px stands for px * secs / w seconds, divided by the frame length to find its frame.
    // Once the note runs out, the remaining columns keep the background.
    const std::size_t f = std::size_t(px * secs / w / g.framesecs);
    if (f >= g.frames.size()) break;
    const auto& frame = g.frames[f];
    for (int py = 0; py < h; ++py) {
      // The top row gives 40 x 400 = 16000 Hz and the bottom row 40 Hz. Equal steps down the tile
      // are equal frequency ratios, so an octave has the same height everywhere.
      const double hz = 40.0 * std::pow(400.0, double(h - 1 - py) / double(h - 1));
      // Rows above the highest analysed frequency repeat the last bin instead of reading past the
      // frame.
      const std::size_t bin = std::min(frame.size() - 1, std::size_t(hz / g.binhz));
      // Maps -90 dB to 0, -50 dB to 0.5 and -10 dB to 1.
      const double v = std::clamp((double(frame[bin]) + 90.0) / 80.0, 0.0, 1.0);
      // Red rises first, green joins above v = 0.31, and blue peaks at v = 0.3. At v = 0.5 the
      // pixel is (204, 76, 114); at v = 0 it is a dark blue (0, 0, 76).
      const auto r = std::uint32_t(255 * std::min(1.0, v * 1.6));
      const auto gr = std::uint32_t(255 * std::clamp(v * 1.6 - 0.5, 0.0, 1.0));
      const auto b = std::uint32_t(255 * std::clamp(0.5 - std::fabs(v - 0.3), 0.0, 0.5) * 1.5);
      const int sx = x + px, sy = y + 22 + py;
      // Clips at the right and bottom edges only, so x and y must not be negative.
      if (sx < gfx::framewidth && sy < gfx::frameheight)
        gfx::backbuffer[std::size_t(sy) * std::size_t(gfx::framewidth) + std::size_t(sx)] =
            (r << 16) | (gr << 8) | b;
    }
  }
  gfx::print(x + 2, y, label, 0);
}

// Levels of the first twelve harmonics of the note, each the strongest bin within a quarter
// of a harmonic's spacing, in dB below the strongest of them.
void printpartials(const std::string& key, int pitch, const std::vector<float>& mono) {
  const auto s = synth::powerspectrum(mono, 0.1, 0.5);
  // Equal temperament with note 69 at 440 Hz; note 60 gives about 261.6 Hz.
  const double f0 = 440.0 * std::exp2((pitch - 69) / 12.0);
  double level[12];
  // The tiny floor here and in best keeps the logarithm finite: a silent note divides the floor by
  // itself and prints 0 for all twelve.
  double top = 1e-300;
  for (int h = 1; h <= 12; ++h) {
    // For note 69 the second harmonic is sought from 770 to 990 Hz. Starting at bin 1 or above
    // keeps a DC offset from passing for a harmonic.
    const auto lo = std::size_t(std::max(1.0, (h - 0.25) * f0 / s.binhz));
    // A harmonic beyond the spectrum leaves lo above hi, so the search is skipped and the floor
    // stands, printing as a very large negative level.
    const auto hi = std::min(s.power.size() - 1, std::size_t((h + 0.25) * f0 / s.binhz));
    double best = 1e-300;
    for (std::size_t k = lo; k <= hi; ++k) best = std::max(best, s.power[k]);
    level[h - 1] = best;
    top = std::max(top, best);
  }
  std::printf("%-16s %5d ", key.c_str(), pitch);
  // These are powers, hence 10 and not 20 times the logarithm: half the top power prints as -3.
  for (double l : level) std::printf(" %4.0f", 10.0 * std::log10(l / top));
  std::printf("\n");
}

// Interleaves the channels as left, right, left, right for the encoder. The right channel must be
// at least as long as the left, whose length sets the frame count.
platform::writeresult writewav(const std::filesystem::path& path, const synth::renderednote& n) {
  std::vector<float> interleaved(2 * n.left.size());
  for (std::size_t i = 0; i < n.left.size(); ++i) {
    interleaved[2 * i] = n.left[i];
    interleaved[2 * i + 1] = n.right[i];
  }
  return platform::atomicwrite(path.string(), synth::encodewav(interleaved));
}

// Returns the exit status, 0 or 1, for problems met while working, and throws usageerror for bad
// options. Option checks come first, so a mistyped command creates no folder and renders nothing.
int runaudition(const clicommand::arguments& args) {
  const std::vector<std::string>& prefixes = args.operands();
  std::vector<int> pitches{36, 60, 84};
  double hold = 1.0;
  const bool measure = args.has("measure"), partials = args.has("partials"), text = args.has("text");
  const std::string outdir = args.text("output"), mmlfile = args.text("mml");
  if (args.has("pitches") && !parsepitches(args.text("pitches"), pitches))
    throw clicommand::usageerror{"--pitches wants note numbers 0..127 separated by commas"};
  if (args.has("hold")) {
    const std::string v = args.text("hold");
    const auto r = std::from_chars(v.data(), v.data() + v.size(), hold);
    // The pointer test refuses trailing text such as 1s. The range is written as a negated
    // condition so that nan, which from_chars accepts, is refused too.
    if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || !(hold > 0.0 && hold <= 15.0))
      throw clicommand::usageerror{"--hold wants seconds between 0 and 15"};
  }
  if (outdir.empty() && !measure && !partials && !text)
    throw clicommand::usageerror{"give -o DIR, --measure, --partials or --text"};

  std::vector<job> jobs;
  const auto drums = kitpitches();
  if (!mmlfile.empty()) {
    const platform::readresult file = platform::readwholefile(mmlfile, maxmmlbytes);
    if (!file.ok()) {
      return clicommand::failure(args.name(), mmlfile, file.message);
    }
    const auto parsed = synth::parsemml(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    if (!parsed) {
      return clicommand::failure(args.name(), mmlfile, parsed.error().text());
    }
    // Guards the begin() below, which must not be dereferenced when the text holds notes but no
    // voice.
    if (parsed.score().voices.empty()) {
      return clicommand::failure(args.name(), mmlfile, "defines no voice");
    }
    synth::preset p;
    p.kind = synth::sourcekind::fm;
    p.name = "mml";
    p.fm = parsed.score().voices.begin()->second;
    // Registering the voice gives it a key, so the later steps find it by name just like a bank
    // preset. The prefixes play no part on this path.
    synth::registerpreset("audition.mml", p);
    jobs.push_back({"audition.mml", "mml", pitches});
  } else {
    auto keys = synth::presetkeys();
    std::sort(keys.begin(), keys.end(), keyless);
    for (const auto& key : keys) {
      // Temporary and test keys stay out even when a prefix names them.
      if (key.starts_with("audition.") || key.starts_with("test.")) continue;
      // A plain text prefix: gm.1 also selects gm.10 and gm.100.
      const bool wanted =
          prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                          [&](const std::string& p) { return key.starts_with(p); });
      if (!wanted) continue;
      const auto d = drums.find(key);
      // A preset found in a kit gets that kit's single pitch, so --pitches has no effect on it.
      jobs.push_back(
          {key, synth::findpreset(key).name, d != drums.end() ? std::vector<int>{d->second} : pitches});
    }
  }
  if (jobs.empty()) {
    return clicommand::failure(args.name(), "", "no preset key starts with the given prefixes");
  }

  if (text) {
    int n = 0;
    for (const auto& j : jobs) {
      // Voice numbers wrap after 255, so the 257th preset is numbered 0 again.
      std::printf("// %s \"%s\"\n%s\n", j.key.c_str(), j.name.c_str(),
                  synth::mmlvoicetext(synth::voice(j.key), n % 256).c_str());
      ++n;
    }
    return 0;
  }
  if (!outdir.empty()) {
    std::error_code ec;
    // An existing folder is not an error here, so a second run can write into the same place.
    std::filesystem::create_directories(outdir, ec);
    if (ec) {
      return clicommand::failure(args.name(), outdir, "cannot make the folder: " + ec.message());
    }
  }
  if (measure)
    std::printf("%-16s %-28s %5s %7s %7s %7s %7s %7s %6s\n", "key", "name", "pitch", "rms", "loud", "peak",
                "dc", "centre", "tail");

  // Sheets: one per group, tiles in key order, one row per preset and one column per pitch.
  constexpr int tilew = 200, tileh = 90, margin = 6;
  // Holds pointers into jobs, so jobs must not grow or be reordered from here on.
  std::map<std::string, std::vector<const job*>> groups;
  for (const auto& j : jobs) groups[group(j.key)].push_back(&j);
  // Drawing is set up only when sheets will be saved; measuring alone does without it.
  if (!outdir.empty()) gfx::init(nullptr);

  int failures = 0;
  for (const auto& [g, members] : groups) {
    // The longest pitch list in the group sets the width, so a drum among melodic presets leaves
    // the rest of its row blank.
    const int columns = int(
        std::max_element(members.begin(), members.end(),
                         [](const job* a, const job* b) { return a->pitches.size() < b->pitches.size(); })[0]
            ->pitches.size());
    // A single melodic pitch given with --pitches also packs six presets to a row.
    const int percolumn = columns == 1 ? 6 : 1;  // drums: several presets to a sheet row
    const int cols = columns * percolumn;
    // Rounds up: 14 presets at six to a row need (14 + 5) / 6 = 3 rows.
    const int rows = (int(members.size()) + percolumn - 1) / percolumn;
    if (!outdir.empty()) {
      // Three pitches make 3 x 206 + 6 = 624 pixels across, and each row adds 90 + 22 + 6 = 118.
      // The fill after the resize clears what the previous group drew.
      gfx::changewindowsize(cols * (tilew + margin) + margin, rows * (tileh + 22 + margin) + margin);
      gfx::remakebuffers();
      gfx::fillrect(0, 0, gfx::screenwidth, gfx::screenheight, 1);
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
      const job& j = *members[m];
      for (std::size_t c = 0; c < j.pitches.size(); ++c) {
        const int pitch = j.pitches[c];
        // This one rendering feeds the figures, the WAV and the tile, so they all describe the
        // same note.
        const auto n = synth::rendernote(j.key, pitch, hold, 10.0);
        const auto mono = n.mid();
        if (measure) {
          // At most the first second is analysed, and never past the release at the end of the
          // hold.
          const auto spectrum = synth::powerspectrum(mono, 0.0, std::min(hold, 1.0));
          std::printf("%-16s %-28.28s %5d %7.1f %7.1f %7.1f %7.1f %7.0f %6.2f%s\n", j.key.c_str(),
                      j.name.c_str(), pitch, synth::decibels(synth::rmslevel(mono, 0.0, hold)),
                      synth::decibels(synth::momentarylevel(mono)), synth::decibels(synth::peaklevel(n)),
                      synth::decibels(synth::offsetlevel(mono)), synth::spectralcentroid(spectrum),
                      double(n.left.size()) / synth::synthesizer::samplerate, n.ended ? "" : " (no end)");
        }
        if (partials) printpartials(j.key, pitch, mono);
        if (outdir.empty()) continue;
        const std::filesystem::path wav =
            std::filesystem::path(outdir) / (j.key + "_" + std::to_string(pitch) + ".wav");
        // A failed write is reported and counted but does not stop the run, so one bad file does
        // not cost the others.
        if (const auto w = writewav(wav, n); !w.ok()) {
          clicommand::failure(args.name(), wav.string(), w.message);
          ++failures;
        }
        // With six single-pitch presets to a row, m = 8 lands in column 2 of row 1. With several
        // pitches percolumn is 1, so the column is the pitch index and the row is m.
        const int col = int(m % std::size_t(percolumn)) * columns + int(c);
        const int row = int(m / std::size_t(percolumn));
        char span[16];
        std::snprintf(span, sizeof span, "%.1fs", tileseconds(mono));
        drawtile(margin + col * (tilew + margin), margin + row * (tileh + 22 + margin), tilew, tileh, mono,
                 j.key + " " + span + " " + j.name);
      }
    }
    if (!outdir.empty()) {
      // Saved after the group's last tile and before the next group reuses the buffer.
      const std::filesystem::path png = std::filesystem::path(outdir) / ("sheet_" + g + ".png");
      const auto w = platform::atomicwrite(
          png.string(), pngwrite::encode(gfx::backbuffer.data(), gfx::framewidth, gfx::frameheight));
      if (!w.ok()) {
        clicommand::failure(args.name(), png.string(), w.message);
        ++failures;
      }
    }
  }
  if (!outdir.empty()) std::printf("audition: %zu presets written to %s\n", jobs.size(), outdir.c_str());
  // Any failed WAV or sheet makes the exit status 1, even though the rest were written.
  return failures ? 1 : 0;
}

// Constructing this object is what hands the command to the tool. The option names must match the
// strings runaudition asks for, and the defaults quoted in the help repeat values set there, so
// change both together.
const clicommand::registrar reg(
    {.name = "audition",
     .summary = "render presets to WAV files and spectrogram sheets",
     .usage = usage,
     .options = {{"pitches", 0, "A,B", "note numbers of melodic presets, 60 = middle C (default 36,60,84)"},
                 {"hold", 0, "S", "seconds each note is held before its release (default 1)"},
                 {"measure", 0, "",
                  "print per note: RMS over the hold, loudest 50 ms, peak, DC offset (dBFS), "
                  "spectral centroid (Hz) and the seconds until silence"},
                 {"partials", 0, "",
                  "print per note the levels of harmonics 1 to 12 (dB below the strongest, "
                  "over 0.1 .. 0.6 s)"},
                 {"text", 0, "",
                  "print each preset's voice definition as MML text, numbered from 0, and "
                  "render nothing"},
                 {"mml", 0, "FILE", "audition the first #OPN@ definition of an MML text instead"},
                 {"output", 'o', "DIR", "the folder for the WAV files and sheets"}},
     .maxoperands = 1000,
     .run = runaudition});

}  // namespace
