// The sort indicator of a header cell: an outlined triangle (or the settings' pictures) for the sorted
// column, and the numbered markers of an indexed sort. Drawn by the text step beside the header text.
#include <windows.h>

#include <array>
#include <string>

#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_glyphs.h"

namespace ui {

namespace {

constexpr fw::TColor kShadow = 0x808080;

// The lit edge of the etched mark: white, but on a header that is itself nearly white a white edge would
// vanish, and the mark is drawn in the shadow colour all round.
fw::TColor HighlightOn(fw::TCanvas* canvas, int x, int y) {
  const COLORREF under = ::GetPixel(canvas->Handle(), x, y);
  if (under == CLR_INVALID) return fw::clWhite;
  const bool nearlyWhite = GetRValue(under) > 0xE0 && GetGValue(under) > 0xE0 && GetBValue(under) > 0xE0;
  return nearlyWhite ? kShadow : fw::clWhite;
}

void DrawGlyph(fw::TCanvas* canvas, fw::TBitmap* glyph, int x, int y) {
  glyph->SetTransparent(true);
  canvas->Draw(x, y, glyph);
}

}  // namespace

bool TGridPainter::ShowsSortIndicator(TRealCol realCol, TDisplRow row) {
  const TSortSettings* sort = q.SortSettings();
  if (!q.IsSortIndicatorCell(realCol.Index(), row.Index()) || q.FixedRows() <= 0) return false;
  const int position = q.Model().SortIndexes()->FindSortColumn(realCol.Index());
  if (realCol != TRealCol{sort->Column} && position < 0) return false;
  // The fixed columns are the first shown ones: a hidden column before the sorted one moves it among them.
  if (q.DisplOf(realCol).Index() < q.FixedCols() && !sort->FixedCols) return false;
  return position <= 0 || sort->IndexShow;
}

void TGridPainter::DrawSortIndicator(fw::TCanvas* canvas, TRealCol realCol, int x, int y) {
  TSortSettings* sort = q.SortSettings();
  const fw::TRect where{x - 7, y - 7, x + 7, y + 8};
  if (sort->IndexShow) {
    const int position = q.Model().SortIndexes()->FindSortColumn(realCol.Index());
    if (position < 0) return;
    const bool descending =
        (static_cast<std::uint32_t>(q.Model().SortIndexes()->GetItem(position)) & TSortIndexList::kDescending) != 0;
    const bool pictures = !sort->IndexUpGlyph()->Empty() && !sort->IndexDownGlyph()->Empty();
    const fw::TColor brushColor = canvas->Brush()->Color();
    canvas->Brush()->SetColor(sort->IndexColor);
    canvas->Pen()->SetColor(fw::clBlack);
    if (descending) {
      if (pictures) {
        DrawGlyph(canvas, sort->IndexUpGlyph(), x - 7, y - 7);
      } else {
        const std::array<fw::TPoint, 3> points{fw::TPoint{x - 7, y - 5}, fw::TPoint{x + 7, y - 5},
                                               fw::TPoint{x, y + 8}};
        canvas->Polygon(points);
      }
    } else if (pictures) {
      DrawGlyph(canvas, sort->IndexDownGlyph(), x - 7, y - 7);
    } else {
      const std::array<fw::TPoint, 3> points{fw::TPoint{x - 6, y + 8}, fw::TPoint{x + 6, y + 8}, fw::TPoint{x, y - 4}};
      canvas->Polygon(points);
    }
    const int oldMode = SetBkMode(canvas->Handle(), TRANSPARENT);
    const int oldSize = canvas->Font()->Size();
    const fw::TColor oldColor = canvas->Font()->Color();
    canvas->Font()->SetSize(6);
    canvas->Font()->SetColor(fw::clBlack);
    canvas->TextOut(x - 2, descending ? y - 4 : y - 2, std::to_string(position + 1));
    canvas->Font()->SetSize(oldSize);
    canvas->Font()->SetColor(oldColor);
    SetBkMode(canvas->Handle(), oldMode);
    canvas->Brush()->SetColor(brushColor);
    ReportCellPaint(descending ? "SortIndexDown" : "SortIndexUp", where, position + 1);
    return;
  }

  const bool descending = sort->Direction == sdDescending;
  fw::TBitmap* glyph = descending ? sort->DownGlyph() : sort->UpGlyph();
  if (sort->UpGlyph()->Empty() || sort->DownGlyph()->Empty()) {
    const fw::TColor penColor = canvas->Pen()->Color();
    const fw::TColor light = HighlightOn(canvas, x, y);
    if (descending) {
      canvas->Pen()->SetColor(light);
      DrawLine(canvas, x + 4, y - 4, x, y + 4);
      canvas->Pen()->SetColor(kShadow);
      canvas->LineTo(x - 4, y - 4);
      canvas->LineTo(x + 4, y - 4);
    } else {
      canvas->Pen()->SetColor(light);
      DrawLine(canvas, x - 4, y + 4, x + 4, y + 4);
      canvas->LineTo(x, y - 4);
      canvas->Pen()->SetColor(kShadow);
      canvas->LineTo(x - 4, y + 4);
    }
    canvas->Pen()->SetColor(penColor);
  } else {
    DrawGlyph(canvas, glyph, x - 4, y - 4);
    SetBkColor(canvas->Handle(), fw::ColorToRGB(q.FixedColor()));
  }
  ReportCellPaint(descending ? "SortDown" : "SortUp", where, 0);
}

}  // namespace ui
