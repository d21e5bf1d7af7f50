// A grid window for the tests of what a click in a cell hits against what the painter drew there: the cell
// under test in each layout (a plain cell, the base of a merged area, a cell right of a hidden column, a grid
// laid out right to left), the rectangles the grid's paint probe reports, the painted pixels and the clicks.
#pragma once

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/rtl/syslocale.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

using fw::testing::MemoryBitmap;

struct DrawnPart {
  std::string what;
  fw::TRect where;
  int state;  // what the painter reports with it: a button face's state
};
inline std::vector<DrawnPart>* drawnLog = nullptr;
inline void RecordDrawn(const char* what, const fw::TRect& where, int state) {
  if (drawnLog != nullptr) drawnLog->push_back({what, where, state});
}

enum class HitLayout { Plain, Merged, BesideHidden, RightToLeft };

inline const char* HitLayoutName(HitLayout layout) {
  switch (layout) {
    case HitLayout::Merged: return "merged";
    case HitLayout::BesideHidden: return "beside a hidden column";
    case HitLayout::RightToLeft: return "right to left";
    default: return "plain";
  }
}

inline constexpr HitLayout kHitLayouts[] = {HitLayout::Plain, HitLayout::Merged, HitLayout::BesideHidden,
                                            HitLayout::RightToLeft};

// The cell under test is real column 3, row 2; a merged layout makes it the base of 2 x 2 cells, the hidden one
// hides real column 1 before it.
inline constexpr int kHitCol = 3;
inline constexpr int kHitRow = 2;
// The cells' colour, which no graphic paints with.
inline constexpr fw::TColor kBackground = 0x40A060;

// The bounds of the pixels inside area that are not the background colour; empty when there are none.
inline fw::TRect PaintedBounds(const MemoryBitmap& bitmap, const fw::TRect& area) {
  fw::TRect bounds{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (bitmap.Pixel(x, y) == kBackground) continue;
      bounds = fw::TRect{std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                         std::max(bounds.Bottom, y + 1)};
    }
  }
  return bounds.Left < bounds.Right ? bounds : fw::TRect{};
}

class CellHitTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    drawnLog = &drawn_;
    TGridPainter::CellPaintProbe = RecordDrawn;
    Form()->SetBounds(0, 0, 760, 420);
  }
  void TearDown() override {
    fw::SysLocale = savedLocale_;
    TGridPainter::CellPaintProbe = nullptr;
    drawnLog = nullptr;
    StdControlTest::TearDown();
  }

  HookGrid* MakeGrid(HitLayout layout) {
    auto* grid = Make<HookGrid>(fw::TRect{0, 0, 740, 400});
    grid->SetColCount(7);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(120);
    grid->SetDefaultRowHeight(44);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->ControlLook()->SetControlStyle(TControlStyle::csClassic);
    grid->MouseActions()->SetPreciseCheckBoxCheck(true);
    // One colour under every graphic, whichever cell the clicks made current.
    grid->SetColor(kBackground);
    grid->ShowSelection = false;
    grid->HideFocusRect = true;
    if (layout == HitLayout::RightToLeft) {
      fw::SysLocale.MiddleEast = true;
      grid->SetBiDiMode(fw::bdRightToLeft);
    }
    Form()->Show();
    grid->HandleNeeded();
    if (layout == HitLayout::Merged) grid->MergeCells(kHitCol, kHitRow, 2, 2);
    if (layout == HitLayout::BesideHidden) grid->HideColumn(1);
    return grid;
  }

  // The cell under test as shown, the whole area when merged, without its grid lines at the right and bottom.
  static fw::TRect GraphicCell(TVxStringGrid* grid) {
    const fw::TRect cell = grid->CellRectEx(grid->RealToDisplCol(kHitCol), kHitRow);
    const int line = grid->GridLineWidth();
    return fw::TRect{cell.Left, cell.Top, cell.Right - line, cell.Bottom - line};
  }

  // Paints the grid; what it drew, in the order drawn.
  std::vector<DrawnPart> PaintedParts(TVxStringGrid* grid) {
    drawn_.clear();
    painted_ = std::make_unique<MemoryBitmap>(grid->Width(), grid->Height());
    grid->PaintTo(painted_->DC(), 0, 0);
    return drawn_;
  }

  // The rectangles drawn under a name, in the order drawn.
  std::vector<fw::TRect> Paint(TVxStringGrid* grid, const std::string& what) {
    PaintedParts(grid);
    std::vector<fw::TRect> found;
    for (const DrawnPart& d : drawn_) {
      if (d.what == what) found.push_back(d.where);
    }
    return found;
  }

  static void Click(TVxStringGrid* grid, fw::TPoint at) {
    const LPARAM point = MAKELPARAM(at.X, at.Y);
    SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, point);
    grid->HideCellEditor();
  }

  std::vector<DrawnPart> drawn_;
  std::unique_ptr<MemoryBitmap> painted_;
  const fw::TSysLocale savedLocale_ = fw::SysLocale;
};

}  // namespace ui::testing
