// The song as a whole module: header values, one pattern per distinct bar (or group of
// bars, for a song longer than the order table) in song order, one instrument per slot.
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "export/exportslot.h"
#include "export/trackermodulexm.h"
#include "files/songcontrol.h"
#include "trackermodule/xmwritepattern.h"

void TrackerModuleXM::loadFromLiveZavoLirrumModel(std::string_view desiredSongName) {
  loadFromSong(files::capturesong(), desiredSongName);
}

void TrackerModuleXM::loadFromSong(const files::songrecord& song, std::string_view desiredSongName) {
  xm = XMSong();
  xm.setSongname(desiredSongName);
  const timing t = timingForTempo(song.bpm);
  xm.defaultTempo = t.speed;
  xm.defaultBPM = t.bpm;
  xm.numChannels = tracks;  // and more when a pattern needs them

  const auto used = _notesUsedByEachInstrumentAcrossEntireSong(song);
  std::vector<notemap> maps;
  maps.reserve(song.instruments.size());
  for (std::size_t i = 0; i < song.instruments.size(); ++i) {
    maps.push_back(_zavoNoteToXMNoteMapForInstrument(song.instruments[i], used[i]));
  }

  // The order table holds 256 song positions. A song of more bars packs several into
  // one pattern, as many as it takes, while a pattern stays within 256 rows; a song
  // without bars still gets one (empty) position, as the sequencer plays an empty bar 0.
  const int bars = static_cast<int>(song.bars.size());
  const int rowsperbar = std::clamp(song.boxcount, 1, XMFormat::maxRows);
  const int needed = (bars + XMFormat::orderEntries - 1) / XMFormat::orderEntries;
  const int perpattern = std::clamp(needed, 1, XMFormat::maxRows / rowsperbar);
  const int positions = std::clamp((bars + perpattern - 1) / perpattern, 1, XMFormat::orderEntries);
  barsLeftOut = std::max(0, bars - positions * perpattern);
  std::map<std::string, int> seen;  // packed rows -> pattern number
  for (int pos = 0; pos < positions; ++pos) {
    const int first = pos * perpattern;
    XMPattern p = xmPatternFromZavoBars(song, first, std::clamp(bars - first, 1, perpattern), maps);
    const int width = static_cast<int>(p.rows.front().cellOnTrack.size());
    xm.numChannels = std::max(xm.numChannels, width);
    const std::vector<uint8_t> packed = packXMPattern(p, maxtracks);
    const auto [at, fresh] =
        seen.try_emplace(std::string(packed.begin(), packed.end()), static_cast<int>(xm.patterns.size()));
    if (fresh) xm.addPattern(std::move(p));
    xm.setPatternOrder(pos, at->second);
  }
  // The format's first tracker plays only an even number of channels.
  xm.numChannels = std::min(xm.numChannels + xm.numChannels % 2, maxtracks);
  xm.songLength = positions;
  xm.numPatterns = static_cast<int>(xm.patterns.size());

  for (std::size_t i = 0; i < song.instruments.size(); ++i) {
    const files::instrumentrecord& slot = song.instruments[i];
    XMInstrument ins;
    ins.setName(exports::slotname(slot));
    ins.volume = std::clamp(slot.volume / 4, 0, XMFormat::maxSampleVolume);
    if (const drumkitclass* kit = exports::slotkit(slot)) {
      ins.addSamples(
          _zavoDrumkitToXMSamples(*kit, used[i], slot, _secondsEachNoteIsHeld(song, static_cast<int>(i))));
      for (std::size_t k = 0; k < ins.samples().size(); ++k) {
        ins.setKeymapAssignment(firstdrumkey - 1 + static_cast<int>(k), static_cast<int>(k));
      }
    } else {
      ins.addSample(
          _zavoInstrumentToXMSample(slot, _secondsEachNoteIsHeld(song, static_cast<int>(i)), maps[i]));
    }
    // The slot's volume sets the loudness of every sample, voice and drum alike.
    for (XMSample& s : ins.samples()) s.volume = static_cast<uint8_t>(ins.volume);
    xm.addInstrument(ins);
  }
  xm.numInstruments = static_cast<int>(xm.instruments.size());
}
