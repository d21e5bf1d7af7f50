// What the grid's keys do after the framework moved the cursor: the clipboard keys, inserting and deleting
// rows with the filter switched off for the operation, select-all, the disjunct row and column selections
// and remembering the value before an edit.
#include <windows.h>

#include <algorithm>

#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

void TVxStringGrid::KeyDownAfterInherited(fw::TMessage&, WORD key, fw::TShiftState shift) {
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  const bool alt = shift.Contains(fw::ssAlt);
  const int referenceRow =
      MouseActions()->DisjunctRowSelect() && MouseActions()->RowSelectPersistent() ? RealRowIndex(Row()) : Row();

  if (Navigation()->AllowClipboardShortCuts() && KeyDownClipboard(key, shift)) {
    // a clipboard key does nothing else
  } else {
    if (key == VK_INSERT && Navigation()->AllowInsertRow() && !ctrl && !shiftDown && !alt && !KeyDownInsertRow()) {
      return;
    }
    if (key == 'A' && ctrl && (Options().Contains(fw::goRowSelect) || Options().Contains(fw::goRangeSelect))) {
      KeyDownSelectAll();
    }
    KeyDownDisjunct(key, shift);
    // With every normal row removed the current cell is parked outside the grid: Space has no row or column
    // to toggle there.
    const bool currentInGrid = Col() >= 0 && Col() < ColCount() && Row() >= 0 && Row() < RowCount();
    if (key == VK_SPACE && currentInGrid && MouseActions()->DisjunctRowSelect()) {
      SetRowSelect(referenceRow, !GetRowSelect(referenceRow));
    }
    if (key == VK_SPACE && currentInGrid && MouseActions()->DisjunctColSelect()) SetColSelect(Col(), !GetColSelect(Col()));
    // Only a normal row is deleted by the key: a program may have put the current cell on a header or footer,
    // and with every normal row filtered out the grid keeps one header row fewer fixed (FixedRowAlways).
    const int headerRows = HeaderRowsKept();
    if (key == VK_DELETE && Navigation()->AllowDeleteRow() && !alt && Row() >= headerRows &&
        Row() < RowCount() - FixedFooters()) {
      KeyDownDeleteRow();
    }
    if (key == VK_RETURN || key == VK_F2) {
      SaveEditOriginal(Col(), Row());
      if (CurrentCellHasControlTag()) StartControlEdit(Col(), Row(), std::string());
      if (key == VK_F2) F2KeyHook();
    }
  }
  const fw::TGridRect sel = Selection();
  if (sel != input_->lastInvalidatedSel_) {
    SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    input_->lastInvalidatedSel_ = sel;
  }
}

bool TVxStringGrid::KeyDownClipboard(WORD key, fw::TShiftState shift) {
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  bool allow = true;
  if ((ctrl && key == 'X') || (shiftDown && key == VK_DELETE)) {
    if (OnClipboardCut) OnClipboardCut(this, allow);
    if (allow) ClipboardCutSelection();
    return true;
  }
  if ((ctrl && key == 'V') || (shiftDown && key == VK_INSERT)) {
    if (OnClipboardPaste) OnClipboardPaste(this, allow);
    if (allow) ClipboardPasteSelection();
    return true;
  }
  if ((ctrl && key == 'C') || (ctrl && key == VK_INSERT)) {
    if (OnClipboardCopy) OnClipboardCopy(this, allow);
    if (allow) ClipboardCopySelection();
    return true;
  }
  return false;
}

bool TVxStringGrid::KeyDownInsertRow() {
  bool canInsert = true;
  CanInsertRow(Row(), canInsert);
  if (!canInsert) return false;
  // With every normal row filtered out the current row is a header row (the grid then keeps one header row
  // fewer fixed): the new row goes below the headers, never among them (the headers are the first real rows).
  const int headerRows = HeaderRowsKept();
  const int realRow = Row() < headerRows ? headerRows : RealRowIndex(Row());
  fw::PairedScope filterBack = FilterOffForAWhile();
  if (realRow < RowCount()) SetRow(realRow);
  int used = realRow;
  if (Navigation()->InsertPosition() == pInsertAfter) {
    if (FixedRowAlways() && RowCount() == 1) {
      InsertRowEx(used);
      if (RowCount() > 1) SetRow(1);
    } else {
      used = RealRowIndex(Row() + 1);
      const int target = Row() + 1;
      InsertRowEx(used);
      if (target < RowCount()) SetRow(target);
    }
  } else {
    InsertRowEx(used);
  }
  const int current = Row();
  if (OnAutoInsertRow) OnAutoInsertRow(this, used);
  filterBack.Close();
  if (current < RowCount()) SetRow(current);
  UpdateFooterRow(-1);
  return true;
}

void TVxStringGrid::KeyDownDeleteRow() {
  const int realRow = RealRowIndex(Row());
  fw::PairedScope filterBack = FilterOffForAWhile();
  bool canDelete = true;
  if (OnCanDeleteRow) OnCanDeleteRow(this, realRow, canDelete);
  if (!canDelete) return;
  RemoveRowEx(realRow);
  filterBack.Close();
  if (FloatingFooterShown() && Row() == RowCount() - 1 && RowCount() >= 2) SetRow(RowCount() - 2);
  SaveEditOriginal(Col(), Row());
  UpdateFooterRow(-1);
}

void TVxStringGrid::KeyDownSelectAll() {
  const fw::TGridRect all{FirstAdvanceCol(), FixedRows(), ColCount() - FixedRightCols() - 1,
                          RowCount() - FixedFooters() - 1};
  if (all.Right < all.Left || all.Bottom < all.Top) return;
  if (MouseActions()->DisjunctRowSelect()) {
    for (int row = FixedRows(); row <= all.Bottom; ++row) SetRowSelect(row, true);
  }
  SelectionRectHook(fw::TRect{all.Left, all.Top, all.Right, all.Bottom});
  SetSelection(all);
  MoveToCell(all.Right, all.Bottom);
  ClickCell(all.Right, all.Bottom);
  MoveToCell(all.Right, all.Bottom);
  SetSelection(all);
}

void TVxStringGrid::KeyDownDisjunct(WORD key, fw::TShiftState shift) {
  if (key < VK_PRIOR || key > VK_DOWN) return;
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  if (MouseActions()->DisjunctRowSelect()) {
    const int referenceRow = MouseActions()->RowSelectPersistent() ? RealRowIndex(Row()) : Row();
    if (!shiftDown && !ctrl) ClearRowSelect();
    if (shiftDown) {
      SelectionToRowSelect(false);
    } else {
      SetRowSelect(referenceRow, true);
    }
  }
  if (MouseActions()->DisjunctColSelect()) {
    if (!shiftDown && !ctrl) ClearColSelect();
    if (shiftDown) {
      SelectionToColSelect(false);
    } else {
      SetColSelect(Col(), true);
    }
  }
}

}  // namespace ui
