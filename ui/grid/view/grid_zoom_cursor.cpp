// Zooming the grid's sizes, the IntelliPan anchor icon, the grid cursor and scaling.
#include <windows.h>

#include <memory>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

// Zoom keeps a level in the painter and adds each step, in pixels, to the shown columns and rows.
// The IntelliPan pair draws the anchor icon and invalidates its square, both from the anchor point
// in the painter's mouse state. SetCursor and ChangeScale run the base grid's version first, then
// carry the change to the painter and to two more fonts.
constexpr int kZoomLimit = 10;
// The anchor icons are 32 x 32 pixels.
constexpr int kIntelliPanIconSize = 32;

}  // namespace

// A step past the limit is dropped whole, not cut short: at level 9 a step of 2 changes nothing.
void TVxStringGrid::Zoom(int step) {
  const int level = painter_->ZoomLevel() + step;
  if (level < -kZoomLimit || level > kZoomLimit) return;
  {
    const FlagScope zooming = painter_->ZoomRun();
    painter_->SetZoomLevel(level);
    for (int col = 0; col < ColCount(); ++col) {
      const int width = ColWidths(col);
      // Hidden columns stay at 0, and a column that would shrink to 0 or less keeps its width:
      // width 3 with step -5 stays 3.
      if (width > 0 && width + step > 0) SetColWidths(col, width + step);
    }
    for (int row = 0; row < RowCount(); ++row) {
      const int height = RowHeights(row);
      if (height > 0 && height + step > 0) SetRowHeights(row, height + step);
    }
  }
  if (ScrollProportional) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
  }
}

void TVxStringGrid::DrawIntelliPanIcon() {
  const char* name = nullptr;
  switch (IntelliPan) {
    case ipVertical: name = "INTLI3"; break;
    case ipHorizontal: name = "INTLI2"; break;
    case ipBoth: name = "INTLI1"; break;
    case ipNone: return;
  }
  fw::TBitmap icon;
  // The null module handle means the program's executable, so the icons must be linked there.
  icon.LoadFromResourceName(::GetModuleHandleA(nullptr), name);
  fw::TBitmap onWhite;
  onWhite.SetSize(icon.Width(), icon.Height());
  onWhite.Canvas()->Brush()->SetColor(fw::clWhite);
  onWhite.Canvas()->FillRect(fw::TRect{0, 0, icon.Width(), icon.Height()});
  DrawTransparentBitmap(onWhite.Canvas(), &icon, fw::clWhite, fw::TRect{0, 0, icon.Width(), icon.Height()});
  const fw::TPoint anchor = painter_->Mouse().IntelliPanAnchor;
  Canvas()->Draw(anchor.X, anchor.Y, &onWhite);
}

void TVxStringGrid::RepaintIntelliPanIcon() {
  if (!HandleAllocated()) return;
  const fw::TPoint anchor = painter_->Mouse().IntelliPanAnchor;
  // Takes the fixed icon size, whereas drawing takes the loaded bitmap's; a larger icon needs a
  // larger constant.
  const RECT square{anchor.X, anchor.Y, anchor.X + kIntelliPanIconSize, anchor.Y + kIntelliPanIconSize};
  ::InvalidateRect(Handle(), &square, FALSE);
}

void TVxStringGrid::SetCursor(fw::TCursor value) {
  TBaseGrid::SetCursor(value);
  painter_->SetGridCursor(value);
}

void TVxStringGrid::ChangeScale(int M, int D) {
  TBaseGrid::ChangeScale(M, D);
  // MulDiv returns -1 for a zero divisor, which must not become a font size. Size 8 scaled 120 to
  // 96 becomes 10.
  if (M == D || D == 0) return;
  FixedFont()->SetSize(::MulDiv(FixedFont()->Size(), M, D));
  ActiveCellFont()->SetSize(::MulDiv(ActiveCellFont()->Size(), M, D));
}

}  // namespace ui
