/*
 * Sets the pen and the inset h first, then strokes the cell's bottom line and its vertical line,
 * both placed by that same h.
 */
#include "ui/foundation/cell_grid_lines.h"

namespace ui {

void DrawCellGridLines(fw::TCanvas* Canvas, const fw::TRect& R, bool Fixed, const TCellGridLines& Lines,
                       bool Horizontal) {
  int h = 1;
  if (Fixed) {
    Canvas->Pen()->SetColor(Lines.FixedColor);
    Canvas->Pen()->SetWidth(1);
  } else {
    if (Lines.Width > 0) Canvas->Pen()->SetColor(Lines.Color);
    Canvas->Pen()->SetWidth(Lines.Width);
    // Half the pen width, rounded up: Width 3 gives h = 2, so the line covers Bottom - 3 to Bottom
    // - 1.
    h = (Lines.Width + 1) / 2;
  }
  if (Horizontal && Lines.Options.Contains(Fixed ? fw::goFixedHorzLine : fw::goHorzLine)) {
    Canvas->MoveTo(R.Left - h + 1, R.Bottom - h);
    Canvas->LineTo(R.Right - h + 1, R.Bottom - h);
  }
  if (Lines.Options.Contains(Fixed ? fw::goFixedVertLine : fw::goVertLine)) {
    const int x = Lines.RightToLeft ? R.Right - h + 1 : R.Right - h;
    Canvas->MoveTo(x, R.Bottom - h);
    Canvas->LineTo(x, R.Top - h);
  }
}

}  // namespace ui
