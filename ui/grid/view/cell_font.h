// Giving a canvas the font a cell is drawn or measured in.
#pragma once

#include "framework/graphics/font.h"

namespace ui {

// Gives font the description of source unless it has it already: a canvas font given the same description
// again makes a new GDI font at its next use, which painting or measuring cell after cell would pay for each.
void AssignFontIfDiffers(fw::TFont* font, const fw::TFont* source);

}  // namespace ui
