#pragma once
// The right and bottom lines of one cell, for grids that draw their grid lines themselves in their cell
// painter (the framework's own lines then stay at width 0). Draws on the caller's canvas, keeps no state.
#include "framework/controls/grid_types.h"
#include "framework/graphics/canvas.h"

namespace ui {

struct TCellGridLines {
  // A fixed cell's lines: one pixel wide.
  fw::TColor FixedColor;
  // A normal cell's lines; with Width 0 the pen keeps its colour and draws its own one pixel.
  fw::TColor Color;
  int Width;
  // Which lines a cell gets: goFixedHorzLine/goFixedVertLine for fixed cells, goHorzLine/goVertLine else.
  fw::TGridOptions Options;
  bool RightToLeft;
};

// The bottom line (unless Horizontal is false) and the right line, the left one in right-to-left layout,
// placed so that a wide pen stays inside the cell.
void DrawCellGridLines(fw::TCanvas* Canvas, const fw::TRect& R, bool Fixed, const TCellGridLines& Lines,
                       bool Horizontal = true);

}  // namespace ui
