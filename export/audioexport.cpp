/*
 * Turns the song in control into finished audio files in two stages. exportcontrolsong works out
 * which channels hold notes and whether the effect is linear, then copyofsong takes one song copy
 * per file before rendering starts. renderedexport::render draws a source from those copies for
 * each pass, the mix first because its frame count fixes the stems' length. placeat then moves the
 * results to the paths pathof builds, and message reads the same parts for the status text.
 */
#include "export/audioexport.h"

#include <algorithm>
#include <filesystem>

#include "files/filecommands.h"
#include "model/control.h"
#include "sound/songcopy.h"
#include "synth/effect.h"

namespace audioexport {

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  // toupper is undefined for negative values, so a char above 127 has to go through unsigned char.
  for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

}  // namespace

// A value of 5 or less counts as off whatever the type, as does a type outside the known range:
// distortion at 5 gives true, at 6 false.
bool lineareffect(int effecttype, int effectvalue) {
  if (effectvalue <= 5 || effecttype < 0 || effecttype >= control::numeffects) return true;
  const auto kind = static_cast<synth::effectkind>(effecttype);
  return kind != synth::effectkind::distortion && kind != synth::effectkind::compressor;
}

int channelswithnotes() {
  const arrangementclass& a = control::arrange;
  const int bars = std::clamp(a.lastbar, 1, arrangementclass::maxbars);
  const int steps = std::clamp(control::boxcount, 1, control::maxboxcount);
  const int used = std::clamp(control::numboxes, 0, control::maxpatterns);
  int mask = 0;
  for (int b = 0; b < bars; ++b) {
    for (int k = 0; k < channels; ++k) {
      // One playable note settles a channel, so later bars skip it.
      if (mask & (1 << k)) continue;
      const int cell = a.bar[std::size_t(b)].channel[std::size_t(k)];
      if (cell < 0 || cell >= used) continue;
      const musicphraseclass& p = control::musicbox[std::size_t(cell)];
      if (p.instr < 0 || p.instr >= control::maxinstruments) continue;
      const instrumentclass& slot = control::instrument[std::size_t(p.instr)];
      const drumkitclass* kit = slot.type == 0 ? nullptr : slot.kit(control::drumkit);
      if (slot.type != 0 && kit == nullptr) continue;
      // In a drum kit the pitch is an index, so the shortest of the three bounds it: size 10 with
      // 12 voices and 8 notes lets pitch 7 count but not 8.
      const int drums =
          kit == nullptr ? 0 : std::min({kit->size, int(kit->voicelist.size()), int(kit->voicenote.size())});
      const int notes = std::clamp(p.numnotes, 0, musicphraseclass::maxnotes);
      for (int i = 0; i < notes; ++i) {
        const noterecord& n = p.notes[std::size_t(i)];
        if (n.position < 0 || n.position >= steps || n.pitch < 0 || (kit != nullptr && n.pitch >= drums))
          continue;
        mask |= 1 << k;
        break;
      }
    }
  }
  return mask;
}

void renderedexport::render(const exportrequest& request, const std::string& folder, const std::string& name,
                            const sourcemaker& make, const exportprogress& progress) {
  discard();
  format_ = request.format;
  mix_ = request.mix;
  stems_ = request.stems;
  linear_ = request.lineareffect;
  // The mix pass runs even for stems alone. Stems with a channel mask of 5 give the order -1, 0,
  // 2.
  std::vector<int> order{-1};
  if (request.stems)
    for (int k = 0; k < channels; ++k)
      if (request.noteschannels & (1 << k)) order.push_back(k);
  const double files = double(order.size());

  std::int64_t mixframes = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int channel = order[i];
    part p;
    p.channel = channel;
    p.file = std::make_unique<audiofile>();
    // Stems only: the mix is rendered for its length and not written.
    const bool keep = channel >= 0 || request.mix;
    songsettings settings;
    settings.exact = request.exact;
    // -1 leaves the length to the song; stems get the frames measured in the first pass.
    settings.length = channel >= 0 ? mixframes : -1;
    if (keep) result_ = p.file->create(folder, name, request.format);
    if (!result_.ok()) {
      parts_.clear();
      return;
    }
    // Every channel but the stem's own is muted: channel 2 gives 0xfb.
    const std::unique_ptr<songsource> source = make(channel < 0 ? 0 : 0xff & ~(1 << channel));
    if (!source) {
      parts_.clear();
      result_ = {platform::fileerror::ioerror, "CANNOT EXPORT: NO COPY OF THE SONG LEFT TO PLAY"};
      return;
    }
    // Each pass weighs the same: halfway through the second of three files reports (1 + 0.5) / 3 =
    // 0.5. Without a callback the render runs on.
    const songwritten w = writesong(*source, keep ? p.file.get() : nullptr, settings, [&](double done) {
      return !progress || progress(channel, (double(i) + done) / files);
    });
    if (!w.result.ok()) {
      parts_.clear();  // each audiofile removes its file
      cancelled_ = w.cancelled;
      // A cancel is also a failed result, so a caller testing only ok() stops too; cancelled()
      // tells the two apart.
      result_ = w.cancelled ? platform::writeresult{platform::fileerror::ioerror, std::string(cancelledtext)}
                            : w.result;
      return;
    }
    if (channel < 0) mixframes = w.frames;
    p.frames = w.frames;
    if (keep) parts_.push_back(std::move(p));
  }
  if (progress) progress(-1, 1.0);
}

