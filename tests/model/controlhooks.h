#pragma once
// The hooks through which control's song state reaches the layers above it, unset
// again, so a test's hook never runs in the tests after it. (The stream hooks belong
// to the sequencer and are cleared by the sound tests.)
#include "model/control.h"

inline void clearcontrolhooks() {
  control::startsound = nullptr;
  control::loadinvokefile = nullptr;
  control::showfiletab = nullptr;
  control::applyeffect = nullptr;
  control::applytempo = nullptr;
  control::rebuildtab = nullptr;
}
