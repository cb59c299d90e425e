// Storage of midicontrol.
#include "midi/midicontrol.h"

Midiexporter midicontrol::midiexporter;
std::size_t midicontrol::midinotecount = 0;
// Filled by a lambda run once at start-up, because {} would give zeros and 0 is a valid program
// number. With -1 every channel starts out as having no program.
std::array<int, midicontrol::midichannels> midicontrol::channelinstrument = [] {
  std::array<int, midichannels> a{};
  a.fill(-1);
  return a;
}();
std::array<int, midicontrol::midichannels> midicontrol::channelvolume{};
std::array<double, midicontrol::midichannels> midicontrol::channellevel{};
double midicontrol::resolution = 0.0;
int midicontrol::numnotes = 16;
int midicontrol::numpatterns = 0;
files::songrecord midicontrol::importsong;
std::array<bool, midicontrol::midichannels> midicontrol::channelhaspattern{};
int midicontrol::importinstrument = 0;
