// A cell's own border lines, on the sides its border query and border-pen event ask for.
#include <algorithm>

#include "framework/graphics/canvas.h"
#include "framework/graphics/pen.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TGridPainter::DrawCellBorders(TRealCol realCol, TDisplRow row, const fw::TRect& rect) {
  fw::TCanvas* canvas = q.Canvas();
  fw::TPen saved;
  // The border query below gets the canvas's own pen and may change it, so a copy is kept for the
  // end.
  saved.Assign(canvas->Pen());
  TCellBorders borders;
  q.GetCellBorder(realCol.Index(), row.Index(), borders, canvas->Pen());
  fw::TPen left, right, bottom, top;
  // The four sides start from the pen the query left, and the event can then change them
  // separately. It gets the row before the column.
  for (fw::TPen* pen : {&left, &right, &bottom, &top}) pen->Assign(canvas->Pen());
  FireEvent(Completed(), q.OnGetCellBorderProp, &q, row.Index(), realCol.Index(), &left, &top, &right, &bottom);

  // Half the pen width, rounded up, keeps the lines inside the grid lines: width 1 gives 1, width
  // 3 gives 2.
  const int half = (canvas->Pen()->Width() + 1) / 2;
  fw::TRect r = rect;
  if (q.Options().Contains(fw::goVertLine)) {
    r.Left += half;
    r.Right -= half;
  }
  if (q.Options().Contains(fw::goHorzLine)) {
    r.Top += half;
    r.Bottom -= half;
  }
  const auto line = [canvas](fw::TPen* pen, int x1, int y1, int x2, int y2) {
    canvas->SetPen(pen);
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
  };
  if (borders.Contains(cbLeft)) line(&left, std::max(0, r.Left), rect.Top, std::max(0, r.Left), r.Bottom);
  if (borders.Contains(cbRight)) line(&right, r.Right - 1, rect.Top, r.Right - 1, r.Bottom);
  if (borders.Contains(cbTop)) {
    // Without grid lines the top line moves one pixel into the cell; otherwise it goes up onto the
    // grid line, but not above the client's top.
    const int y = q.GridLineWidth() == 0 ? r.Top + 1 : std::max(0, r.Top - q.GridLineWidth());
    line(&top, r.Left, y, r.Right, y);
  }
  if (borders.Contains(cbBottom)) line(&bottom, r.Left - q.GridLineWidth() - 1, r.Bottom - 1, r.Right, r.Bottom - 1);
  canvas->SetPen(&saved);
}

}  // namespace ui
