// The song written as a Standard MIDI File.
#include <algorithm>
#include <cstddef>

#include "files/filecommands.h"
#include "midi/midicontrol.h"
#include "model/control.h"
#include "platform/files.h"
#include "sound/soundlock.h"

namespace {

constexpr std::string_view midiextension = "mid";
constexpr int highestpitch = 127;

// Channels for voice slots, in the order they are handed out: all but the percussion channel.
constexpr std::array<int, 15> voicechannels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

const instrumentclass& slot(int t) { return control::instrument[static_cast<std::size_t>(t)]; }

int slotsinuse() { return std::clamp(control::numinstrument, 0, control::maxinstruments); }

// Calls f(bar, pattern) for every cell of the song that holds a pattern in use
// whose slot is in use, bar by bar, channel by channel; atbar(bar) before each bar.
template <typename B, typename F>
void eachplacedpattern(B atbar, F f) {
  const int bars = std::clamp(control::arrange.lastbar, 0, arrangementclass::maxbars);
  const int patterns = std::clamp(control::numboxes, 0, control::maxpatterns);
  for (int b = 0; b < bars; ++b) {
    atbar(b);
    for (const int p : control::arrange.bar[static_cast<std::size_t>(b)].channel) {
      if (p < 0 || p >= patterns) continue;
      const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
      if (box.instr < 0 || box.instr >= slotsinuse()) continue;
      f(b, box);
    }
  }
}

// The earliest tick a note of bar `bar` or a later one can start at: the bar's start,
// or before it by the most a note's position lies before step 0 (none the editor makes
// or a song file loads). 0 when the bars do not follow one another (a pattern length
// below 1).
class barstarts {
 public:
  barstarts() {
    const int patterns = std::clamp(control::numboxes, 0, control::maxpatterns);
    for (int p = 0; p < patterns; ++p) {
      const musicphraseclass& box = control::musicbox[static_cast<std::size_t>(p)];
      const int n = std::clamp(box.numnotes, 0, musicphraseclass::maxnotes);
      for (int i = 0; i < n; ++i) lead = std::min(lead, box.notes[static_cast<std::size_t>(i)].position);
    }
  }
  std::int64_t earliest(int bar) const {
    if (control::boxcount < 1) return 0;
    return std::max<std::int64_t>(
        0, (std::int64_t{bar} * control::boxcount + lead) * Midiexporter::ticksperstep);
  }

 private:
  int lead = 0;  // the lowest note position, 0 or below
};

// Calls f(time, length) in ticks, and the note, for every note of the pattern.
template <typename F>
void eachnote(int bar, const musicphraseclass& box, F f) {
  const int n = std::clamp(box.numnotes, 0, musicphraseclass::maxnotes);
  for (int i = 0; i < n; ++i) {
    const noterecord& note = box.notes[static_cast<std::size_t>(i)];
    // In 64 bits: a stray position or length of a loaded file must not wrap.
    const std::int64_t step = std::int64_t{bar} * control::boxcount + note.position;
    f(step * Midiexporter::ticksperstep, std::int64_t{note.length} * Midiexporter::ticksperstep, note);
  }
}

}  // namespace

int midicontrol::instrumentconverttomidi(int t) {
  return control::voicelist.isrow(t) ? control::voicelist.midimap[static_cast<std::size_t>(t)] : 0;
}

int midicontrol::convertdrumtonote(int note, int drumkit) {
  const int kit = control::voicelist.kitnumber(drumkit);
  if (kit == 0) return drumkitclass::defaultexportnote;
  return control::drumkit[static_cast<std::size_t>(kit - 1)].drumexportnote(note);
}

std::array<int, midicontrol::midichannels> midicontrol::slotchannels() {
  std::array<int, midichannels> channel{};
  channel.fill(-1);
  std::size_t next = 0;
  for (int s = 0; s < slotsinuse(); ++s) {
    if (slot(s).type != 0) continue;
    if (next < voicechannels.size()) {
      channel[static_cast<std::size_t>(s)] = voicechannels[next++];
      continue;
    }
    const int program = instrumentconverttomidi(slot(s).index);
    int shared = voicechannels.back();
    for (int j = 0; j < s; ++j) {
      if (channel[static_cast<std::size_t>(j)] != -1 && instrumentconverttomidi(slot(j).index) == program) {
        shared = channel[static_cast<std::size_t>(j)];
        break;
      }
    }
    channel[static_cast<std::size_t>(s)] = shared;
  }
  return channel;
}

