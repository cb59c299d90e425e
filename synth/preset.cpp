// The preset registry: keys to presets, with the band-limited tables each chip preset plays.
#include "synth/preset.h"

#include <map>
#include <memory>

#include "synth/engine/presetentry.h"
#include "synth/engine/wavebank.h"
#include "synth/presets/bank.h"

namespace synth {

namespace {

using engine::presetentry;
using engine::wavebank;

// Tables shared by the presets that have no bank of their own. Entries keep plain pointers into
// this struct, so it must stay at one address while they are in use.
struct builtinbanks {
  wavebank saw{wavebank::sawcoefficient};
  wavebank square{wavebank::squarecoefficient};
  wavebank triangle{wavebank::trianglecoefficient};
  wavebank sine{wavebank::sinecoefficient};
  wavebank trianglelofi{
      wavebank::steppedcoefficients({0,  1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                     15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,  4,  3,  2,  1,  0})};
};

// Built on the first call. The registry's constructor gets here through makeentry, so the banks
// are complete before the registry is and are destroyed after it.
const builtinbanks& banks() {
  static const builtinbanks b;
  return b;
}

// Fills in the tables a preset's oscillators read.
presetentry makeentry(preset p) {
  presetentry e;
  const builtinbanks& b = banks();
  switch (p.wave) {
    case chipwave::square:
    case chipwave::dualsquare:
      e.bank = &b.square;
      break;
    // Pulse takes the saw bank because a pulse of any width can be formed as the difference of two
    // shifted saws.
    case chipwave::pulse:
    case chipwave::saw:
    case chipwave::dualsaw:
      e.bank = &b.saw;
      break;
    case chipwave::triangle:
      e.bank = &b.triangle;
      break;
    case chipwave::sine:
      e.bank = &b.sine;
      break;
    case chipwave::trianglelofi:
      e.bank = &b.trianglelofi;
      break;
    case chipwave::wavetable:
      // The length test keeps the copy inside the 32-entry array: 0 or 33 steps give the sine
      // instead.
      if (p.kind == sourcekind::chip && p.tablelength >= 1 && p.tablelength <= 32) {
        std::vector<double> levels(p.table.begin(), p.table.begin() + p.tablelength);
        // A stored 200 becomes 15; the bytes are unsigned, so no lower clamp is needed.
        for (double& v : levels) v = std::min(v, 15.0);
        e.own = std::make_shared<const wavebank>(wavebank::steppedcoefficients(levels));
        // The bank sits on the heap under e.own, so this pointer stays good when the entry is
        // moved or copied.
        e.bank = e.own.get();
      } else {
        e.bank = &b.sine;
      }
      break;
  }
  // Moved last, since the switch above still reads p.
  e.p = std::move(p);
  return e;
}

preset sinepreset() {
  preset p;
  p.kind = sourcekind::chip;
  p.name = "Sine";
  p.wave = chipwave::sine;
  p.amp = {0.003, 0.0, 1.0, 0.08};
  return p;
}

// The transparent comparison lets a string_view find its key without building a string. Map nodes
// do not move, so references handed out survive the insertion of other keys, but registering the
// same key again assigns over the entry they refer to.
struct registrytable {
  std::map<std::string, presetentry, std::less<>> entries;
  presetentry fallback = makeentry(sinepreset());
  registrytable() {
    for (auto& n : engine::chippresets()) entries.insert_or_assign(n.key, makeentry(std::move(n.p)));
    // Runs after the chip presets, so a bank preset under the same key replaces one of those.
    for (auto& b : presets::bank()) entries.insert_or_assign(std::move(b.key), makeentry(std::move(b.p)));
  }
};

registrytable& registry() {
  static registrytable r;
  return r;
}

}  // namespace

namespace engine {

const presetentry& findentry(std::string_view key) {
  const registrytable& r = registry();
  const auto it = r.entries.find(key);
  return it == r.entries.end() ? r.fallback : it->second;
}

// Builds the registry and its tables now, so that the first lookup does not have to.
void warmpresets() { (void)registry(); }

}  // namespace engine

const preset& findpreset(std::string_view key) { return engine::findentry(key).p; }

const preset& defaultpreset() { return registry().fallback.p; }

bool haspreset(std::string_view key) {
  const auto& e = registry().entries;
  return e.find(key) != e.end();
}

void registerpreset(std::string key, preset p) {
  registry().entries.insert_or_assign(std::move(key), makeentry(std::move(p)));
}

preset fmpreset(const fmpatch& patch, std::string name) {
  preset p;
  p.kind = sourcekind::fm;
  p.name = std::move(name);
  p.fm = patch;
  return p;
}

// The entry has its own heap allocation, so references from get() and entry() survive a move of
// the ownpreset, as when a vector of them grows. A moved-from object holds no entry and must not
// be asked for one.
ownpreset::ownpreset(preset p) : entry_(std::make_unique<presetentry>(makeentry(std::move(p)))) {}
ownpreset::~ownpreset() = default;
ownpreset::ownpreset(ownpreset&&) noexcept = default;
ownpreset& ownpreset::operator=(ownpreset&&) noexcept = default;
const preset& ownpreset::get() const { return entry_->p; }

std::vector<std::string> presetkeys() {
  std::vector<std::string> out;
  for (const auto& [k, e] : registry().entries) out.push_back(k);
  return out;
}

}  // namespace synth
