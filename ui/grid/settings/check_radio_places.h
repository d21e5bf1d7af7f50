// Where the control look's check boxes and radio buttons stand in a cell's room: the one measure that the
// painter draws them at (view/check_radio_glyphs.cpp) and the hit tests pick them by. csTheme counts as the
// classic style where visual styles are off.
#pragma once

#include <vector>

#include "framework/graphics/geometry.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/settings/control_look.h"

namespace fw {
class TCanvas;
class TStrings;
}  // namespace fw

namespace ui {

// The style a check box (a radio group) is drawn in: the theme's falls back to the classic one without visual
// styles.
TControlStyle CheckBoxStyle(const TGridPlatformFlags& platform, TControlStyle style);
TControlStyle RadioGroupStyle(const TGridPlatformFlags& platform, TControlStyle style);
// Where in its placed rect a check box of the style is drawn, as the hit test finds it too.
fw::TRect CheckBoxGlyphBox(TControlLook& look, const TGridPlatformFlags& platform, const fw::TRect& rect,
                           TControlStyle style, bool checked);
// The items of a radio group laid out in room in the canvas's font, as they are painted and picked.
std::vector<TRadioItemBox> RadioGroupItems(fw::TCanvas* canvas, const TControlLook& look,
                                           const TGridPlatformFlags& platform, const fw::TRect& room, bool upward,
                                           int zoom, TControlStyle style, const fw::TStrings* items, bool horizontal,
                                           int count);

}  // namespace ui
