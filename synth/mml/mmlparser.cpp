/*
 * Reads MML text in a single pass and builds a score from it. The run loop sends each part to a
 * voice definition, a command or the end of a track; commands change the current track's state,
 * and notes copy that state as they are added. Voice uses and tempo changes are collected on the
 * way and settled after the last track, since both depend on the whole text. Errors are thrown
 * from any depth and become a result in parsemml.
 */
#include "synth/mml/mmlparser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "synth/mml/mmlcursor.h"
#include "synth/mml/mmlvoicedef.h"

namespace synth {

namespace {

constexpr int maxoctave = 10;
constexpr int maxbpm = 1000;

// Ticks of the undotted length 1/n, or 0 when n is not a length of the dialect.
std::int64_t lengthticks(int n) {
  switch (n) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 12:
    case 16:
    case 24:
    case 32:
    case 48:
    case 64:
      // The division is exact for every length listed: 1/64 is 30 ticks and 1/48 is 40.
      return mmlticksperwhole / n;
    default:
      return 0;
  }
}

// The settings a track's notes take, and where it stands in time.
struct trackstate {
  int octave = 5;
  std::int64_t deflength = mmlticksperquarter;
  int voice = -1;
  int volume = 16;
  int cutoff = 128;
  int resonance = 0;
  std::int64_t tick = 0;
  bool started = false;    // a command has been read (definitions may no longer follow)
  bool afternote = false;  // the last timed command was a note, so '&' may follow
  bool tied = false;       // '&' seen, waiting for the next note
};

struct tempochange {
  std::int64_t tick;
  int bpm;
};

// Serves one text only, because run moves the score out at the end.
class parser {
 public:
  explicit parser(std::string_view text) : cur_(text) {}

  mmlscore run() {
    for (;;) {
      cur_.skipspace();
      if (cur_.atend()) break;
      if (cur_.peek() == ';') {
        cur_.advance();
        endtrack();
      } else if (cur_.peek() == '#') {
        definition();
      } else {
        command();
      }
    }
    // The last track needs no ';', so it is closed here before the checks on the whole text.
    endtrack();
    checkvoices();
    buildtempos();
    return std::move(score_);
  }

 private:
  void definition() {
    if (state_.started) {
      // Only a '#' that really begins a definition gets the advice about ';'; other text is
      // reported as an unexpected byte.
      const bool looksright = cur_.peek(1) == 'O' && cur_.peek(2) == 'P' && cur_.peek(3) == 'N';
      if (!looksright) cur_.failunexpected();
      cur_.fail("voice definition inside a track; end the track with ';' first");
    }
    mmlvoicedef def = readvoicedef(cur_);
    // emplace refuses a number already present, so a repeated definition is an error and never
    // replaces the first.
    if (!score_.voices.emplace(def.number, def.patch).second)
      cur_.fail(def.at, "voice " + std::to_string(def.number) + " is defined twice");
  }

  void command() {
    if (!state_.started) {
      // Tested at a track's first command, so empty sections between ';' do not count towards the
      // limit.
      if (static_cast<std::int64_t>(score_.tracks.size()) == mmlmaxtracks)
        cur_.fail("more than " + std::to_string(mmlmaxtracks) + " tracks");
      state_.started = true;
      track_.line = cur_.lineof(cur_.place());
    }
    const mmlplace at = cur_.place();
    const char c = cur_.peek();
    switch (c) {
      case 'c':
      case 'd':
      case 'e':
      case 'f':
      case 'g':
      case 'a':
      case 'b':
        note(at);
        return;
      case 'r':
        cur_.advance();
        rest(at);
        return;
      case '&':
        if (!state_.afternote) cur_.fail("'&' must follow a note");
        cur_.advance();
        state_.tied = true;
        // Clearing this makes a second '&' in a row an error. Settings such as v leave it set, so
        // "c v8 & d" is still a tie.
        state_.afternote = false;
        return;
      case '<':
      case '>':
        cur_.advance();
        state_.octave += c == '<' ? 1 : -1;
        if (state_.octave < 0 || state_.octave > maxoctave)
          cur_.fail(at, "octave out of range 0.." + std::to_string(maxoctave));
        return;
      case 'o':
        cur_.advance();
        cur_.skipspace();
        state_.octave = cur_.readnumber("octave", 0, maxoctave);
        return;
      case 'l':
        cur_.advance();
        cur_.skipspace();
        // readlength would quietly fall back to the old default without a number, so a bare "l" is
        // refused here.
        if (!cur_.isdigit()) cur_.failunexpected("length number");
        state_.deflength = readlength();
        return;
      case 'v':
        cur_.advance();
        cur_.skipspace();
        state_.volume = cur_.readnumber("volume", 0, 16);
        return;
      case 't':
        cur_.advance();
        cur_.skipspace();
        tempo(cur_.readnumber("tempo", 1, maxbpm));
        return;
      case '@':
        cur_.advance();
        at_command();
        return;
      case '%':
        cur_.advance();
        module();
        return;
      default:
        cur_.failunexpected();
    }
  }

