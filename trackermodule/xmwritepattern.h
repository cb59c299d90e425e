#pragma once
// One pattern as it stands in the file: its 9-byte header and packed rows.
#include <cstdint>
#include <vector>

#include "trackermodule/xmpattern.h"

// Appends `pattern` with exactly `channels` cells per row (missing tracks
// written empty). The pattern must have passed XMSong::check.
void writeXMPattern(std::vector<uint8_t>& out, const XMPattern& pattern, int channels);

// The packed rows alone: per cell either the byte 0x80 (empty) or the five
// bytes note, instrument, volume, effect, parameter.
std::vector<uint8_t> packXMPattern(const XMPattern& pattern, int channels);
