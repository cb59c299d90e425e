// The export lists as tables of label and action.
#include "gui/lists/exportrows.h"

#include "gui/lists/lists.h"
#include "model/control.h"

namespace {

void call(void (*f)()) {
  if (f != nullptr) f();
}

template <audioexportrow row>
void audio() {
  if (listactions::exportaudio != nullptr) listactions::exportaudio(row);
}

constexpr exportrow exports[] = {
    {"EXPORT .wav", audio<audioexportrow::wav>},
    {"EXPORT .mid", [] { call(listactions::exportmid); }},
    {"> More", [] { openlist(control::LIST_MOREEXPORTS); }},
};

constexpr exportrow moreexports[] = {
    {"EXPORT .xm (wip)", [] { call(listactions::exportxm); }},
    {"EXPORT .mml (wip)", [] { call(listactions::exportmml); }},
    {"EXPORT .flac", audio<audioexportrow::flac>},
    {"EXPORT .ogg", audio<audioexportrow::ogg>},
    {"EXPORT .mp3", audio<audioexportrow::mp3>},
    {"EXPORT stems", audio<audioexportrow::stems>},
    {"EXPORT .wav (exact loop)", audio<audioexportrow::wavexact>},
};

}  // namespace

std::span<const exportrow> exportrows(int t) {
  if (t == control::LIST_EXPORTS) return exports;
  if (t == control::LIST_MOREEXPORTS) return moreexports;
  return {};
}
