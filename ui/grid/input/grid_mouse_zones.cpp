// The press zones of the fixed cells that the mouse move found (select all, a row, a column) and a press
// on a check box or radio button.
#include <algorithm>

#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

// Tries the select-all corner, then a row header, then a column header, and returns true for the
// first that takes the press. Each needs both the cell's position and the matching hoverZone_ (3,
// 2 or 1), so a press in the right cell but another zone falls through to false. The old cell and
// selection are read before a branch hides the selection, because the Shift ranges and the header
// repaint need them.
bool TGridInput::PressZone(TDisplCol col, TDisplRow row, fw::TShiftState shift) {
  const int c = col.Index();
  const int r = row.Index();
  TMouseActions* actions = q.MouseActions();
  const bool rangeSelect = q.Options().Contains(fw::goRangeSelect);
  const int fixedRows = q.TBaseGrid::FixedRows();
  const int oldCol = q.Col();
  const int oldRow = q.Row();
  const fw::TGridRect sel = q.Selection();
  const auto finish = [&](fw::TGridRect range) {
    q.Model().ShowSelectionAt(range);
    q.DoExit();
  };

  if (c < q.FixedCols() && r < fixedRows && actions->AllSelect() && rangeSelect && hoverZone_ == 3) {
    if (q.CanFocus()) q.SetFocus();
    q.FindNotify(0, -1);
    q.FindNotify(1, q.RowCount() - 1);
    q.FindNotify(4, -1);
    q.HideSelection();
    fw::TGridRect range{q.FixedCols(), fixedRows, q.ColCount() - 1, q.RowCount() - 1};
    q.SelectAllHook(range);
    finish(range);
    if (q.ActiveCellShow) q.RepaintActiveCellHeaders(oldCol, oldRow, q.Col(), q.Row());
    return true;
  }

  // Unlike the other two zones, this one does not require goRangeSelect, and it takes the focus
  // only while a cell is being edited.
  if (c < q.FixedCols() && r >= fixedRows && actions->RowSelect() && hoverZone_ == 2) {
    if (q.Editing() && q.CanFocus()) q.SetFocus();
    q.HideSelection();
    if (actions->DisjunctCellSelect()) q.Model().SelectedCells()->Clear();
    // With Shift the range runs from the pressed row to the row that was current: row 3 pressed
    // while row 7 is current gives 3 to 7.
    finish(fw::TGridRect{q.FixedCols(), r, q.ColCount() - 1, shift.Contains(fw::ssShift) ? oldRow : r});
    selectAnchorRow_ = row;
    if (q.ActiveCellShow) q.RepaintActiveCellHeaders(oldCol, oldRow, q.Col(), q.Row());
    if (q.RowIndicator() != nullptr && !q.RowIndicator()->Empty()) q.RepaintCol(0);
    return true;
  }

  if (c >= q.FixedCols() && r < fixedRows && actions->ColSelect() && rangeSelect && hoverZone_ == 1) {
    if (q.CanFocus()) q.SetFocus();
    q.HideSelection();
    if (actions->DisjunctCellSelect()) q.Model().SelectedCells()->Clear();
    int first = c;
    int last = c;
    // Shift extends the old selection from its far edge. With columns 3 to 5 selected, pressing 2
    // gives 2 to 5, pressing 8 gives 3 to 8, and pressing 4 shrinks it to 3 to 4.
    if (shift.Contains(fw::ssShift)) {
      if (c < sel.Left) {
        last = sel.Right;
      } else {
        first = sel.Left;
      }
    }
    finish(fw::TGridRect{first, fixedRows, last, q.RowCount() - 1});
    selectAnchorCol_ = col;
    if (q.ActiveCellShow) q.RepaintActiveCellHeaders(oldCol, oldRow, q.Col(), q.Row());
    return true;
  }
  return false;
}

// Every false return comes before anything is changed, so the caller can go on with the press;
// once the point is inside the box the press is used up and the result is true.
bool TGridInput::PressCheckOrRadio(TDisplCol col, TDisplRow row, int X, int Y, bool canEdit) {
  TMouseActions* actions = q.MouseActions();
  const int c = col.Index();
  const int r = row.Index();
  const int rc = q.RealOf(col).Index();
  // The row check boxes stand in real column 0, wherever it shows.
  const bool hotmailColumn = rc == 0 && actions->HotmailRowSelect();
  if (!(canEdit || q.ControlLook()->CheckAlwaysActive() || hotmailColumn)) return false;
  const bool radioButton = q.IsRadioButton(rc, r);
  if (!q.HasCheckBox(rc, r) && !radioButton) return false;
  if (!q.IsInCheckBox(rc, r, X, Y)) return false;

  q.HideCellEditor();
  if (q.CanFocus()) q.SetFocus();
  // Row selection and check state are kept by real row, while painting and moving use the shown
  // row r; the two can differ.
  const int realRow = q.RealOf(row).Index();
  if (radioButton) {
    q.ToggleRadioButton(rc, r, true);
    FireEvent(Completed(), q.OnRadioButtonClick, &q, rc, r);
  } else {
    q.ToggleCheckBox(rc, r, true);
  }
  if (q.ShowModified()->Enabled()) {
    q.SetRowModified(r, true);
    q.RepaintCell(0, r);
  }
  if (hotmailColumn) {
    q.SetSelection(fw::TGridRect{q.FixedCols(), r, q.ColCount() - 1, r});
    q.SetRowSelect(realRow, !q.GetRowSelect(realRow));
    if (realRow != r) q.RepaintCell(0, r);
    if (q.Row() == r && !q.GetRowSelect(realRow)) q.HideSelection();
  }
  // Read after the toggle, so the click event and the check-all loop below get the new state.
  bool state = false;
  q.GetCheckBoxState(rc, realRow, state);
  if (!q.Navigation()->AlwaysEdit() && !q.IsFixed(c, r)) q.MoveColRow(c, r, true, false);
  // Reported by the real column, as the keys' and the check-box editor's toggles are.
  q.CheckBoxClick(rc, r, state);
  if (q.HideFocusRect) q.RepaintCell(c, r);
  // A header check box passes its new state to every row below the fixed ones, as row selection
  // under HotmailRowSelect, otherwise as check boxes in the same real column.
  if (r < q.TBaseGrid::FixedRows() && !radioButton && actions->CheckAllCheck()) {
    for (int row = q.TBaseGrid::FixedRows(); row < q.RowCount(); ++row) {
      if (actions->HotmailRowSelect()) {
        q.SetRowSelect(q.RealRowIndex(row), state);
      } else {
        q.SetCheckBoxState(rc, q.RealRowIndex(row), state);
      }
    }
    q.Invalidate();
  }
  FireEvent(Completed(), q.OnMouseDown, &q, fw::mbLeft, fw::KeyboardShiftState(), X, Y);
  q.Click();
  return true;
}

}  // namespace ui
