// guiclass: the texts of the value read-outs. Song values index name tables, and a
// song file may hold any number there, so a value outside its table shows nothing.
#include <string>

#include "gui/toolkit/guiclass.h"
#include "model/control.h"

namespace {

// Turns a value's name into the text its read-out shows, taken from the song state at the moment
// of the call. Numbers are converted directly, while values that index a name table pass a bounds
// check first, negatives before the unsigned cast. An index outside its table and an unknown name
// both give an empty text.
template <typename T>
std::string at(const T& table, int i) {
  if (i < 0 || static_cast<size_t>(i) >= table.size()) return "";
  return table[static_cast<size_t>(i)];
}

std::string currentinstrumenttext() {
  const int box = control::currentbox;
  if (box < 0 || box >= control::numboxes || box >= control::maxpatterns) return "";
  const int slot = control::musicbox[size_t(box)].instr;
  if (slot < 0 || slot >= control::maxinstruments) return "";
  // Slots count from 0 but are shown from 1: slot 0 reads "1", two spaces, then the name.
  return std::to_string(slot + 1) + "  " + control::instrument[size_t(slot)].name;
}

}  // namespace

std::string guiclass::readout(const std::string& name) {
  if (name == "barcount") return std::to_string(control::barcount);
  if (name == "boxcount") return std::to_string(control::boxcount);
  if (name == "bpm") return std::to_string(control::bpm);
  if (name == "buffersize") return std::to_string(control::buffersize);
  // Empty while the chosen buffer size equals the current one.
  if (name == "buffersizealert")
    return control::buffersize != control::currentbuffersize ? "REQUIRES RESTART" : "";
  if (name == "swing") return std::to_string(control::swing);
  if (name == "mastervolume") return std::to_string(control::mastervolume) + " dB";
  if (name == "currenteffect") return at(control::effectname, control::effecttype);
  if (name == "currentinstrument") return currentinstrumenttext();
  if (name == "currentkey") return at(control::notename, control::key);
  if (name == "currentscale") return at(control::scalename, control::currentscale);
  return "";
}
