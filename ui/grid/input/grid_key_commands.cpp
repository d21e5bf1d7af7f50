// What the grid's keys do after the framework moved the cursor: the clipboard keys, inserting and deleting
// rows with the filter switched off for the operation, select-all, the disjunct row and column selections
// and remembering the value before an edit.
#include <windows.h>

#include <algorithm>

#include "framework/controls/key_press_watch.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

void TGridInput::KeyDownAfterInherited(fw::TMessage& Message, WORD key, fw::TShiftState shift) {
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  const bool alt = shift.Contains(fw::ssAlt);
  const TDisplRow currentRow{q.Row()};

  if (q.Navigation()->AllowClipboardShortCuts() && KeyDownClipboard(key, shift)) {
    // a clipboard key does nothing else
  } else {
    if (key == VK_INSERT && q.Navigation()->AllowInsertRow() && !ctrl && !shiftDown && !alt && !KeyDownInsertRow()) {
      return;
    }
    if (key == 'A' && ctrl && (q.Options().Contains(fw::goRowSelect) || q.Options().Contains(fw::goRangeSelect))) {
      KeyDownSelectAll();
    }
    KeyDownDisjunct(key, shift);
    // Space toggles once per press: the keyboard's repeats of a held Space leave the row or column as it is.
    // With every normal row removed the current cell is parked outside the grid: Space has no row or column
    // to toggle there.
    const bool currentInGrid = q.Col() >= 0 && q.Col() < q.ColCount() && q.Row() >= 0 && q.Row() < q.RowCount();
    const bool spacePressed = key == VK_SPACE && !fw::IsAutoRepeat(Message.LParam);
    if (spacePressed && currentInGrid && q.MouseActions()->DisjunctRowSelect()) {
      q.Model().SetShownRowSelect(currentRow, !q.Model().ShownRowSelected(currentRow));
    }
    if (spacePressed && currentInGrid && q.MouseActions()->DisjunctColSelect()) {
      q.SetColSelect(q.Col(), !q.GetColSelect(q.Col()));
    }
    // Only a normal row is deleted by the key: a program may have put the current cell on a header or footer,
    // and with every normal row filtered out the grid keeps one header row fewer fixed (FixedRowAlways).
    const int headerRows = q.Model().HeaderRowsKept();
    if (key == VK_DELETE && q.Navigation()->AllowDeleteRow() && !alt && q.Row() >= headerRows &&
        q.Row() < q.RowCount() - q.FixedFooters()) {
      KeyDownDeleteRow();
    }
    if (key == VK_RETURN || key == VK_F2) {
      q.SaveEditOriginal(q.Col(), q.Row());
      if (CurrentCellHasControlTag()) q.StartControlEdit(q.Col(), q.Row(), std::string());
      if (key == VK_F2) q.F2KeyHook();
    }
  }
  const fw::TGridRect sel = q.Selection();
  if (sel != lastInvalidatedSel_) {
    q.SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    lastInvalidatedSel_ = sel;
  }
}

bool TGridInput::KeyDownClipboard(WORD key, fw::TShiftState shift) {
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  bool allow = true;
  if ((ctrl && key == 'X') || (shiftDown && key == VK_DELETE)) {
    FireEvent(StateBefore(), q.OnClipboardCut, &q, allow);
    if (allow) q.ClipboardCutSelection();
    return true;
  }
  if ((ctrl && key == 'V') || (shiftDown && key == VK_INSERT)) {
    FireEvent(StateBefore(), q.OnClipboardPaste, &q, allow);
    if (allow) q.ClipboardPasteSelection();
    return true;
  }
  if ((ctrl && key == 'C') || (ctrl && key == VK_INSERT)) {
    FireEvent(StateBefore(), q.OnClipboardCopy, &q, allow);
    if (allow) q.ClipboardCopySelection();
    return true;
  }
  return false;
}

bool TGridInput::KeyDownInsertRow() {
  bool canInsert = true;
  q.CanInsertRow(q.Row(), canInsert);
  if (!canInsert) return false;
  // With every normal row filtered out the current row is a header row (the grid then keeps one header row
  // fewer fixed): the new row goes below the headers, never among them (the headers are the first real rows).
  const int headerRows = q.Model().HeaderRowsKept();
  const int realRow = q.Row() < headerRows ? headerRows : q.RealRowIndex(q.Row());
  fw::PairedScope filterBack = q.Model().FilterOffForAWhile();
  // The filter's rows are back; rows hidden otherwise (a program's, a contracted node's) still are, so the row
  // is found by its real index.
  const int shownRow = q.RealToDisplRow(realRow);
  if (shownRow < q.RowCount()) q.SetRow(shownRow);
  int used = realRow;
  if (q.Navigation()->InsertPosition() == pInsertAfter) {
    if (q.FixedRowAlways() && q.RowCount() == 1) {
      q.InsertRowEx(used);
      if (q.RowCount() > 1) q.SetRow(1);
    } else {
      used = q.RealRowIndex(q.Row() + 1);
      const int target = q.Row() + 1;
      q.InsertRowEx(used);
      if (target < q.RowCount()) q.SetRow(target);
    }
  } else {
    q.InsertRowEx(used);
  }
  const int current = q.Row();
  FireEvent(Completed(), q.OnAutoInsertRow, &q, used);
  filterBack.Close();
  if (current < q.RowCount()) q.SetRow(current);
  return true;
}

void TGridInput::KeyDownDeleteRow() {
  const int realRow = q.RealRowIndex(q.Row());
  fw::PairedScope filterBack = q.Model().FilterOffForAWhile();
  bool canDelete = true;
  FireEvent(StateBefore(), q.OnCanDeleteRow, &q, realRow, canDelete);
  if (!canDelete) return;
  q.RemoveRowEx(realRow);
  filterBack.Close();
  if (FloatingFooterShown(q) && q.Row() == q.RowCount() - 1 && q.RowCount() >= 2) q.SetRow(q.RowCount() - 2);
  q.SaveEditOriginal(q.Col(), q.Row());
}

void TGridInput::KeyDownSelectAll() {
  const fw::TGridRect all{q.FirstAdvanceCol(), q.FixedRows(), q.ColCount() - q.FixedRightCols() - 1,
                          q.RowCount() - q.FixedFooters() - 1};
  if (all.Right < all.Left || all.Bottom < all.Top) return;
  if (q.MouseActions()->DisjunctRowSelect()) {
    for (int row = q.FixedRows(); row <= all.Bottom; ++row) q.Model().SetShownRowSelect(TDisplRow{row}, true);
  }
  q.SelectionRectHook(fw::TRect{all.Left, all.Top, all.Right, all.Bottom});
  q.SetSelection(all);
  q.MoveToCell(all.Right, all.Bottom);
  q.ClickCell(all.Right, all.Bottom);
  q.MoveToCell(all.Right, all.Bottom);
  q.SetSelection(all);
}

void TGridInput::KeyDownDisjunct(WORD key, fw::TShiftState shift) {
  if (key < VK_PRIOR || key > VK_DOWN) return;
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  if (q.MouseActions()->DisjunctRowSelect()) {
    if (!shiftDown && !ctrl) q.ClearRowSelect();
    if (shiftDown) {
      q.SelectionToRowSelect(false);
    } else {
      q.Model().SetShownRowSelect(TDisplRow{q.Row()}, true);
    }
  }
  if (q.MouseActions()->DisjunctColSelect()) {
    if (!shiftDown && !ctrl) q.ClearColSelect();
    if (shiftDown) {
      q.SelectionToColSelect(false);
    } else {
      q.SetColSelect(q.Col(), true);
    }
  }
}

}  // namespace ui
