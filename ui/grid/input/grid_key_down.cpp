// The grid's WM_KEYDOWN: scroll-only moves, the keys that switch editing on, control cells, Home and End,
// nodes, row-select scrolling and Tab, then around the framework's own cursor movement the fixed-cell
// skipping, appending, the search footer, the clipboard keys, row insertion and deletion, select-all and
// the disjunct selections.
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "framework/controls/key_press_watch.h"
#include "framework/forms/form.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/show_modified.h"

namespace ui {

namespace {

// Takes a key press through a fixed chain of steps, in which each step may end the message, act
// and let it go on, or rewrite the key. What is left goes to the framework grid, whose scrolling
// is then corrected for the search footer and the kept left column. The steps share
// `lastInvalidatedSel_`, the selection as it was before the key, to tell whether the selection
// changed. A step that has already moved the cursor sets the key to 0, so the framework does not
// move it again.
bool IsMoveKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

// Raises OnKeyDown on paths that end without the framework's handler. The key comes by value, so a
// handler's change to it does not get back to the calling step.
void TGridInput::FireKeyDown(WORD key, fw::TShiftState shift) {
  FireEvent(Completed(), q.OnKeyDown, &q, key, shift);
}

// The text must count as HTML first, so plain text that merely contains the tag does not match.
// The search runs on an upper-case copy, which makes `<control` and `<Control` match alike.
bool TGridInput::CurrentCellHasControlTag() {
  const std::string text = q.GetCellEx(q.GetRealCol(), q.Row());
  if (CellTextType(text, true) != kCellHTML) return false;
  std::string upper = text;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // characters above 127 give where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find("<CONTROL") != std::string::npos;
}

void TGridInput::WMKeyDown(fw::TMessage& Message) {
  // An editor scrolled out of view gets the key before any other step; when it takes the key,
  // nothing below runs.
  if (q.PassKeyToEditorOutOfView(Message.WParam, Message.LParam)) {
    Message.Result = 1;
    return;
  }
  WORD key = static_cast<WORD>(Message.WParam);
  const fw::TShiftState shift = fw::KeyboardShiftState();
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  // Taken before any step can scroll, because Home, End and the row keys may have to put this
  // column back.
  const TDisplCol oldLeftCol{q.LeftCol()};
  lastInvalidatedSel_ = q.Selection();
  // Holds only for a row-select grid already scrolled sideways. With the left column at the first
  // normal one there is nothing to preserve.
  const bool keepHorz = (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) &&
                        q.Options().Contains(fw::goRowSelect) && q.LeftCol() != q.FixedCols() &&
                        q.Navigation()->KeepHorizScroll();

  // A grid left with its header rows alone (FixedRowAlways) has no cell a key may move to: the framework grid
  // counts the header as a normal row there and would make a header cell current. Down that appends a row
  // (AppendOnArrowDown) goes on: it adds the row below the header and moves there.
  const bool appendsRow = key == VK_DOWN && q.Navigation()->AppendOnArrowDown();
  // With one header row kept and RowCount 1, Up meets 1 <= 1 and stops here, while F2 is no move
  // key and goes on.
  if (IsMoveKey(key) && !appendsRow && q.RowCount() <= q.Model().HeaderRowsKept()) {
    Message.Result = 1;
    FireKeyDown(key, shift);
    return;
  }
  if (q.Navigation()->MoveScrollOnly() && KeyDownScrollOnly(Message, key)) return;
  // The key goes in by reference, and a true result means the message is finished, whether or not
  // the key was cleared.
  if (KeyDownEditSwitches(Message, key, shift)) return;
  // A check box or radio toggles, a button clicks, once per press: a held key's repeats act no more.
  if ((key == VK_RETURN || key == VK_SPACE) && !fw::IsAutoRepeat(Message.LParam) &&
      q.IsControlCell(q.GetRealCol(), q.Row())) {
    // Acting on the control does not use up the key: Space and Enter still go through the steps
    // below.
    KeyDownControlCell(key);
  }
  // With Ctrl held, Home and End skip the configured behaviour and go on towards the framework.
  if ((key == VK_HOME || key == VK_END) && !ctrl && KeyDownHomeEnd(Message, key, shift, oldLeftCol)) return;
  if ((key == VK_RIGHT || key == VK_LEFT) && q.RowIsNode(q.Row()) && q.IsMergedCell(q.GetRealCol(), q.Row())) {
    if (key == VK_RIGHT) {
      // The node test takes the displayed row, but expanding and contracting take the real row
      // index, hence the conversion.
      q.ExpandNode(q.RealRowIndex(q.Row()));
    } else {
      q.ContractNode(q.RealRowIndex(q.Row()));
    }
  }
  if ((key == VK_LEFT || key == VK_RIGHT) && KeyDownScrollColumns(Message, key, shift)) return;
  if (key == VK_TAB && q.Options().Contains(fw::goTabs)) {
    q.TabAdvance(shiftDown);
    const fw::TGridRect sel = q.Selection();
    // Tab returns without reaching the framework, so a changed selection has to be reported here.
    if (sel != lastInvalidatedSel_) q.SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    return;
  }

  // The result is not needed: a jump over fixed cells clears the key, and the framework then
  // receives 0 instead of a second move.
  if (q.Navigation()->SkipFixedCells()) KeyDownSkipFixed(key, shift);
  // With the header rows alone the current cell may be parked past them: Down appends all the same.
  if (appendsRow && (q.IsLastRow() || q.RowCount() <= q.Model().HeaderRowsKept())) q.AppendRow();
  if (q.SelectionRectangle && q.Selection() != lastInvalidatedSel_) {
    q.InvalidateGridRect(q.Selection());
    lastInvalidatedSel_ = q.Selection();
  }

  // The search footer keeps the last row above it.
  const bool footer = SearchFooterVisible(q) && q.TopRow() >= q.RowCount() - q.VisibleRowCount();
  // Read after the append above, so a row just added already counts as the last one.
  const bool lastRow = q.Row() == q.RowCount() - 1;
  bool footerLock = false;
  fw::PairedScope footerUpdate;
  const int topRowBefore = q.TopRow();
  if (footer) {
    // On the last row there is nowhere further down to go; the grid only scrolls that row clear of
    // the footer and ends the message.
    if (key == VK_DOWN && lastRow) {
      q.ScrollAboveSearchFooter();
      Message.Result = 1;
      FireKeyDown(key, shift);
      return;
    }
    // Right in the last cell and Left in the first normal cell of the last row end here, so the
    // framework never sees them.
    if ((key == VK_RIGHT && lastRow && q.Col() == q.ColCount() - 1) ||
        (key == VK_LEFT && lastRow && q.Col() == q.FixedCols())) {
      Message.Result = 1;
      FireKeyDown(key, shift);
      return;
    }
    // Shift, Alt and the move keys are excluded; any other key counts, Ctrl by itself included.
    const bool plainKey = key != VK_SHIFT && key != VK_MENU && !IsMoveKey(key);
    if ((lastRow && (key == VK_NEXT || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN)) ||
        plainKey) {
      // The lock spans the framework's handling, so the top row can be corrected before updates
      // resume.
      footerUpdate = q.UpdateLock();
      footerLock = true;
    }
  }
  fw::PairedScope horzUpdate;
  if (keepHorz) horzUpdate = q.UpdateLock();

  // Earlier steps may have cleared or changed the local key, and the framework reads it from the
  // message, so it has to be written back.
  Message.WParam = key;
  q.TBaseGrid::WndProc(Message);

  if (footerLock) {
    const bool plainKey = key != VK_SHIFT && key != VK_MENU && !IsMoveKey(key);
    // A key that is no move key should not scroll the grid, so the earlier top row returns if the
    // view is still at the end.
    if (plainKey && q.TopRow() >= q.RowCount() - q.VisibleRowCount()) q.SetTopRow(topRowBefore);
    footerUpdate.Close();
  }
  // Tested afresh, not taken from the earlier flags, because the framework may only now have
  // reached the last row, for example by Page Down.
  if (SearchFooterVisible(q) && q.Row() == q.RowCount() - 1 &&
      (key == VK_NEXT || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN)) {
    // With a client bottom of 400 and a footer 25 high the limit is 400 - 25 + 2 = 377; a current
    // cell ending at 390 is still partly covered.
    const int limit = q.ClientRect().Bottom - (q.FooterPanel() != nullptr ? q.FooterPanel()->Height() : 0) + 2;
    // Scrolls one row at a time until the cell clears the limit. Two things bound the loop: the
    // row count, and a top row that no longer changes.
    for (int guard = q.RowCount(); guard > 0 && q.CellRect(q.Col(), q.Row()).Bottom > limit; --guard) {
      const int top = q.TopRow();
      q.SetTopRow(top + 1);
      if (q.TopRow() == top) break;
    }
  }
  if (keepHorz) {
    // The left column goes back while the lock is still held; closing the lock first would let the
    // sideways jump show.
    q.SetLeftCol(oldLeftCol.Index());
    horzUpdate.Close();
  }
  KeyDownAfterInherited(Message, key, shift);
}

// Moves the view and leaves the current cell alone. Left, Right and keys outside the switch return
// false and continue through the normal steps.
bool TGridInput::KeyDownScrollOnly(fw::TMessage& Message, WORD key) {
  const int visible = q.VisibleRowCount();
  switch (key) {
    case VK_PRIOR:
      // With 10 visible rows and 1 fixed row, top row 15 goes to 5. From 11 the test 11 > 11
      // fails, and the view goes to row 1, never into the fixed rows.
      q.SetTopRow(q.TopRow() > visible + q.FixedRows() ? q.TopRow() - visible : q.FixedRows());
      break;
    case VK_NEXT:
      // Pages only while rows remain below: with 30 rows and 10 visible, 15 goes to 25, and there
      // 25 + 10 passes the end, so the next press does nothing.
      if (q.TopRow() + visible < q.RowCount()) q.SetTopRow(q.TopRow() + visible);
      break;
    case VK_END: q.SetTopRow(q.RowCount() - visible); break;
    case VK_HOME: q.SetTopRow(q.FixedRows()); break;
    case VK_UP:
      if (q.TopRow() > q.FixedRows()) q.SetTopRow(q.TopRow() - 1);
      break;
    case VK_DOWN:
      if (q.TopRow() + visible < q.RowCount()) q.SetTopRow(q.TopRow() + 1);
      break;
    default: return false;
  }
  Message.Result = 1;
  return true;
}

// Returns true when the message needs no further handling. The options are read again at each test
// because an earlier block may just have switched editing on.
bool TGridInput::KeyDownEditSwitches(fw::TMessage& Message, WORD& key, fw::TShiftState shift) {
  const bool enterOrF2 = key == VK_RETURN || key == VK_F2;
  const int realCol = q.GetRealCol();
  const bool editingOn = q.Options().Contains(fw::goEditing);
  if (q.MouseActions()->EditOnDblClickOnly() && enterOrF2 && !editingOn) {
    // Asked as if range selection allowed editing.
    bool canEdit = true;
    // `canEdit` goes in as true and comes back as the answer, so the cell can still refuse.
    q.CanEditCellEx(realCol, q.Row(), canEdit);
    if (canEdit && !q.IsFixed(q.Col(), q.Row())) q.SetOptions(q.Options() + fw::TGridOptions{fw::goEditing});
  }
  if (q.MouseActions()->RangeSelectAndEdit() && !q.Options().Contains(fw::goEditing) && enterOrF2) {
    // A refused cell leaves editing off; OnKeyDown is still raised before the message ends.
    if (!q.CanEditCell(realCol, q.Row())) {
      FireKeyDown(key, shift);
      key = 0;
      Message.Result = 1;
      return true;
    }
    q.SetOptions(q.Options() + fw::TGridOptions{fw::goEditing});
    q.ShowCellEdit();
  }
  // Focus moves to the search box, but the function does not return here, so Ctrl+F continues to
  // the later steps.
  if (key == 'F' && shift.Contains(fw::ssCtrl) && SearchFooterVisible(q) && q.Model().SearchPanel() != nullptr &&
      q.Model().SearchPanel()->SearchEdit() != nullptr && q.Model().SearchPanel()->SearchEdit()->CanFocus()) {
    q.Model().SearchPanel()->SearchEdit()->SetFocus();
  }
  if (enterOrF2) {
    if (q.Options().Contains(fw::goEditing) && !q.CanEditCell(realCol, q.Row())) {
      FireKeyDown(key, shift);
      key = 0;
      Message.Result = 1;
      return true;
    }
    if (CurrentCellHasControlTag()) {
      // No text editor over form controls: with editing on, the key edits the cell's first control.
      if (q.Options().Contains(fw::goEditing)) {
        // The original is saved before the control edit starts, while the cell still holds its old
        // content.
        q.SaveEditOriginal(q.Col(), q.Row());
        q.StartControlEdit(q.Col(), q.Row(), std::string());
      }
      Message.Result = 1;
      return true;
    }
  }
  // Reached by Enter with editing off, since a refused cell with editing on has returned above. A
  // form with KeyPreview gets the key by way of the framework handler; otherwise only OnKeyDown is
  // raised.
  if (key == VK_RETURN && !q.CanEditCell(realCol, q.Row())) {
    fw::TCustomForm* form = TVxStringGrid::GetParentForm(&q);
    auto* previewing = dynamic_cast<fw::TForm*>(form);
    if (previewing != nullptr && previewing->KeyPreview()) {
      q.TBaseGrid::WndProc(Message);
    } else {
      FireKeyDown(key, shift);
      key = 0;
    }
    return true;
  }
  return false;
}

// Space works check boxes and radios, while a button answers to Enter as well. The always-active
// settings let boxes and radios act in a cell that refuses editing, but a button needs `mayAct`.
void TGridInput::KeyDownControlCell(WORD key) {
  const int realCol = q.GetRealCol();
  bool mayAct = q.Options().Contains(fw::goEditing) || q.MouseActions()->RangeSelectAndEdit();
  q.CanEditCellEx(realCol, q.Row(), mayAct);
  if (key == VK_SPACE && (mayAct || q.ControlLook()->CheckAlwaysActive()) && q.HasCheckBox(realCol, q.Row())) {
    q.ToggleCheckBox(realCol, q.Row(), false);
    if (q.ShowModified()->Enabled()) {
      q.SetRowModified(q.Row(), true);
      q.RepaintCell(0, q.Row());
    }
    fw::TCheckBoxState state = fw::cbUnchecked;
    // The state is read back after the toggle, so the click event reports the new state. This call
    // takes the real row index, the calls around it the displayed row.
    q.GetCheckBoxStateEx(realCol, q.RealRowIndex(q.Row()), state);
    q.CheckBoxClick(realCol, q.Row(), state == fw::cbChecked);
  }
  if (key == VK_SPACE && (mayAct || q.ControlLook()->RadioAlwaysActive())) {
    // A radio group is tested before a single radio button, and only one of the two is toggled and
    // reported.
    if (q.IsRadio(realCol, q.Row())) {
      q.ToggleRadio(realCol, q.Row(), false);
      int index = -1;
      q.GetRadioIndex(realCol, q.Row(), index);
      FireEvent(Completed(), q.OnRadioClick, &q, realCol, q.Row(), index);
    } else if (q.IsRadioButton(realCol, q.Row())) {
      q.ToggleRadioButton(realCol, q.Row(), false);
      FireEvent(Completed(), q.OnRadioButtonClick, &q, realCol, q.Row());
    }
  }
  if (mayAct && q.IsButton(realCol, q.Row())) q.ButtonClick(realCol, q.Row());
  q.RepaintCell(q.Col(), q.Row());
}

// Returns true when Home or End was dealt with under the configured mode. False lets the key go on
// through the remaining steps.
bool TGridInput::KeyDownHomeEnd(fw::TMessage& Message, WORD key, fw::TShiftState shift, TDisplCol oldLeftCol) {
  const bool home = key == VK_HOME;
  const bool singleFixedRow = q.FixedRowAlways() && q.RowCount() == 1;
  switch (q.Navigation()->HomeEndKey()) {
    case heFirstLastCell:
      if (home) {
        q.MoveToCell(q.FixedCols(), q.FixedRows());
      } else {
        q.MoveToCell(q.ColCount() - 1, q.RowCount() - 1);
      }
      q.MoveToBaseCell();
      FireKeyDown(key, shift);
      Message.Result = 0;
      return true;
    case heFirstLastRow: {
      if (singleFixedRow) {
        q.TBaseGrid::WndProc(Message);
        return true;
      }
      // Kept before the row moves, as the starting end of a Shift selection.
      const int oldRow = q.Row();
      const bool floating = FloatingFooterShown(q);
      int target = q.FixedRows();
      // With 50 rows, End goes to row 48 under a floating footer, and to 50 - 2 - 1 = 47 with two
      // fixed footer rows.
      if (!home) target = floating && q.RowCount() > 2 ? q.RowCount() - 2 : q.RowCount() - q.FixedFooters() - 1;
      q.SetRow(target);
      if (!home && q.FixedFooters() > 0 && !floating) q.SetTopRow(q.RowCount() - q.VisibleRowCount());
      q.MoveToBaseCell();
      if (!shift.Contains(fw::ssShift)) {
        if (q.MouseActions()->DisjunctRowSelect()) {
          q.ClearRowSelect();
          q.SelectionToRowSelect(false);
        }
      } else {
        // Min and max keep the rectangle in order for either direction: from row 12, End to 48
        // selects 12 to 48, and Home to 1 selects 1 to 12.
        q.SetSelection(
            fw::TGridRect{q.FixedCols(), std::min(oldRow, q.Row()), q.ColCount() - 1, std::max(oldRow, q.Row())});
        if (q.MouseActions()->DisjunctRowSelect()) q.SelectionToRowSelect(false);
      }
      if (!home && floating) q.SetTopRow(q.RowCount() - q.VisibleRowCount());
      FireKeyDown(key, shift);
      Message.Result = 0;
      if (q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll()) {
        // Painting comes back however the scroll ends, also when a top-left handler raises.
        const fw::PairedScope paintBack = SuspendPaintScope();
        q.SetLeftCol(oldLeftCol.Index());
      }
      return true;
    }
    case heFirstLastColumn:
      // Under row select there is no single column to go to, so this mode leaves the key to the
      // later steps.
      if (q.Options().Contains(fw::goRowSelect)) return false;
      if (singleFixedRow) {
        q.TBaseGrid::WndProc(Message);
        return true;
      }
      if (shift.Contains(fw::ssShift)) {
        // With 8 columns, one of them fixed at the right, the edge for End is 8 - 1 - 1 = 6; from
        // column 3 the selection becomes 3 to 6.
        const int edge = home ? q.FixedCols() : q.ColCount() - q.FixedRightCols() - 1;
        q.SetSelection(fw::TGridRect{std::min(q.Col(), edge), q.Row(), std::max(q.Col(), edge), q.Row()});
        q.RepaintRow(q.Row());
      } else if (home) {
        q.SetCol(q.FirstAdvanceCol());
        q.SetLeftCol(q.FirstAdvanceCol());
        q.MoveToBaseCell();
      } else {
        q.SetCol(q.ColCount() - 1);
        // With 20 columns and 6 visible, column 14 becomes the left one. When all columns fit, the
        // difference can fall below the fixed columns, and max holds it there.
        q.SetLeftCol(std::max(q.FixedCols(), q.ColCount() - q.VisibleColCount()));
        q.MoveToBaseCell();
      }
      FireKeyDown(key, shift);
      Message.Result = 0;
      return true;
  }
  return false;
}

// In a row-select grid Left and Right scroll the columns. With LeftRightRowSelect on, they scroll
// only with Ctrl, and the key goes on to the framework either way.
bool TGridInput::KeyDownScrollColumns(fw::TMessage& Message, WORD key, fw::TShiftState shift) {
  if (!q.Options().Contains(fw::goRowSelect) || q.RowIsNode(q.Row())) return false;
  if (q.FixedCols() + q.VisibleColCount() >= q.ColCount()) return false;
  const bool scroll = q.Navigation()->LeftRightRowSelect() ? shift.Contains(fw::ssCtrl) : true;
  if (scroll) {
    if (key == VK_LEFT) {
      q.SetLeftCol(std::max(q.FixedCols(), q.LeftCol() - 1));
    } else if (q.LeftCol() + q.VisibleColCount() < q.ColCount()) {
      q.SetLeftCol(q.LeftCol() + 1);
    }
  }
  if (q.Navigation()->LeftRightRowSelect()) return false;
  FireKeyDown(key, shift);
  Message.Result = 0;
  return true;
}

// Acts only when the neighbour in the key's direction is fixed. If no normal cell follows, the
// cursor stays, yet the key is still reported and cleared, so the framework cannot step onto the
// fixed cell.
bool TGridInput::KeyDownSkipFixed(WORD& key, fw::TShiftState shift) {
  const bool rightToLeft = q.BiDiMode() == fw::bdRightToLeft;
  const WORD left = rightToLeft ? VK_RIGHT : VK_LEFT;
  const WORD right = rightToLeft ? VK_LEFT : VK_RIGHT;
  const bool rowSelect = q.Options().Contains(fw::goRowSelect);
  int col = q.Col();
  int row = q.Row();
  if (key == left && col > q.FixedCols() && q.IsFixed(col - 1, row)) {
    // From column 5 with 4 and 3 fixed, the target runs 4, 3, 2 and stops at 2. If every cell down
    // to the first normal column is fixed, column 5 stays.
    int target = col - 1;
    while (target > q.FixedCols() && q.IsFixed(target, row)) --target;
    if (!q.IsFixed(target, row)) col = target;
  } else if (key == right && col < q.ColCount() - q.FixedRightCols() && col + 1 < q.ColCount() &&
             q.IsFixed(col + 1, row)) {
    int target = col + 1;
    while (target < q.ColCount() - q.FixedRightCols() - 1 && q.IsFixed(target, row)) ++target;
    if (target < q.ColCount() - q.FixedRightCols() && !q.IsFixed(target, row)) col = target;
  } else if (key == VK_UP && row > q.FixedRows() && q.IsFixed(col, row - 1)) {
    int target = row - 1;
    // Under row select the move goes by whole rows, so one fixed cell does not block it: row 5
    // goes straight to 4.
    if (!rowSelect) {
      while (target > q.FixedRows() && q.IsFixed(col, target)) --target;
      if (q.IsFixed(col, target)) target = row;
    }
    row = target;
  } else if (key == VK_DOWN && row < q.RowCount() - q.FixedFooters() && row + 1 < q.RowCount() &&
             q.IsFixed(col, row + 1)) {
    int target = row + 1;
    if (!rowSelect) {
      while (target < q.RowCount() - q.FixedFooters() - 1 && q.IsFixed(col, target)) ++target;
      // With 20 rows and one footer row the search ends at row 18; if that cell is fixed too, the
      // cursor stays in its row.
      if (target >= q.RowCount() - q.FixedFooters() || q.IsFixed(col, target)) target = row;
    }
    row = target;
  } else {
    return false;
  }
  if (col != q.Col() || row != q.Row()) q.MoveToCell(col, row);
  FireKeyDown(key, shift);
  key = 0;
  return true;
}

}  // namespace ui
