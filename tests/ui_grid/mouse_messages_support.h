// Mouse messages for the grid tests: moves, presses and releases at points inside cells, and the cells a
// step left waiting for a repaint (the window's update region).
#pragma once

#include <windows.h>

#include <set>
#include <utility>

#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

// The grid with its mouse state open to the tests.
using MouseGrid = HookGrid;

inline void AddOption(TVxStringGrid* grid, fw::TGridOption option) {
  fw::TGridOptions options = grid->Options();
  options.Include(option);
  grid->SetOptions(options);
}

inline LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

inline void Move(TVxStringGrid* grid, int x, int y, WPARAM keys = 0) {
  SendMessageA(grid->Handle(), WM_MOUSEMOVE, keys, At(x, y));
}
inline void Press(TVxStringGrid* grid, int x, int y, WPARAM keys = 0) {
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, keys | MK_LBUTTON, At(x, y));
}
inline void Release(TVxStringGrid* grid, int x, int y, WPARAM keys = 0) {
  SendMessageA(grid->Handle(), WM_LBUTTONUP, keys, At(x, y));
}
// A drag with the left button from one point to another, through a point half-way.
inline void DragBetween(TVxStringGrid* grid, fw::TPoint from, fw::TPoint to) {
  Move(grid, from.X, from.Y);
  Press(grid, from.X, from.Y);
  Move(grid, (from.X + to.X) / 2, to.Y, MK_LBUTTON);
  Move(grid, to.X, to.Y, MK_LBUTTON);
  Release(grid, to.X, to.Y);
}
inline void Click(TVxStringGrid* grid, int x, int y, WPARAM keys = 0) {
  Press(grid, x, y, keys);
  Release(grid, x, y, keys);
}

// The middle of a cell.
inline fw::TPoint Mid(TVxStringGrid* grid, int col, int row) {
  const fw::TRect r = grid->CellRect(col, row);
  return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Cells in view whose inside lies in the update region.
inline std::set<std::pair<int, int>> DirtyCells(TVxStringGrid* grid) {
  std::set<std::pair<int, int>> cells;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetUpdateRgn(grid->Handle(), region, FALSE) != NULLREGION) {
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) {
        const fw::TRect r = grid->CellRect(col, row);
        if (r.Width() <= 2 || r.Height() <= 2) continue;
        const RECT inside{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        if (RectInRegion(region, &inside)) cells.insert({col, row});
      }
    }
  }
  DeleteObject(region);
  return cells;
}

}  // namespace ui::testing
