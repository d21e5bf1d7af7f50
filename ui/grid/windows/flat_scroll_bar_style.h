// The flat scroll bars' style as the grid's ScrollType, ScrollColor and ScrollWidth give it, and its handing to
// the bars through the grid's SetFlatScrollProp. GUI thread only.
#pragma once

#include "framework/graphics/colors.h"
#include "ui/grid/core/cell_properties.h"

namespace ui {

class TVxStringGrid;

struct TFlatBarStyle {
  int Mode = -1;  // the common controls' FSB_ mode; -1 leaves it
  fw::TColor Background = kColorNotSet;
  int Width = 0;
};
TFlatBarStyle FlatScrollBarStyle(const TVxStringGrid& grid);
// Nothing reaches the bars while the flat state is off.
void ApplyFlatScrollBarStyle(TVxStringGrid& grid);

}  // namespace ui
