// Tab and Shift+Tab over the grid's tab-stop cells: wrapping rows, appending a row at the end, handing
// Tab on to the parent, and starting an edit on the cell reached.
#include <windows.h>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::IsTabStop(int col, int row) {
  if (Options().Contains(fw::goEditing)) return CanEditCell(RealColIndex(col), row);
  return !IsFixed(col, row);
}

int TVxStringGrid::FirstTabStopCol(int row) {
  if (row < 0 || row >= RowCount()) return -1;
  for (int col = 0; col < ColCount(); ++col) {
    if (IsTabStop(col, row)) return col;
  }
  return -1;
}

int TVxStringGrid::LastTabStopCol(int row) {
  if (row < 0 || row >= RowCount()) return -1;
  for (int col = ColCount() - 1; col >= 0; --col) {
    if (IsTabStop(col, row)) return col;
  }
  return -1;
}

void TVxStringGrid::PostTabToParent() {
  if (!HandleAllocated()) return;
  HWND parent = ::GetParent(Handle());
  if (parent != nullptr) PostMessageA(parent, WM_KEYDOWN, VK_TAB, 0);
}

bool TVxStringGrid::TabMoveTo(int col, int row) {
  bool allow = true;
  if (OnRowChanging) OnRowChanging(this, Row(), row, allow);
  if (OnCellChanging) OnCellChanging(this, Row(), Col(), row, col, allow);
  if (OnColChanging) OnColChanging(this, Col(), col, allow);
  if (!allow) return false;
  // The events were asked: the selection does not ask them again for the two steps of the move.
  const bool asked = edit_->changingAsked_;
  edit_->changingAsked_ = true;
  try {
    SetCol(col);
    SetRow(row);
  } catch (...) {
    edit_->changingAsked_ = asked;
    throw;
  }
  edit_->changingAsked_ = asked;
  return true;
}

void TVxStringGrid::TabAdvanceBackward() {
  const int firstCol = FirstAdvanceCol();
  const int lastCol = ColCount() - VisibleFixedRightCols() - 1;
  const int lastRow = RowCount() - FixedFooters() - 1;
  const int rowAbove = Row() > FixedRows() ? Row() - 1 : lastRow;
  if (Navigation()->TabAdvanceDirection() == adTopBottom) {
    if (Row() > FixedRows()) {
      SetRow(Row() - 1);
    } else {
      SetRow(lastRow);
      SetCol(Col() > firstCol ? Col() - 1 : lastCol);
    }
    return;
  }
  if (Col() > firstCol) {
    int col = Col() - 1;
    while (col >= firstCol && !(IsTabStop(col, Row()) && IsBaseCell(RealOf(TDisplCol{col}).Index(), Row()))) --col;
    if (col >= firstCol) {
      SetCol(col);
      return;
    }
    int last = LastTabStopCol(rowAbove);
    if (last < 0) last = firstCol;
    SetSelection(fw::TGridRect{last, rowAbove, last, rowAbove});
    if (!IsBaseCell(GetRealCol(), Row())) MoveToBaseCell();
    return;
  }
  int col = lastCol;
  while (col > FixedCols() && !IsTabStop(col, rowAbove)) --col;
  SetCol(col);
  SetRow(rowAbove);
}

