// Where a cell's text goes: the walk from the cell's content rectangle through the room each content step takes
// to the rectangle the text is laid out in. The painter takes every step from here as it paints, and the hit
// tests of the links and form controls in a cell's HTML text walk the same steps, so that what a press or the
// hovering mouse finds is what was drawn.
#include "framework/graphics/bitmap.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

TGridPainter::TGraphicRoom TGridPainter::PaintedGraphicRoom(TRealCol realCol, TDisplRow row) {
  TGraphicRoom room;
  room.graphic =
      GetPaintedGraphicLayout(realCol, row, room.vAlign, room.hAlign, room.drawText, room.height, room.width);
  return room;
}

fw::TRect TGridPainter::ShownContentRect(const fw::TPoint& base) {
  // The framework paints the fixed columns and rows as fixed cells, and the grid its own fixed cells.
  const bool fixed = q.IsFixed(base.X, base.Y) || base.X < q.FixedCols() || base.Y < q.TBaseGrid::FixedRows();
  return q.ContentRectOf(q.CellRectEx(base.X, base.Y), fixed);
}

fw::TRect TGridPainter::TextStepRect(TDisplCol col, TRealCol realCol, TDisplRow row, const fw::TRect& content,
                                     bool fixed) {
  fw::TRect r = ScrollBarRoom(realCol, row, content);
  if (fixed && GradientFixedLook()) r = FixedCellRoom(col, realCol, row, r);
  r = RowIndicatorRoom(realCol, row, r);
  return fixed ? r : CellButtonsRoom(realCol, row, r);
}

fw::TRect TGridPainter::ScrollBarRoom(TRealCol realCol, TDisplRow row, fw::TRect r) {
  if (CellScrollBarWidth(realCol, row) != 0) r.Right = ScrollBarPlace(r).Left;
  return r;
}

fw::TRect TGridPainter::RowIndicatorRoom(TRealCol realCol, TDisplRow row, fw::TRect r) {
  if (ShowsRowIndicator(realCol, row)) r.Left += q.RowIndicator()->Width() + 2;
  return r;
}

fw::TRect TGridPainter::TextInset(TRealCol realCol, TDisplRow row, fw::TRect r, bool fixed) {
  // Fixed cells start inside their grid lines; a scroll-bar cell scrolled down shows its text moved up.
  if (fixed) {
    r.Left += q.GridLineWidth();
    r.Top += q.GridLineWidth();
  }
  if (const int position = q.GetScrollBarPosition(realCol.Index(), row.Index()); position > 0) r.Top -= position;
  return r;
}

fw::TRect TGridPainter::TextRoom(TRealCol realCol, TDisplRow row, fw::TRect r, const TGraphicRoom& graphic) {
  const fw::TPoint margin = q.CellMargin();
  r.Left += margin.X;
  r.Right -= margin.X;
  r.Top += margin.Y;
  if (graphic.graphic != nullptr) {
    switch (TextRoomAlignment(graphic.graphic->CellType, graphic.hAlign)) {
      case haBeforeText: r.Left += graphic.width; break;
      case haAfterText: r.Right -= graphic.width; break;
      default: break;
    }
    if (graphic.vAlign == vaAboveText) r.Top += graphic.height;
    if (graphic.vAlign == vaUnderText) r.Bottom -= graphic.height;
  }
  // The indent beside the tree lines, which stand in the node column (real column 0).
  if (realCol == TRealCol{0} && q.GridHasNodes() && !q.RowIsNode(row.Index())) r.Left += q.NodeIndent(row.Index());
  return r;
}

bool TGridPainter::ShowsFilterButton(TRealCol realCol, TDisplRow row) {
  // Without a source of values (the column's texts or OnGetColumnFilter) the list holds at most the clear
  // entry: no button.
  return row == TDisplRow{q.FilterDropDownRow()} && (q.FilterDropDownAuto || q.OnGetColumnFilter) &&
         ColumnHasFilterValues(realCol);
}

TGridPainter::TCellTextPlace TGridPainter::CellTextPlace(TDisplCol col, TDisplRow row) {
  // An area is painted from its base cell, at the first column of it that shows.
  const fw::TPoint base = q.ShownBaseCellOf(col, row);
  TCellTextPlace place;
  place.col = TDisplCol{base.X};
  place.row = TDisplRow{base.Y};
  place.realCol = q.RealOf(place.col);
  const TGraphicRoom graphic = PaintedGraphicRoom(place.realCol, place.row);
  place.drawn = graphic.drawText;
  if (!place.drawn) return place;
  const bool fixed = IsFixedForDrawing(place.col, place.realCol, place.row);
  fw::TRect r = TextStepRect(place.col, place.realCol, place.row, ShownContentRect(base), fixed);
  r = TextInset(place.realCol, place.row, r, fixed);
  place.text = TextRoom(place.realCol, place.row, r, graphic);
  place.html = HTMLTextBounds(place.text, ShowsSortIndicator(place.realCol, place.row),
                              ShowsFilterButton(place.realCol, place.row));
  return place;
}

void TGridPainter::CellHTMLLayout(TRealCol realCol, TDisplRow row, THTMLTextParams& params) {
  params.ImageList = q.GetCellImageList(realCol.Index(), row.Index());
  params.PictureContainer = q.PictureContainer();
  params.PictureCache = HTMLPictureCache();
  params.ShadowColor = 0x808080;
  params.WordWrap = q.EnhTextSize;
  params.ThemeWindow = q.Handle();
  params.BiDiMode = q.UseRightToLeftAlignment() ? 1 : 0;
}

}  // namespace ui