  void at_command() {
    if (cur_.peek() == 'f') {
      cur_.advance();
      cur_.skipspace();
      state_.cutoff = cur_.readnumber("cutoff", 0, 128);
      cur_.skipspace();
      if (cur_.peek() != ',') cur_.failunexpected("',' and resonance");
      cur_.advance();
      cur_.skipspace();
      state_.resonance = cur_.readnumber("resonance", 0, 9);
      return;
    }
    cur_.skipspace();
    const mmlplace at = cur_.place();
    state_.voice = cur_.readnumber("voice", 0, mmlmaxvoice);
    // Only the first use of each voice is kept, which bounds uses_ by the number of voices and
    // makes a later error point at that first use.
    if (!used_[state_.voice]) {
      used_[state_.voice] = true;
      uses_.push_back({state_.voice, at});
    }
  }

  void module() {
    cur_.skipspace();
    const mmlplace at = cur_.place();
    const int m = cur_.readnumber("module", 0, 99);
    if (m != 6) cur_.fail(at, "unknown module %" + std::to_string(m) + ", only %6 (FM) is supported");
    cur_.skipspace();
    if (cur_.peek() == ',') {
      cur_.advance();
      cur_.skipspace();
      // The number is read for its syntax and range only, and the value is dropped.
      cur_.readnumber("channel", 0, 255);
    }
  }

