// The background picture or gradient: in the client area outside the cells (after the cells are
// painted) and inside a cell (from the text step).
#include <windows.h>

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/core/grid_clip_scope.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/view/background.h"

namespace ui {

namespace {

// Gradients of the background are painted in this many bands.
constexpr int kBackGroundSteps = 128;
// The search footer's height when shown.
constexpr int kSearchFooterHeight = 32;

// Copies tiles of bitmap over rect, the first tile starting at (phaseX, phaseY) of the bitmap.
void TileBitmap(fw::TCanvas* canvas, fw::TBitmap* bitmap, const fw::TRect& rect, int phaseX, int phaseY) {
  // The phases must lie within the bitmap, from 0 to its size less one, so that each step of the
  // loops is positive.
  const int w = bitmap->Width();
  const int h = bitmap->Height();
  // With a zero width or height the loops below would never advance.
  if (w <= 0 || h <= 0) return;
  // Just the first strip starts inside the bitmap; those after it start at its edge. With height
  // 10, phase 7 and a rectangle from 0 to 25, the strips start at 0, 3, 13 and 23 and are 3, 10,
  // 10 and 2 rows high.
  for (int y = rect.Top, sy = phaseY; y < rect.Bottom; y += h - sy, sy = 0) {
    const int rows = std::min(h - sy, rect.Bottom - y);
    for (int x = rect.Left, sx = phaseX; x < rect.Right; x += w - sx, sx = 0) {
      const int cols = std::min(w - sx, rect.Right - x);
      canvas->CopyRect(fw::TRect{x, y, x + cols, y + rows}, bitmap->Canvas(), fw::TRect{sx, sy, sx + cols, sy + rows});
    }
  }
}

}  // namespace

void TVxStringGrid::PaintBackGroundOutsideCells() {
  TBackGround* back = BackGround();
  const int lastCol = ColCount() - 1;
  const int lastRow = RowCount() - 1;
  if (lastCol < 0 || lastRow < 0) return;
  // The right edge of the last column and the bottom edge of the last row are where the cells end.
  // They are asked for in the top row and the left column, and an empty rectangle counts as out of
  // view.
  const fw::TRect colRect = CellRect(lastCol, TopRow());
  const fw::TRect rowRect = CellRect(LeftCol(), lastRow);
  const bool colVisible = !colRect.IsEmpty();
  const bool rowVisible = !rowRect.IsEmpty();
  // With both out of view the cells reach the client's right and bottom edges, and nothing is left
  // to paint.
  if (!colVisible && !rowVisible) return;
  if (back->IsGradient() && back->ColorTo() == kColorNotSet) return;

  const fw::TRect client = ClientRect();
  fw::TRect area = client;
  // The visible search footer and the floating footer's panel are kept free.
  if (SearchFooterVisible(*this)) area.Bottom -= kSearchFooterHeight;
  if (FloatingFooter()->Visible() && FooterPanel() != nullptr) area.Bottom -= FooterPanel()->Height();
  fw::TCanvas* canvas = Canvas();
  ClipScope clip(canvas->Handle(), area);
  // The cells and their closing grid line are cut out of the clip, so the painting below can't
  // cover them. A side whose last cell is out of view is excluded up to the client edge. A last
  // column ending at 300 with a 1-pixel line excludes up to 301.
  clip.Exclude(fw::TRect{client.Left, client.Top, colVisible ? colRect.Right + GridLineWidth() : client.Right,
                         rowVisible ? rowRect.Bottom + GridLineWidth() : client.Bottom});

  fw::TBitmap* bitmap = back->Bitmap();
  if (bitmap->Empty()) {
    if (back->IsGradient()) {
      // The gradient spans the whole client area, not just the free part, so its colours are on
      // the same scale as the slices that DrawCellBackGroundGradient paints in the cells.
      ui::dropdown::DrawStepGradient(canvas, back->Color(), back->ColorTo(), back->Display() == bdGradientHorz, client,
                                     kBackGroundSteps);
    }
  } else if (back->Display() != bdTile) {
    // A bitmap takes precedence over a gradient: with a gradient display it is placed by Left and
    // Top as for bdFixed.
    DrawBackGroundFixed(client);
  } else if (back->Cells() != bcFixed) {
    // With bcFixed nothing is tiled here. With bcNormal the tiles start at the first normal cell,
    // or at the client's corner when that cell has no visible rectangle.
    fw::TPoint start{client.Left, client.Top};
    if (back->Cells() == bcNormal) {
      const fw::TRect first = CellRect(FixedCols(), TBaseGrid::FixedRows());
      if (!first.IsEmpty()) start = fw::TPoint{first.Left, first.Top};
    }
    DrawBackGroundTiled(fw::TRect{start.X + CellMargin().X, start.Y + CellMargin().Y, client.Right, client.Bottom});
  }
}

void TVxStringGrid::DrawBackGroundFixed(const fw::TRect& rect) {
  fw::TCanvas* canvas = Canvas();
  ClipScope clip(canvas->Handle(), rect);
  // The picture is placed in client coordinates, independent of rect, which just clips it.
  canvas->Draw(BackGround()->Left(), BackGround()->Top(), BackGround()->Bitmap());
}

void TVxStringGrid::DrawBackGroundTiled(const fw::TRect& rect) {
  TileBitmap(Canvas(), BackGround()->Bitmap(), rect, 0, 0);
}

// Copies the part of the picture that lies over the cell, so neighbouring cells show one
// continuous picture. With the picture from 100 to 150 and a cell from 120 to 200, the overlap is
// 120 to 150 and comes from 20 to 50 of the bitmap.
void TGridPainter::DrawCellBackGroundFixed(fw::TCanvas* canvas, const fw::TRect& rect) {
  TBackGround* back = q.BackGround();
  fw::TBitmap* bitmap = back->Bitmap();
  const fw::TRect picture{back->Left(), back->Top(), back->Left() + bitmap->Width(), back->Top() + bitmap->Height()};
  const fw::TRect overlap{std::max(rect.Left, picture.Left), std::max(rect.Top, picture.Top),
                          std::min(rect.Right, picture.Right), std::min(rect.Bottom, picture.Bottom)};
  if (overlap.IsEmpty()) return;
  const int oldMode = SetBkMode(canvas->Handle(), TRANSPARENT);
  canvas->CopyRect(overlap, bitmap->Canvas(),
                   fw::TRect{overlap.Left - back->Left(), overlap.Top - back->Top(), overlap.Right - back->Left(),
                             overlap.Bottom - back->Top()});
  SetBkMode(canvas->Handle(), oldMode);
}

void TGridPainter::DrawCellBackGroundTiled(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& rect) {
  fw::TBitmap* bitmap = q.BackGround()->Bitmap();
  // The sizes are divisors of the phase below, so they must not be zero.
  if (bitmap->Width() <= 0 || bitmap->Height() <= 0) return;
  // The phase depends only on the columns and rows before the cell, so tiles meet across cells and stay
  // in place while scrolling.
  const bool normalOnly = q.BackGround()->Cells() == bcNormal;
  // In 64 bits: many wide columns (tall rows) add up past an int.
  long long phaseX = 0;
  // With bcNormal the fixed columns don't count, so the first normal column starts at phase 0.
  // With 150 pixels of columns before the cell and a bitmap 64 wide, the phase is 150 % 64 = 22.
  for (int c = normalOnly ? q.FixedCols() : 0; c < col.Index(); ++c) phaseX += q.ColWidths(c);
  long long phaseY = 0;
  for (int r = normalOnly ? q.TBaseGrid::FixedRows() : 0; r < row.Index(); ++r) phaseY += q.RowHeights(r);
  TileBitmap(canvas, bitmap, fw::TRect{rect.Left - 1, rect.Top - 1, rect.Right, rect.Bottom},
             static_cast<int>(phaseX % bitmap->Width()), static_cast<int>(phaseY % bitmap->Height()));
}

void TGridPainter::DrawCellBackGroundGradient(fw::TCanvas* canvas, const fw::TRect& rect) {
  TBackGround* back = q.BackGround();
  const bool horizontal = back->Display() == bdGradientHorz;
  const int extent = horizontal ? q.ClientWidth() : q.ClientHeight();
  // The cell shows its slice of one gradient across the client area: in a client 400 wide, a cell
  // from 100 to 200 runs between the colours at those two positions.
  const fw::TColor from =
      ColorAtPosition(back->Color(), back->ColorTo(), 0, extent, horizontal ? rect.Left : rect.Top);
  const fw::TColor to =
      ColorAtPosition(back->Color(), back->ColorTo(), 0, extent, horizontal ? rect.Right : rect.Bottom);
  // The end colour fills the cell before the bands go over it. The brush is not put back here, so
  // a caller that needs its old colour must set it again.
  canvas->Brush()->SetColor(to);
  canvas->FillRect(rect);
  ui::dropdown::DrawStepGradient(canvas, from, to, horizontal, rect, kBackGroundSteps);
}

}  // namespace ui
