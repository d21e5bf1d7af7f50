// The lines shown while a column or row is sized: black, dotted, drawn with XOR so that drawing one
// again at the same place takes it away.
#include <windows.h>

#include <algorithm>

#include "framework/graphics/gdi_handles.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

void XorLine(fw::TCanvas* canvas, int x1, int y1, int x2, int y2) {
  HDC dc = canvas->Handle();
  const fw::SavedDCState saved(dc);
  const fw::GdiObject<HPEN> pen(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
  SelectObject(dc, pen.Get());
  SetROP2(dc, R2_XORPEN);
  // The gaps between the dots take the background colour through the XOR as well.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 255));
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

}  // namespace

void TVxStringGrid::DrawColSizeLine(int X) {
  const int last = RowCount() - 1;
  const fw::TRect lastRow = CellRect(LeftCol(), last);
  XorLine(Canvas(), X, 0, X, std::max(Height(), lastRow.Bottom));
}

void TVxStringGrid::DrawRowSizeLine(int Y) {
  const int last = ColCount() - 1;
  const fw::TRect lastCol = CellRect(last, TopRow());
  XorLine(Canvas(), 0, Y, std::max(Width(), lastCol.Right), Y);
}

}  // namespace ui