  void note(mmlplace at) {
    static constexpr std::array<int, 7> semitone{9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // Octaves start at c, so a and b take the highest offsets: o5c is 5 * 12 + 0 = 60 and o5a is
    // 60 + 9 = 69.
    int pitch = state_.octave * 12 + semitone[cur_.peek() - 'a'];
    cur_.advance();
    for (;;) {
      const char a = cur_.peek();
      if (a == '+' || a == '#') {
        ++pitch;
      } else if (a == '-') {
        --pitch;
      } else {
        break;
      }
      cur_.advance();
      if (pitch < -1 || pitch > 128) break;  // already out of range: stop counting, fail below
    }
    if (pitch < 0 || pitch > 127) cur_.fail(at, "note out of range (MIDI 0..127)");
    const std::int64_t length = readlength();
    advancetime(at, length);

    // With a tie pending, the last note ends exactly where this one starts, since a rest would
    // have cleared the tie. "c4&c4" therefore becomes one note of 960 ticks, and the joined part
    // does not count as an event.
    if (state_.tied && !track_.notes.empty() && track_.notes.back().pitch == pitch) {
      track_.notes.back().length += length;
    } else {
      countevent(at);
      mmlnote n;
      n.pitch = pitch;
      // advancetime has already moved the track to the end of this note, so the start is found by
      // stepping back.
      n.start = state_.tick - length;
      n.length = length;
      n.voice = state_.voice;
      n.volume = state_.volume;
      n.cutoff = state_.cutoff;
      n.resonance = state_.resonance;
      n.legato = state_.tied;
      track_.notes.push_back(n);
    }
    // A tie joins one pair only; "c&c&c" needs its second '&' to reach the third note.
    state_.tied = false;
    state_.afternote = true;
  }

  void rest(mmlplace at) {
    advancetime(at, readlength());
    // A rest breaks the line: "c&r" drops the tie, and an '&' straight after a rest is refused.
    state_.tied = false;
    state_.afternote = false;
  }

  // An optional length number, then optional dots; the default length without a number.
  std::int64_t readlength() {
    cur_.skipspace();
    // The default already includes its own dots. After "l8." (240 + 120 = 360 ticks) a plain "c"
    // lasts 360 and "c." lasts 540.
    std::int64_t base = state_.deflength;
    if (cur_.isdigit()) {
      const mmlplace at = cur_.place();
      // The wide range lets a number such as 5 through to the message that lists the valid
      // lengths.
      base = lengthticks(cur_.readnumber("length", 0, 9999));
      if (base == 0) cur_.fail(at, "length must be 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48 or 64");
      cur_.skipspace();
    }
    std::int64_t length = base;
    std::int64_t add = base;
    while (cur_.peek() == '.') {
      // A 1/64 note has 30 ticks: one dot adds 15 and makes 45, and a second would have to halve
      // 15, so it fails. This also bounds the number of dots.
      if (add % 2 != 0) cur_.fail("too many dots: the length is no longer a whole number of ticks");
      add /= 2;
      length += add;
      cur_.advance();
      cur_.skipspace();
    }
    return length;
  }

  void advancetime(mmlplace at, std::int64_t length) {
    // Checked before adding, so tick never passes the limit; a track may end exactly on it.
    if (state_.tick + length > mmlmaxticks)
      cur_.fail(at, "track longer than " + std::to_string(mmlmaxticks / mmlticksperwhole) + " whole notes");
    state_.tick += length;
  }

  void tempo(int bpm) {
    countevent(cur_.place());
    // Each track starts again at tick 0, so entries arrive in text order rather than time order
    // until buildtempos sorts them.
    tempos_.push_back({state_.tick, bpm});
  }

  void countevent(mmlplace at) {
    // The count runs on across tracks, as it limits the memory of the whole score.
    if (++events_ > mmlmaxevents)
      cur_.fail(at, "more than " + std::to_string(mmlmaxevents) + " notes and tempo changes");
  }

  void endtrack() {
    if (state_.started) {
      track_.end = state_.tick;
      score_.tracks.push_back(std::move(track_));
    }
    // Octave, length, voice and the other settings go back to their defaults, so nothing carries
    // over to the next track.
    track_ = mmltrack{};
    state_ = trackstate{};
  }

  // Voices may be defined after the tracks that use them, so the check waits for the end.
  void checkvoices() const {
    // Uses are stored in text order, so the earliest undefined voice is the one reported.
    for (const auto& u : uses_)
      if (!score_.voices.contains(u.voice))
        cur_.fail(u.at, "voice " + std::to_string(u.voice) + " is not defined (#OPN@" +
                            std::to_string(u.voice) + "{...})");
  }

  void buildtempos() {
    // Stable, so of several changes at one tick the last in the text comes last and wins.
    std::stable_sort(tempos_.begin(), tempos_.end(),
                     [](const tempochange& a, const tempochange& b) { return a.tick < b.tick; });
    auto& out = score_.tempos;
    // Starting with the default tempo at tick 0 means the map is never empty, and a t at tick 0
    // overwrites this entry.
    out.assign(1, mmltempo{});
    for (const auto& t : tempos_) {
      if (out.back().tick == t.tick) {
        // With 120 in force, "t150 t120" at tick 960 first adds an entry of 150, then sets it back
        // to 120, and the check below removes it.
        out.back().bpm = t.bpm;
      } else if (out.back().bpm != t.bpm) {
        out.push_back({t.tick, t.bpm});
      }
      // Setting a tick back to the bpm before it leaves a redundant entry behind it.
      if (out.size() > 1 && out.back().bpm == out[out.size() - 2].bpm) out.pop_back();
    }
  }

  struct voiceuse {
    int voice;
    mmlplace at;  // its first selection in the text
  };

  mmlcursor cur_;
  mmlscore score_;
  mmltrack track_;
  trackstate state_;
  std::vector<tempochange> tempos_;
  // Indexed by voice number; readnumber has already limited that to mmlmaxvoice.
  std::array<bool, mmlmaxvoice + 1> used_{};
  std::vector<voiceuse> uses_;
  std::int64_t events_ = 0;
};

}  // namespace

mmlresult parsemml(std::string_view text) {
  try {
    // The score is moved out and holds no view of the text, so the caller may release the text
    // afterwards.
    return parser(text).run();
  } catch (mmlerror& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return mmlerror{1, 1, "out of memory"};
  }
}

}  // namespace synth
