// TBaseGrid: selection, keys and the wheel treat a merged area as one cell. Before the framework's step an
// arrow key puts the current cell on the area's edge in the key's direction, so that the step leaves the
// area; after every key that moved the current cell, and every wheel step, the current cell moves to the base
// cell of the area it reached.
#include <windows.h>

#include <algorithm>

#include "ui/grid/core/base_grid.h"

namespace ui {

bool TBaseGrid::SelectCell(int ACol, int ARow) {
  // The framework's question fires OnSelectCell: the column it names is the real one.
  const int reported = RealColOf(TDisplCol{ACol}).Index();
  if (UseRightToLeftAlignment()) {
    const bool allowed = TObjStringGrid::SelectCell(reported, ARow);
    Invalidate();
    return allowed;
  }
  InvalidateCellArea(Col(), Row());
  const bool allowed = TObjStringGrid::SelectCell(reported, ARow);
  InvalidateCellArea(ACol, ARow);
  return allowed;
}

void TBaseGrid::TopLeftChanged() {
  TObjStringGrid::TopLeftChanged();
  // Merged areas in the fixed cells reach into the scrolled part: repaint them whole.
  const int lastRow = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
  for (int col = 0; col < FixedCols(); ++col) {
    for (int row = TopRow(); row <= lastRow; ++row) {
      if (IsMergedCell(RealColOf(TDisplCol{col}).Index(), row)) InvalidateCellArea(col, row);
    }
  }
  const int lastCol = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
  for (int row = 0; row < FixedRows(); ++row) {
    for (int col = LeftCol(); col <= lastCol; ++col) {
      if (IsMergedCell(RealColOf(TDisplCol{col}).Index(), row)) InvalidateCellArea(col, row);
    }
  }
}

void TBaseGrid::PlaceCurrent(TDisplCol col, TDisplRow row) {
  if (col.Index() != Col() || row.Index() != Row()) MoveColRow(col.Index(), row.Index(), true, false);
}

void TBaseGrid::MoveToBaseCell() {
  if (PropsAt(RealColOf(TDisplCol{Col()}), TDisplRow{Row()}) == nullptr) return;
  const fw::TPoint base = ShownBaseCellOf(TDisplCol{Col()}, TDisplRow{Row()});
  if (base.X != Col() || base.Y != Row()) MoveColRow(base.X, base.Y, true, true);
}

void TBaseGrid::LeaveAreaForward(bool columns) {
  TRealCell base;
  const TCellProperties* props = BasePropsOf(RealColOf(TDisplCol{Col()}), TDisplRow{Row()}, base);
  if (props == nullptr) return;
  if (columns) {
    // The area's first and last shown columns.
    const int first = DisplColOf(base.Col).Index();
    const int last = DisplColOf(TRealCol{base.Col.Index() + props->CellSpanX + 1}).Index() - 1;
    if (last >= Col() && Col() < ColCount() - 1 && first < ColCount() - 1 && last < ColCount()) {
      PlaceCurrent(TDisplCol{last}, TDisplRow{Row()});
    }
  } else {
    const int last = base.Row.Index() + props->CellSpanY;
    if (last >= Row() && Row() < RowCount() - 1 && base.Row.Index() < RowCount() - 1 && last < RowCount()) {
      PlaceCurrent(TDisplCol{Col()}, TDisplRow{last});
    }
  }
}

void TBaseGrid::LeaveAreaBackward(bool columns) {
  // Only a current cell placed inside an area by other means: the step then starts from the area's edge.
  TRealCell base;
  if (BasePropsOf(RealColOf(TDisplCol{Col()}), TDisplRow{Row()}, base) == nullptr) return;
  const int first = DisplColOf(base.Col).Index();
  if (columns && first < Col()) PlaceCurrent(TDisplCol{std::max(first, FixedCols())}, TDisplRow{Row()});
  if (!columns && base.Row.Index() < Row()) {
    PlaceCurrent(TDisplCol{Col()}, TDisplRow{std::max(base.Row.Index(), FixedRows())});
  }
}

void TBaseGrid::KeyDown(WORD& Key, fw::TShiftState Shift) {
  const int colBefore = Col();
  const int rowBefore = Row();
  switch (Key) {
    case VK_NEXT: {
      // The footer row is never the target of a page: a page that would reach it ends on the row above it.
      const int page = std::max(1, VisibleRowCount());
      if (ReserveLastRow && RowCount() - 2 >= FixedRows() && Row() + page >= RowCount() - 1) {
        PlaceCurrent(TDisplCol{Col()}, TDisplRow{RowCount() - 2});
      }
      break;
    }
    case VK_RIGHT: LeaveAreaForward(true); break;
    case VK_DOWN: LeaveAreaForward(false); break;
    case VK_LEFT: LeaveAreaBackward(true); break;
    case VK_UP: LeaveAreaBackward(false); break;
    default: break;
  }
  TObjStringGrid::KeyDown(Key, Shift);
  // Only a key that moved the current cell reached an area: a key that moves nothing (a modifier, a clipboard
  // key) leaves a current cell that a drag put inside an area, and the selection with it, where they are.
  if (Col() != colBefore || Row() != rowBefore) MoveToBaseCell();
}

bool TBaseGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  LeaveAreaForward(false);  // a step down leaves a merged area as the Down key does
  const bool handled = TObjStringGrid::DoMouseWheelDown(Shift, MousePos);
  if (ReserveLastRow && Row() < RowCount() - 1 && Row() - TopRow() > VisibleRowCount()) SetTopRow(TopRow() + 1);
  MoveToBaseCell();
  return handled;
}

bool TBaseGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  const bool handled = TObjStringGrid::DoMouseWheelUp(Shift, MousePos);
  MoveToBaseCell();
  return handled;
}

}  // namespace ui