std::pair<int, int> midicontrol::timesignature(int boxcount, int barcount) {
  // A bar is boxcount sixteenths. A beat division of an eighth, a quarter or a
  // half note that fills the bar gives the beat; otherwise the bar is counted in
  // the longest of quarters, eighths and sixteenths that fill it (12 steps in
  // groups of 3 is 3/4).
  const int steps = std::clamp(boxcount, 1, control::maxboxcount);
  for (const int beat : {2, 4, 8}) {
    if (barcount == beat && steps % beat == 0) return {steps / beat, 16 / beat};
  }
  if (steps % 4 == 0) return {steps / 4, 4};
  if (steps % 2 == 0) return {steps / 2, 8};
  return {steps, 16};
}

std::vector<std::uint8_t> midicontrol::convertvebotomidi() {
  midiexporter = Midiexporter{};
  midiexporter.nexttrack();
  const auto [numerator, denominator] = timesignature(control::boxcount, control::barcount);
  midiexporter.writetimesig(numerator, denominator);
  midiexporter.writetempo(control::bpm);

  {
    soundlock hold;  // the step callback plays round the loop region
    arrangementclass& a = control::arrange;
    a.loopstart = 0;
    a.loopend = a.lastbar;
    if (a.loopend <= a.loopstart) a.loopend = a.loopstart + 1;
  }

  // One track per channel, in the order of the slots that first use it, named
  // after that slot; it holds the channel's program change and every note of
  // the slots playing on it. Kit slots share the percussion channel.
  const std::array<int, midichannels> channel = slotchannels();
  std::array<int, midichannels> trackfirst{};  // the first slot on each channel, -1 for none
  trackfirst.fill(-1);
  std::vector<int> order;  // channels in the order their tracks are written
  for (int s = 0; s < slotsinuse(); ++s) {
    const int ch = slot(s).type != 0 ? percussionchannel : channel[static_cast<std::size_t>(s)];
    if (ch < 0 || trackfirst[static_cast<std::size_t>(ch)] != -1) continue;
    trackfirst[static_cast<std::size_t>(ch)] = s;
    order.push_back(ch);
  }
  const barstarts starts;
  for (const int ch : order) {
    const int first = trackfirst[static_cast<std::size_t>(ch)];
    midiexporter.nexttrack();
    midiexporter.writetrackname(slot(first).name);
    const bool drums = ch == percussionchannel && slot(first).type != 0;
    midiexporter.writeinstrument(drums ? 0 : instrumentconverttomidi(slot(first).index), ch);
    // The notes come bar by bar, so each bar's start lets the ones before it go.
    eachplacedpattern(
        [&](int bar) { midiexporter.releasebefore(starts.earliest(bar)); },
        [&](int bar, const musicphraseclass& box) {
          const instrumentclass& s = slot(box.instr);
          const drumkitclass* kit = s.kit(control::drumkit);
          if (drums != (kit != nullptr)) return;
          if (!drums && channel[static_cast<std::size_t>(box.instr)] != ch) return;
          eachnote(bar, box, [&](std::int64_t time, std::int64_t length, const noterecord& note) {
            if (drums) {
              // Drums the kit does not have stay silent in playback, and so here.
              if (!kit->hasdrum(note.pitch)) return;
              midiexporter.writenote(ch, convertdrumtonote(note.pitch, s.index), time, length, s.volume);
            } else {
              // Pitches a MIDI note cannot carry are left out rather than wrapped onto another note.
              if (note.pitch < 0 || note.pitch > highestpitch) return;
              midiexporter.writenote(ch, note.pitch, time, length, s.volume);
            }
          });
        });
  }
  return midiexporter.bytes();
}

std::string midicontrol::midifilepath(const std::string& file) {
  return files::fileHasExtension(file, midiextension) ? file : files::addExtensionToFile(file, midiextension);
}

files::filestatus midicontrol::onsavemidi(const std::string& file) {
  if (control::nowexporting) return files::refusedwhileexporting();
  control::stopmusic();  // the song may have been started again while the dialog was open
  const std::vector<std::uint8_t> bytes = convertvebotomidi();
  const platform::writeresult w = platform::atomicwrite(midifilepath(file), bytes);
  const files::filestatus status =
      w.ok() ? files::filestatus::success("SONG EXPORTED AS MIDI") : files::filestatus::failure(w.message);
  control::showmessage(status.message);
  return status;
}