bool TVxStringGrid::TabAdvanceStep(bool backward) {
  if (backward) {
    TabAdvanceBackward();
    return false;
  }
  const int firstCol = FirstAdvanceCol();
  const int endCol = ColCount() - VisibleFixedRightCols();
  const int lastRow = RowCount() - FixedFooters() - 1;
  const fw::TPoint span = CellSpan(GetRealCol(), Row());
  if (Navigation()->TabAdvanceDirection() == adTopBottom) {
    if (Row() + span.Y + 1 < RowCount() - FixedFooters()) {
      SetRow(Row() + span.Y + 1);
      return false;
    }
    GotoFirstRow();
    if (Col() < endCol - 1) {
      SetCol(Col() + 1);
    } else {
      SetCol(firstCol);
      if (Navigation()->TabToNextAtEnd()) PostTabToParent();
    }
    return false;
  }
  const int pastArea = ShownColumnPastArea(CurrentDisplCol(), Row()).Index();
  if (pastArea < endCol) {
    FlagScope simulated(simulatedClick_);
    int col = pastArea;
    while (col < endCol && !IsTabStop(col, Row())) ++col;
    if (col < endCol) {
      SetCol(col);
    } else if (Row() < lastRow) {
      const int next = FirstTabStopCol(Row() + 1);
      TabMoveTo(next >= 0 ? next : FixedCols(), Row() + 1);
    } else {
      // Past the last tab stop of the grid: back to the first one.
      const int first = FirstTabStopCol(FixedRows());
      if (first >= 0) SetSelection(fw::TGridRect{first, FixedRows(), first, FixedRows()});
      if (Navigation()->TabToNextAtEnd()) PostTabToParent();
    }
    simulated.Close();
    return !IsBaseCell(GetRealCol(), Row());
  }
  if (IsLastRow()) {
    bool added = false;
    if (!Navigation()->TabToNextAtEnd() && Navigation()->AdvanceInsert()) {
      bool canAdd = true;
      CanAddRow(canAdd);
      if (canAdd) {
        if (FloatingFooter()->Visible()) {
          InsertRows(RowCount() - 1, 1);
          SetRow(RowCount() - 2);
        } else {
          SetRowCount(RowCount() + 1);
          SetRow(RowCount() - 1);
        }
        if (OnAutoAddRow) OnAutoAddRow(this, RowCount() - FixedFooters() - 1);
        added = true;
      }
    }
    if (!added) GotoFirstRow();
    SetCol(FixedCols());
    if (Navigation()->TabToNextAtEnd()) PostTabToParent();
    return false;
  }
  const auto firstBaseTabStop = [&](int row) {
    for (int col = firstCol; col < ColCount(); ++col) {
      if (IsBaseCell(RealOf(TDisplCol{col}).Index(), row) && IsTabStop(col, row)) return col;
    }
    return -1;
  };
  for (int row = Row() + 1; row < RowCount(); ++row) {
    const int col = firstBaseTabStop(row);
    if (col < 0) continue;
    const FlagScope simulated(simulatedClick_);
    SetCol(col);
    SetRow(row);
    return false;
  }
  SetCol(ColCount() - 1);
  SetRow(RowCount() - 1);
  return true;
}

// Walks in one bounded loop: a step that lands on a covered or read-only cell takes another step, and the
// walk ends once the steps stop moving or after one pass over every cell.
void TVxStringGrid::TabAdvance(bool backward) {
  if (OnKeyDown) {
    WORD key = VK_TAB;
    fw::TShiftState shift;
    if (backward) shift.Include(fw::ssShift);
    OnKeyDown(this, key, shift);
    if (key != VK_TAB) return;
  }
  const fw::TGridCoord start{Col(), Row()};
  if (start == tabAdvanceCell_) return;
  // With no normal row left the selection is parked outside the grid, or on the header row the grid keeps:
  // there is no cell to go on to.
  if (start.X < 0 || start.X >= ColCount() || start.Y < 0 || start.Y >= RowCount()) return;
  if (FixedRowAlways() && RowCount() == 1) return;
  // Rows hidden by a filter and a contraction may leave the fixed rows alone in the grid: no row to go to.
  if (FixedRows() >= RowCount() - FixedFooters()) return;
  tabAdvanceCell_ = start;
  try {
    const long long maxSteps = static_cast<long long>(ColCount()) * RowCount() + 1;
    for (long long step = 0; step < maxSteps; ++step) {
      const fw::TGridCoord before{Col(), Row()};
      bool again = TabAdvanceStep(backward);
      if (!again && Options().Contains(fw::goEditing) && !CanEditCell(RealColIndex(Col()), Row())) again = true;
      if (!again || fw::TGridCoord{Col(), Row()} == before) break;
    }
    if (Navigation()->AdvanceAutoEdit() && !IsControlCell(GetRealCol(), Row())) ClickCell(Col(), Row());
  } catch (...) {
    simulatedClick_ = false;
    tabAdvanceCell_ = fw::TGridCoord{-1, -1};
    throw;
  }
  tabAdvanceCell_ = fw::TGridCoord{-1, -1};
  if (Navigation()->AlwaysEdit() && CanFocus()) SetFocus();
}

void TVxStringGrid::ClickCell(int col, int row) {
  const fw::TRect rect = CellRectEx(col, row);
  const LPARAM point = MAKELPARAM(rect.Left + 2, rect.Top + 2);
  const fw::TMouseEvent mouseDown = OnMouseDown;
  const fw::TMouseEvent mouseUp = OnMouseUp;
  simulatedClick_ = true;
  OnMouseDown = nullptr;
  OnMouseUp = nullptr;
  const fw::PairedScope restore([&] {
    OnMouseDown = mouseDown;
    OnMouseUp = mouseUp;
    simulatedClick_ = false;
  });
  fw::TMessage down{WM_LBUTTONDOWN, MK_LBUTTON, point, 0};
  TBaseGrid::Dispatch(down);
  fw::TMessage up{WM_LBUTTONUP, 0, point, 0};
  TBaseGrid::Dispatch(up);
}

}  // namespace ui
