// The line routines of the grid's text streams: 8-bit lines, each ended by CR LF.
#pragma once

#include <string>

#include "framework/streams/stream.h"

namespace ui {

// The text's bytes, then CR and LF.
void WriteStreamLine(fw::TStream* stream, const std::string& text);
// The bytes up to the next CR or the stream's end (the CR not included), then the byte after the CR (its
// LF). Returns the text's length.
int ReadStreamLine(fw::TStream* stream, std::string& text);

}  // namespace ui
