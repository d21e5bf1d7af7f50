// TPaintedMouseState: what the painters show of the mouse, what it points at and presses (a fixed cell's hover
// and press, a button or link cell under it, an HTML control's button held down, the column a move took, the
// pan's mark, the in-cell scroll bar's cell), and the blink phase of blinking HTML text. The painting part holds
// it (TGridPainter::Mouse); the input handling writes it as the press, the move, the release, the pan and the
// grid timer go, and the painters only read it. GUI thread only.
#pragma once

#include "framework/controls/grid_types.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/column_index.h"

namespace ui {

struct TPaintedMouseState {
  // An HTML cell control's button is held down (the edit part's control cell); the release lets it go.
  bool ControlButtonDown = false;
  // A press without Ctrl started the disjunct row or column selection again: the drag that follows selects
  // anew, until the release.
  bool DisjunctRestart = false;
  // The column (press in a fixed row) a column move would take; -1 otherwise.
  TDisplCol MoveFromCol{-1};
  // The fixed cell under the mouse ((-1, -1) for none) and whether the mouse is pressed on it and on its
  // drop-down button (both until the release).
  fw::TGridCoord HoveredFixedCell{-1, -1};
  bool FixedCellPressed = false;
  bool FixedDropDownPressed = false;
  // Where the middle button started panning (its mark is drawn there), and the cell the in-cell scroll bar
  // serves (set when the mouse moves over a scroll-bar cell).
  fw::TPoint IntelliPanAnchor{0, 0};
  TRealCell CellScrollBarCell;
  // The hover: the button cell and the link cell under the mouse, and the link's index.
  TDisplCell HoverButtonCell;
  TDisplCell HoverURLCell;
  int HoverAnchorIndex = -1;
  // The blink phase, toggled by the grid timer while EnableBlink is set.
  bool BlinkOn = false;
};

}  // namespace ui
