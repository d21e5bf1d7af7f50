// Tab and Shift+Tab over the grid's tab-stop cells: wrapping rows, appending a row at the end, handing
// Tab on to the parent, and starting an edit on the cell reached.
#include <windows.h>

#include <algorithm>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_press_point.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/shown_cells.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

bool TGridInput::IsTabStop(TDisplCol col, TDisplRow row) {
  if (q.Options().Contains(fw::goEditing)) return q.CanEditCell(q.RealOf(col).Index(), row.Index());
  return !q.IsFixed(col.Index(), row.Index());
}

TDisplCol TGridInput::FirstTabStopCol(TDisplRow row) {
  if (row.Index() < 0 || row.Index() >= q.RowCount()) return TDisplCol{-1};
  for (int col = 0; col < q.ColCount(); ++col) {
    if (IsTabStop(TDisplCol{col}, row)) return TDisplCol{col};
  }
  return TDisplCol{-1};
}

TDisplCol TGridInput::LastTabStopCol(TDisplRow row) {
  if (row.Index() < 0 || row.Index() >= q.RowCount()) return TDisplCol{-1};
  for (int col = q.ColCount() - 1; col >= 0; --col) {
    if (IsTabStop(TDisplCol{col}, row)) return TDisplCol{col};
  }
  return TDisplCol{-1};
}

void TGridInput::PostTabToParent() {
  if (!q.HandleAllocated()) return;
  HWND parent = ::GetParent(q.Handle());
  if (parent != nullptr) PostMessageA(parent, WM_KEYDOWN, VK_TAB, 0);
}

bool TGridInput::TabMoveTo(TDisplCol col, TDisplRow row) {
  bool allow = true;
  const int oldReal = q.Model().ReportedCol(q.Col());
  const int newReal = q.Model().ReportedCol(col.Index());
  FireEvent(StateBefore(), q.OnRowChanging, &q, q.Row(), row.Index(), allow);
  FireEvent(StateBefore(), q.OnCellChanging, &q, q.Row(), oldReal, row.Index(), newReal, allow);
  FireEvent(StateBefore(), q.OnColChanging, &q, oldReal, newReal, allow);
  if (!allow) return false;
  // The events were asked: the selection does not ask them again for the two steps of the move.
  const FlagScope asked = q.EditPart().ChangingAskedRun();
  q.SetCol(col.Index());
  q.SetRow(row.Index());
  return true;
}

void TGridInput::TabAdvanceBackward() {
  const int firstCol = q.FirstAdvanceCol();
  const int lastCol = q.ColCount() - q.VisibleFixedRightCols() - 1;
  const int lastRow = q.RowCount() - q.FixedFooters() - 1;
  const TDisplRow rowAbove{q.Row() > q.FixedRows() ? q.Row() - 1 : lastRow};
  const TDisplRow current{q.Row()};
  if (q.Navigation()->TabAdvanceDirection() == adTopBottom) {
    if (q.Row() > q.FixedRows()) {
      q.SetRow(q.Row() - 1);
    } else {
      q.SetRow(lastRow);
      q.SetCol(q.Col() > firstCol ? q.Col() - 1 : lastCol);
    }
    return;
  }
  if (q.Col() > firstCol) {
    int col = q.Col() - 1;
    while (col >= firstCol &&
           !(IsTabStop(TDisplCol{col}, current) && q.IsShownBaseCell(TDisplCol{col}, current))) {
      --col;
    }
    if (col >= firstCol) {
      q.SetCol(col);
      return;
    }
    int last = LastTabStopCol(rowAbove).Index();
    if (last < 0) last = firstCol;
    q.SetSelection(fw::TGridRect{last, rowAbove.Index(), last, rowAbove.Index()});
    q.MoveToBaseCell();
    return;
  }
  int col = lastCol;
  while (col > q.FixedCols() && !IsTabStop(TDisplCol{col}, rowAbove)) --col;
  q.SetCol(col);
  q.SetRow(rowAbove.Index());
  // A wrap onto a cell of an area ending the row above goes to the place the area shows, where its editor opens.
  q.MoveToBaseCell();
}

