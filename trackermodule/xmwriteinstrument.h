#pragma once
// One instrument as it stands in the file: its header, its sample headers,
// then the data of its samples.
#include <cstdint>
#include <vector>

#include "trackermodule/xminstrument.h"

// Appends `instrument`; its samples must have passed XMSong::check.
void writeXMInstrument(std::vector<uint8_t>& out, const XMInstrument& instrument);
