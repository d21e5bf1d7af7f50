// The press zones of the fixed cells that the mouse move found (select all, a row, a column) and a press
// on a check box or radio button.
#include <algorithm>

#include "ui/grid/model/string_grid.h"

namespace ui {

bool TVxStringGrid::PressZone(int c, int r, int, int, fw::TShiftState shift) {
  TMouseActions* actions = MouseActions();
  const bool rangeSelect = Options().Contains(fw::goRangeSelect);
  const int fixedRows = TBaseGrid::FixedRows();
  const int oldCol = Col();
  const int oldRow = Row();
  const fw::TGridRect sel = Selection();
  const auto finish = [&](fw::TGridRect range) {
    SetSelection(range);
    selectionHidden_ = false;
    DoExit();
  };

  if (c < FixedCols() && r < fixedRows && actions->AllSelect() && rangeSelect && hoverZone_ == 3) {
    if (CanFocus()) SetFocus();
    FindNotify(0, -1);
    FindNotify(1, RowCount() - 1);
    FindNotify(4, -1);
    HideSelection();
    fw::TGridRect range{FixedCols(), fixedRows, ColCount() - 1, RowCount() - 1};
    SelectAllHook(range);
    finish(range);
    if (ActiveCellShow) RepaintActiveCellHeaders(oldCol, oldRow, Col(), Row());
    return true;
  }

  if (c < FixedCols() && r >= fixedRows && actions->RowSelect() && hoverZone_ == 2) {
    if (editing_ && CanFocus()) SetFocus();
    HideSelection();
    if (actions->DisjunctCellSelect()) disjunctCells_->Clear();
    finish(fw::TGridRect{FixedCols(), r, ColCount() - 1, shift.Contains(fw::ssShift) ? oldRow : r});
    selectAnchor_ = r;
    if (ActiveCellShow) RepaintActiveCellHeaders(oldCol, oldRow, Col(), Row());
    if (RowIndicator() != nullptr && !RowIndicator()->Empty()) RepaintCol(0);
    return true;
  }

  if (c >= FixedCols() && r < fixedRows && actions->ColSelect() && rangeSelect && hoverZone_ == 1) {
    if (CanFocus()) SetFocus();
    HideSelection();
    if (actions->DisjunctCellSelect()) disjunctCells_->Clear();
    int first = c;
    int last = c;
    if (shift.Contains(fw::ssShift)) {
      if (c < sel.Left) {
        last = sel.Right;
      } else {
        first = sel.Left;
      }
    }
    finish(fw::TGridRect{first, fixedRows, last, RowCount() - 1});
    selectAnchor_ = c;
    if (ActiveCellShow) RepaintActiveCellHeaders(oldCol, oldRow, Col(), Row());
    return true;
  }
  return false;
}

bool TVxStringGrid::PressCheckOrRadio(int c, int r, int X, int Y, bool canEdit) {
  TMouseActions* actions = MouseActions();
  const int rc = RealColIndex(c);
  const bool hotmailColumn = c == 0 && actions->HotmailRowSelect();
  if (!(canEdit || ControlLook()->CheckAlwaysActive() || hotmailColumn)) return false;
  const bool radioButton = IsRadioButton(rc, r);
  if (!HasCheckBox(rc, r) && !radioButton) return false;
  if (!IsInCheckBox(rc, r, X, Y)) return false;

  HideCellEditor();
  if (CanFocus()) SetFocus();
  const int realRow = RealRowIndex(r);
  if (radioButton) {
    ToggleRadioButton(rc, r, true);
    if (OnRadioButtonClick) OnRadioButtonClick(this, rc, r);
  } else {
    ToggleCheckBox(rc, r, true);
  }
  if (ShowModified()->Enabled()) {
    SetRowModified(r, true);
    RepaintCell(0, r);
  }
  if (hotmailColumn) {
    SetSelection(fw::TGridRect{FixedCols(), r, ColCount() - 1, r});
    SetRowSelect(realRow, !GetRowSelect(realRow));
    if (realRow != r) RepaintCell(0, r);
    if (Row() == r && !GetRowSelect(realRow)) HideSelection();
  }
  bool state = false;
  GetCheckBoxState(rc, realRow, state);
  if (!Navigation()->AlwaysEdit() && !IsFixed(c, r)) MoveColRow(c, r, true, false);
  // Reported by the real column, as the keys' and the check-box editor's toggles are.
  CheckBoxClick(rc, r, state);
  if (HideFocusRect) RepaintCell(c, r);
  if (r < TBaseGrid::FixedRows() && !radioButton && actions->CheckAllCheck()) {
    for (int row = TBaseGrid::FixedRows(); row < RowCount(); ++row) {
      if (actions->HotmailRowSelect()) {
        SetRowSelect(RealRowIndex(row), state);
      } else {
        SetCheckBoxState(rc, RealRowIndex(row), state);
      }
    }
    Invalidate();
  }
  if (OnMouseDown) OnMouseDown(this, fw::mbLeft, fw::KeyboardShiftState(), X, Y);
  Click();
  return true;
}

}  // namespace ui
