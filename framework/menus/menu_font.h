#pragma once
// The font the system draws menus with (face, height, style, character set), read on first use. Owner-drawn
// menu items are measured and drawn with it; Screen->MenuFont() is this font. GUI thread only.
#include "framework/graphics/font.h"

namespace fw {

TFont* SystemMenuFont();

}  // namespace fw
