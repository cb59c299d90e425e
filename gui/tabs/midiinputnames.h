#pragma once
// The MIDI inputs connected, as the ADVANCED tab lists them; set by the program whenever
// they change. Interface thread only.
#include <string>
#include <vector>

namespace midiinputnames {
inline std::vector<std::string> names;
// "MIDI IN: NONE" or "MIDI IN: " and the names, separated by commas.
std::string line();
}  // namespace midiinputnames