std::string renderedexport::pathof(const std::string& chosen, int channel) const {
  const std::string_view ext = infoof(format_).extension;
  std::string path = files::fileHasExtension(chosen, ext) ? chosen : files::addExtensionToFile(chosen, ext);
  if (channel < 0) return path;
  // Counted from the end, so other dots in the name don't matter: "my.song.wav" for channel 2
  // becomes "my.song-ch3.wav".
  const std::size_t dot = path.size() - ext.size() - 1;
  return path.substr(0, dot) + "-ch" + std::to_string(channel + 1) + path.substr(dot);
}

platform::writeresult renderedexport::placeat(const std::string& chosen, std::string* failed) {
  for (part& p : parts_) {
    const std::string path = pathof(chosen, p.channel);
    if (platform::writeresult w = p.file->placeat(path); !w.ok()) {
      if (failed != nullptr) *failed = path;
      return w;
    }
  }
  return {};
}

// Counts the stems in parts_, so it must run before discard. Mix and three stems as WAV read "SONG
// EXPORTED AS WAV, 3 STEMS".
std::string renderedexport::message() const {
  const std::string name(infoof(format_).name);
  int stems = 0;
  for (const part& p : parts_) stems += p.channel >= 0 ? 1 : 0;
  std::string text = mix_ ? "SONG EXPORTED AS " + name : "";
  if (stems_) {
    text += (text.empty() ? "" : ", ") + std::to_string(stems) + (stems == 1 ? " STEM" : " STEMS") +
            (mix_ ? "" : " EXPORTED AS " + name);
    if (!linear_) text += ": " + std::string(stemwarning);
  }
  return upper(text);
}

void renderedexport::discard() {
  parts_.clear();  // each audiofile removes its file
  result_ = {};
  cancelled_ = false;
}

sourcemaker copyofsong(const exportrequest& request, int buffersize) {
  // Starts at 1 for the mix pass, which takes a copy even when the mix isn't kept.
  int files = 1;
  if (request.stems)
    for (int k = 0; k < channels; ++k) files += (request.noteschannels >> k) & 1;
  // Shared pointers because std::function needs a copyable callable, and copies of the maker must
  // advance one common counter.
  auto copies = std::make_shared<std::vector<std::unique_ptr<songcopy>>>();
  for (int i = 0; i < files; ++i) copies->push_back(std::make_unique<songcopy>());
  auto next = std::make_shared<std::size_t>(0);
  return [copies, next, buffersize](int muted) -> std::unique_ptr<songsource> {
    // Each copy is moved out once; a further call returns null, which render reports as an error.
    if (*next >= copies->size()) return nullptr;
    return std::make_unique<copysource>(std::move((*copies)[(*next)++]), muted, buffersize);
  };
}

controlexport exportcontrolsong(exportrequest request, const std::string& path,
                                const exportprogress& progress, int buffersize) {
  controlexport out;
  // Must be set before copyofsong and render, which both read this mask and have to agree on the
  // number of files.
  request.noteschannels = channelswithnotes();
  request.lineareffect = lineareffect(control::effecttype, control::effectvalue);
  const std::filesystem::path target(path);
  const std::string folder = target.parent_path().string();
  renderedexport r;
  // A bare file name has an empty parent path, so the current folder stands in.
  r.render(request, folder.empty() ? "." : folder, target.filename().string(),
           copyofsong(request, buffersize), progress);
  if (!r.result().ok()) {
    out.result = r.result();
    out.failedpath = path;
    return out;
  }
  out.result = r.placeat(path, &out.failedpath);
  if (!out.result.ok()) return out;
  for (const auto& p : r.parts()) out.files.emplace_back(r.pathof(path, p.channel), p.frames);
  out.message = r.message();
  return out;
}

}  // namespace audioexport
