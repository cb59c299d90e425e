/*
 * Builds the preset bank afresh on each call: every family's function appends to one vector, so
 * call order sets entry order.
 */
#include "synth/presets/bank.h"

namespace synth::presets {

std::vector<bankentry> bank() {
  std::vector<bankentry> out;
  // The key ranges in bank.h total 447, so 512 avoids regrowth; exceeding it only costs a
  // reallocation.
  out.reserve(512);
  for (auto add :
       {addgmpianos,    addgmchromatic, addgmorgans,     addgmguitars,      addgmbasses,  addgmstrings,
        addgmensembles, addgmbrass,     addgmreeds,      addgmpipes,        addgmleads,   addgmpads,
        addgmeffects,   addgmethnic,    addgmpercussive, addgmsoundeffects, addfmbass,    addfmbrass,
        addfmbell,      addfmguitar,    addfmlead,       addfmpiano,        addfmspecial, addfmstrings,
        addfmwind,      addfmworld,     addfmpercussion, addgmdrums})
    add(out);
  return out;
}

}  // namespace synth::presets
