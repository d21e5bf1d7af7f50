// Where a user clicks or drags to reach the grid's small controls (a node's expand button, a check box, a row's
// border or a row or column in the fixed cells, a header's filter glyph, an item of the open filter list), and
// the program settings a scenario switches. Points are in the grid's client area.
#pragma once

#include <vector>

#include "framework/graphics/geometry.h"

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

// A raw draw's share (0 .. 9999) of `count` things: 0 .. count - 1 (0 for none).
int Pick(int share, int count);

// Each answers false when the grid shows no such control; `share` (0 .. 9999) picks one of those shown.
bool NodeButtonPoint(TVxStringGrid& grid, int share, fw::TPoint& point);
bool CheckBoxPoint(TVxStringGrid& grid, int colShare, int rowShare, fw::TPoint& point);
// kind 0: a normal row's lower border in the first fixed column, to be dragged down or up by `target` pixels
// (a share of -30 .. 50); 1: the middle of a normal row's fixed cell, to be dragged onto the target row's;
// 2: the middle of a normal column's header cell, to be dragged onto the target column's.
bool FixedDragPoints(TVxStringGrid& grid, int kind, int share, int target, fw::TPoint& from, fw::TPoint& to);
bool FilterGlyphPoint(TVxStringGrid& grid, int share, fw::TPoint& point);
// An item of the filter list the grid shows, in that list's client area; with a check list, on its check box.
bool FilterItemPoint(TVxStringGrid& grid, int share, fw::TPoint& point);

// The display columns in view whose right border lies within `reach` pixels of `x`, laid out as the grid lays
// them: a column of no width shares its border with the column before it, though no point lies in it.
std::vector<int> ColsBorderedNear(TVxStringGrid& grid, int x, int reach);

// Switches one of the settings of kProgramOptions on or off.
void SetProgramOption(TVxStringGrid& grid, int option, bool on);

}  // namespace ui::scenarios
