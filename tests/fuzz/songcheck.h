#pragma once
// What the song fuzz targets hold every parsed song to: the record within the
// song's limits, stable when written and read again, and the same song once put
// into control and saved.
#include <cstdlib>
#include <string>

#include "files/songcontrol.h"
#include "files/songreader.h"
#include "files/songtext.h"
#include "files/songwriter.h"

namespace songcheck {

inline void require(bool held) {
  if (!held) std::abort();
}

inline bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

inline void checkrecord(const files::songrecord& s) {
  require(within(static_cast<int>(s.instruments.size()), 1, files::maxinstruments));
  require(within(static_cast<int>(s.patterns.size()), 0, files::maxpatterns));
  require(within(static_cast<int>(s.bars.size()), 0, files::maxbars));
  require(within(s.swing, -10, 10) && within(s.effecttype, 0, 6) && within(s.effectvalue, 0, 130));
  require(s.bpm > 0 && within(s.boxcount, 1, 32) && within(s.barcount, 1, 32));
  for (const auto& r : s.instruments) {
    require(control::voicelist.isrow(r.index) && r.type == control::voicelist.kitnumber(r.index));
    require(within(r.cutoff, 0, 128) && within(r.resonance, 0, 9) && within(r.volume, 0, 256));
  }
  const int slots = static_cast<int>(s.instruments.size());
  const int patterns = static_cast<int>(s.patterns.size());
  for (const auto& p : s.patterns) {
    require(within(p.key, 0, 11) && within(p.scale, 0, 22) && within(p.instr, 0, slots - 1));
    require(within(static_cast<int>(p.notes.size()), 0, files::maxnotes));
    require(p.recordfilter == 0 || p.recordfilter == 1);
  }
  require(0 <= s.loopstart && s.loopstart < s.loopend && s.loopend <= files::maxbars);
  for (const auto& b : s.bars)
    for (const int c : b) require(within(c, -1, patterns - 1));
}

// A parsed, checked record: writing it and reading it back gives it again, and
// so does loading it into control and capturing it.
inline void checkparsed(files::songrecord& s) {
  checkrecord(s);
  const std::string text = files::writesongtext(s);
  files::songrecord again;
  require(files::readsongtext(text, again).ok);
  again.version = s.version;
  again.hasvolumes = s.hasvolumes;
  require(again == s);

  files::applysong(s);
  if (s.hasvolumes) require(files::makefilestring() == text);
  require(control::currentinstrument >= 0 && control::currentinstrument < control::numinstrument);
  require(control::currentbox == -1 || control::currentbox < control::numboxes);
}

// A text that does not read leaves the song in control exactly as it was.
inline void checkrefused(std::string_view text) {
  const std::string before = files::makefilestring();
  require(!files::loadfilestring(text).ok);
  require(files::makefilestring() == before);
}

}  // namespace songcheck