bool TGridInput::TabAdvanceStep(bool backward) {
  if (backward) {
    TabAdvanceBackward();
    return false;
  }
  const int firstCol = q.FirstAdvanceCol();
  const int endCol = q.ColCount() - q.VisibleFixedRightCols();
  const int lastRow = q.RowCount() - q.FixedFooters() - 1;
  const fw::TPoint span = q.CellSpan(q.GetRealCol(), q.Row());
  if (q.Navigation()->TabAdvanceDirection() == adTopBottom) {
    if (q.Row() + span.Y + 1 < q.RowCount() - q.FixedFooters()) {
      q.SetRow(q.Row() + span.Y + 1);
      return false;
    }
    q.GotoFirstRow();
    if (q.Col() < endCol - 1) {
      q.SetCol(q.Col() + 1);
    } else {
      q.SetCol(firstCol);
      if (q.Navigation()->TabToNextAtEnd()) PostTabToParent();
    }
    return false;
  }
  const int pastArea = q.ShownColumnPastArea(q.CurrentDisplCol(), TDisplRow{q.Row()}).Index();
  if (pastArea < endCol) {
    FlagScope simulated(simulatedClick_);
    int col = pastArea;
    while (col < endCol && !IsTabStop(TDisplCol{col}, TDisplRow{q.Row()})) ++col;
    if (col < endCol) {
      q.SetCol(col);
    } else if (q.Row() < lastRow) {
      const TDisplRow below{q.Row() + 1};
      const TDisplCol next = FirstTabStopCol(below);
      TabMoveTo(next.Index() >= 0 ? next : TDisplCol{q.FixedCols()}, below);
    } else {
      // Past the last tab stop of the grid: back to the first one.
      const int first = FirstTabStopCol(TDisplRow{q.FixedRows()}).Index();
      if (first >= 0) q.SetSelection(fw::TGridRect{first, q.FixedRows(), first, q.FixedRows()});
      if (q.Navigation()->TabToNextAtEnd()) PostTabToParent();
    }
    simulated.Close();
    return !q.IsShownBaseCell(q.CurrentDisplCol(), TDisplRow{q.Row()});
  }
  // Past the grid's last tab stop: a row appended (AdvanceInsert) or back to the first row.
  const auto pastTheEnd = [&] {
    bool added = false;
    if (!q.Navigation()->TabToNextAtEnd() && q.Navigation()->AdvanceInsert()) {
      bool canAdd = true;
      q.CanAddRow(canAdd);
      if (canAdd) {
        if (q.FloatingFooter()->Visible()) {
          q.InsertRows(q.RowCount() - 1, 1);
          q.SetRow(q.RowCount() - 2);
        } else {
          q.AddRow();
          q.SetRow(FirstFooterRow(q) - 1);
        }
        FireEvent(Completed(), q.OnAutoAddRow, &q, q.RowCount() - q.FixedFooters() - 1);
        added = true;
      }
    }
    if (!added) q.GotoFirstRow();
    q.SetCol(q.FixedCols());
    if (q.Navigation()->TabToNextAtEnd()) PostTabToParent();
    return false;
  };
  // The walk ends on the last row it walks into from the row above and wraps onto backward: a preview footer
  // leaves the grid's last row a normal row, only a footer that shows that row itself takes it away.
  const int lastWalked = FooterRowShown(q) ? std::min(lastRow, q.RowCount() - 2) : lastRow;
  if (q.Row() >= lastWalked) return pastTheEnd();
  const auto firstBaseTabStop = [&](int row) {
    for (int col = firstCol; col < q.ColCount(); ++col) {
      if (q.IsShownBaseCell(TDisplCol{col}, TDisplRow{row}) && IsTabStop(TDisplCol{col}, TDisplRow{row})) return col;
    }
    return -1;
  };
  for (int row = q.Row() + 1; row <= lastWalked; ++row) {
    const int col = firstBaseTabStop(row);
    if (col < 0) continue;
    const FlagScope simulated(simulatedClick_);
    q.SetCol(col);
    q.SetRow(row);
    return false;
  }
  // No tab stop below (the rows left are an area's covered cells or read-only): the end of the walk.
  return pastTheEnd();
}

// Walks in one bounded loop: a step that lands on a covered or read-only cell takes another step, and the
// walk ends once the steps stop moving or after one pass over every cell.
void TVxStringGrid::TabAdvance(bool backward) {
  if (OnKeyDown) {
    WORD key = VK_TAB;
    fw::TShiftState shift;
    if (backward) shift.Include(fw::ssShift);
    FireEvent(Completed(), OnKeyDown, this, key, shift);
    if (key != VK_TAB) return;
  }
  const TDisplCell start = CurrentDisplCell();
  if (start == input_->TabAdvanceCell()) return;
  // With no normal row left the selection is parked outside the grid, or on the header row the grid keeps:
  // there is no cell to go on to.
  if (!IsShownCell(*this, start)) return;
  if (FixedRowAlways() && RowCount() == 1) return;
  // Rows hidden by a filter and a contraction may leave the fixed rows alone in the grid: no row to go to.
  if (FixedRows() >= RowCount() - FixedFooters()) return;
  input_->SetTabAdvanceCell(start);
  try {
    const long long maxSteps = static_cast<long long>(ColCount()) * RowCount() + 1;
    for (long long step = 0; step < maxSteps; ++step) {
      const fw::TGridCoord before{Col(), Row()};
      bool again = input_->TabAdvanceStep(backward);
      if (!again && Options().Contains(fw::goEditing) && !CanEditCell(RealColIndex(Col()), Row())) again = true;
      if (!again || fw::TGridCoord{Col(), Row()} == before) break;
    }
    if (Navigation()->AdvanceAutoEdit() && !IsControlCell(GetRealCol(), Row())) ClickCell(Col(), Row());
  } catch (...) {
    input_->SetSimulatedClick(false);
    input_->SetTabAdvanceCell(TDisplCell{});
    throw;
  }
  input_->SetTabAdvanceCell(TDisplCell{});
  if (Navigation()->AlwaysEdit() && CanFocus()) SetFocus();
}

void TVxStringGrid::ClickCell(int col, int row) {
  fw::TPoint at;
  if (!CellPressPoint(CellRectEx(col, row), at)) return;
  const LPARAM point = MAKELPARAM(at.X, at.Y);
  const fw::TMouseEvent mouseDown = OnMouseDown;
  const fw::TMouseEvent mouseUp = OnMouseUp;
  input_->SetSimulatedClick(true);
  OnMouseDown = nullptr;
  OnMouseUp = nullptr;
  const fw::PairedScope restore([&] {
    OnMouseDown = mouseDown;
    OnMouseUp = mouseUp;
    input_->SetSimulatedClick(false);
  });
  fw::TMessage down{WM_LBUTTONDOWN, MK_LBUTTON, point, 0};
  TBaseGrid::Dispatch(down);
  fw::TMessage up{WM_LBUTTONUP, 0, point, 0};
  TBaseGrid::Dispatch(up);
}

}  // namespace ui
