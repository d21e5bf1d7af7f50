// The grid's answer before the current cell moves (SelectCell): footers keep the target visible, merged
// areas are entered at their base cell, node columns and disabled rows refuse, goEditing follows the
// editability of the cell, a value left pending by an editor is validated first; then the repaints and
// OnRowUpdate. With the small relays that only fire their events.
#include <windows.h>

#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "framework/controls/scroll_bar.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

namespace {

// The grid whose move is being decided (GUI thread only). Writing a shown editor back asks the selection
// for the current cell again; that nested question must not validate the pending value itself: a refusal
// there would put the old value back and the outer move would then pass. The move being decided validates.
const TVxStringGrid* decidingGrid = nullptr;

}  // namespace

void TGridEditing::SwitchEditing(bool on) {
  fw::TGridOptions options = q.Options();
  if (options.Contains(fw::goEditing) == on) return;
  if (on) {
    options.Include(fw::goEditing);
  } else {
    options.Exclude(fw::goEditing);
  }
  // The option change repaints nothing: only the cells the move touches are painted again.
  SkipNextInvalidate();
  q.SetOptions(options);
}

bool TGridEditing::KeepRowAboveFooters(TDisplCol col, TDisplRow row) {
  const int ACol = col.Index();
  const int ARow = row.Index();
  const int searchRoom = SearchFooterVisible(q) ? q.Model().SearchPanel()->Height() + 2 : 0;
  if (q.FloatingFooter()->Visible()) {
    const int footerHeight = q.FooterPanel() != nullptr ? q.FooterPanel()->Height() : 0;
    const int line = q.ClientHeight() - footerHeight - searchRoom + 2;
    if (q.FloatingFooter()->FooterStyle() == fsFixedLastRow) {
      // The footer shows the last row: it never becomes current, and asking for it scrolls nothing (a scroll
      // would take an open editor's cell out of view for a move that does not happen).
      if (ARow == q.RowCount() - 1) return false;
      if (ARow >= q.TopRow() + q.VisibleRowCount()) q.SetTopRow(ARow + q.FixedRows() - q.VisibleRowCount());
      if (q.CellRect(ACol, ARow).Bottom > line) q.SetTopRow(q.TopRow() + 1);
    } else {
      q.RepaintFloatingFooter();
      if (q.CellRect(ACol, ARow).Bottom > line && ARow < q.RowCount()) q.SetTopRow(q.TopRow() + 1);
    }
  }
  if (SearchFooterVisible(q)) {
    const int line = q.ClientHeight() - q.Model().SearchPanel()->Height() + 2;
    while (q.CellRect(ACol, ARow).Bottom > line && ARow <= q.RowCount() - 1 && q.TopRow() < q.RowCount() - 1) {
      const int top = q.TopRow();
      q.SetTopRow(top + 1);
      if (q.TopRow() == top) break;  // the view cannot scroll further
    }
  }
  return true;
}

std::string TGridEditing::DecideCellEditing(TDisplCol col, TDisplRow row) {
  const int ACol = col.Index();
  const int ARow = row.Index();
  const int realCol = q.RealOf(col).Index();
  // A cell of a merged area shows and edits its base cell's text.
  const TRealCell base = q.BaseCellOf(q.RealOf(col), row);
  std::string text = q.GetRawCellText(base.Col.Index(), base.Row.Index());
  const bool editingOn = q.Options().Contains(fw::goEditing);
  TMouseActions* mouse = q.MouseActions();
  if (q.IsControlCell(realCol, ARow)) {
    bool canEdit = true;
    q.CanEditCellEx(realCol, ARow, canEdit);
    if (!EditingWasOn()) editingWasOn_ = !canEdit && (editingOn || mouse->RangeSelectAndEdit());
    if (!editingOn && !q.Options().Contains(fw::goRowSelect) && canEdit) SwitchEditing(true);
    // An editor still open on the cell being left is written back and closed here too: a cell control does
    // not open the editor again, so it would be left over a cell that is no longer the current one.
    if (ValidatePending()) {
      q.HideCellEditor();
      text = q.GetRawCellText(realCol, ARow);
    }
    return text;
  }
  bool canEdit = editingOn || EditingWasOn();
  q.CanEditCellEx(realCol, ARow, canEdit);
  if (canEdit && mouse->DirectEdit()) {
    // The kind is chosen anew for the cell: an editor control still open is written back by its own kind
    // first, or its value would be lost and the control left open.
    if (ValidatePending() && Editing() && NonTextEditing()) q.HideCellEditor();
    currentEditor_ = q.DefaultEditor;
    if (q.HasEditorNone(realCol, ARow)) canEdit = false;
  }
  if (mouse->EditOnDblClickOnly()) canEdit = false;
  if (canEdit) {
    editingWasOn_ = false;
    if (!editingOn) {
      if (!ValidatePending()) q.SaveEditOriginal(ACol, ARow);
      if (mouse->RangeSelectAndEdit()) {
        fw::TGridOptions options = q.Options();
        options.Exclude(fw::goRowSelect);
        q.SetOptions(options);
      }
      SwitchEditing(true);
    }
  } else if (editingOn) {
    editingWasOn_ = true;
  }
  if (ValidatePending()) {
    q.HideCellEditor();
    text = q.GetRawCellText(base.Col.Index(), base.Row.Index());
  }
  if (!canEdit && editingOn) SwitchEditing(false);
  return text;
}

bool TGridEditing::DecidingMove() const { return decidingGrid == &q; }

bool TGridEditing::SelectCell(int ACol, int ARow) {
  const TDisplCol col{ACol};
  const TDisplRow row{ARow};
  const bool indicator = q.RowIndicator() != nullptr && !q.RowIndicator()->Empty() && q.FixedCols() > 0;
  if (q.Model().InternalMove()) {
    if (indicator) {
      q.RepaintCell(0, q.Row());
      q.RepaintCell(0, row.Index());
    }
    return true;
  }
  if (q.Parent() == nullptr) return true;
  const TDisplRow oldRow{q.Row()};
  const fw::TGridRect oldSelection = q.Selection();
  bool answer = false;
  std::string newText = ValueBeforeEdit();
  const bool footersAllow = KeepRowAboveFooters(col, row);
  if (footersAllow && col.Index() >= 0 && row.Index() >= 0) {
    const TRealCol realCol = q.RealOf(col);
    const TRealCell base = q.BaseCellOf(realCol, row);
    if (base != TRealCell{realCol, row} && !q.Options().Contains(fw::goRangeSelect)) {
      // A merged area is entered at its base cell, whichever of its cells was asked for.
      const TDisplCol baseCol = q.DisplOf(base.Col);
      q.MoveColRow(baseCol.Index(), base.Row.Index(), true, true);
      q.RepaintCell(baseCol.Index(), base.Row.Index());
      if (q.MouseActions()->DirectEdit() ||
          (q.ControlLook()->DropDownAlwaysVisible() && q.HasComboBox(base.Col.Index(), base.Row.Index()))) {
        q.ShowEditor();
      }
      return false;
    }
    // The node column is the real column 0: while it is hidden the first shown column is an ordinary one.
    const bool nodeColumn = realCol == TRealCol{0} && q.GridHasNodes() && !q.Options().Contains(fw::goRowSelect);
    const bool disabledRow =
        q.Navigation()->SkipDisabledRows() && q.Model().DisabledRows()->Count() > 0 && !q.GetRowEnabled(row.Index());
    if (!nodeColumn && !disabledRow) answer = DecideMove(col, row, newText);
  }
  AfterSelectDecision(col, row, oldRow, oldSelection, answer);
  // The value Escape puts back is the current cell's: a refused cell never became current.
  if (answer) SetValueBeforeEdit(newText, TRealCell{q.RealOf(col), row});
  return answer;
}

bool TGridEditing::DecideMove(TDisplCol col, TDisplRow row, std::string& newText) {
  fw::TInplaceEdit* editor = q.InplaceEditor();
  // The focused text editor checks its value itself as the user leaves it; a move to another cell while it
  // has the focus (the program's) leaves nothing to check it later: the move checks it.
  const bool editorFocused = editor != nullptr && editor->HandleAllocated() && GetFocus() == editor->Handle() &&
                             EditedCell() == TRealCell{q.RealOf(col), row};
  const bool nested = decidingGrid == &q && col == q.CurrentDisplCol() && row == TDisplRow{q.Row()};
  {
    const fw::PairedScope deciding([previous = std::exchange(decidingGrid, &q)] { decidingGrid = previous; });
    newText = DecideCellEditing(col, row);
  }
  bool allow = true;
  if (!ValidatePending() || editorFocused || nested) {
    q.CellChanging(col.Index(), row.Index(), allow);
    if (!allow) return false;
    if (col.Index() < q.FixedCols() || row.Index() < q.FixedRows()) {
      if (q.Options().Contains(fw::goRowSelect)) return true;
      return q.FixedRowAlways() && q.RowCount() == q.FixedRows();
    }
    return q.TBaseGrid::SelectCell(col.Index(), row.Index());
  }
  // A value an editor left in the cell it edited is validated before the cell may change.
  const std::string remembered = ValueBeforeEdit();
  const bool valid = CheckPendingValue();
  q.CellChanging(col.Index(), row.Index(), allow);
  const bool answer = valid && allow && q.TBaseGrid::SelectCell(col.Index(), row.Index());
  if (!answer) newText = remembered;
  return answer;
}

bool TGridEditing::CheckWaitingValue() {
  if (!ValidatePending()) return true;
  if (Editing()) {
    // An editor still open writes its value back first, which checks it already: a value refused there is
    // being edited again.
    q.HideCellEditor();
    if (Editing()) return false;
  }
  return CheckPendingValue();
}

void TGridEditing::AfterSelectDecision(TDisplCol col, TDisplRow row, TDisplRow oldRow,
                                       const fw::TGridRect& oldSelection, bool answer) {
  if (q.RowIndicator() != nullptr && !q.RowIndicator()->Empty() && q.FixedCols() > 0) {
    q.RepaintCell(0, oldRow.Index());
    q.RepaintCell(0, row.Index());
  }
  if (q.ActiveCellShow) {
    q.RepaintActiveCellHeaders(q.Col(), q.Row(), col.Index(), row.Index());
    if (oldSelection.Left != q.Col() && oldSelection.Top != q.Row()) {
      q.RepaintActiveCellHeaders(oldSelection.Left, oldSelection.Top, oldSelection.Left, oldSelection.Top);
    }
  }
  if (q.ActiveRowShow()) {
    q.RepaintRow(row.Index());
    q.RepaintRow(oldSelection.Top);
  }
  if (q.SelectionRectangle) {
    q.RepaintRect(fw::TRect{oldSelection.Left, oldSelection.Top, oldSelection.Right, oldSelection.Bottom});
  }
  // Only a row that becomes current is reported.
  if (answer && !q.Loading()) q.Model().TellSelectedRowUpdate(row);
  if (q.OnGetCellBorder) {
    for (int repainted = oldSelection.Top; repainted <= oldSelection.Bottom; ++repainted) q.RepaintRow(repainted);
  }
}

void TVxStringGrid::CellChanging(int ACol, int ARow, bool& Allow) {
  // A move whose caller asked the changing events already.
  if (edit_->ChangingAsked()) return;
  // The columns reported are the real ones.
  if (ARow != Row()) FireEvent(StateBefore(), OnRowChanging, this, Row(), ARow, Allow);
  if (ACol != Col()) {
    FireEvent(StateBefore(), OnColChanging, this, model_->ReportedCol(Col()), model_->ReportedCol(ACol), Allow);
  }
  if ((ACol != Col() || ARow != Row()) && !edit_->Advancing() && OnCellChanging) {
    FireEvent(StateBefore(), OnCellChanging, this, Row(), model_->ReportedCol(Col()), ARow, model_->ReportedCol(ACol),
              Allow);
  }
}

void TVxStringGrid::CheckBoxClick(int ACol, int ARow, bool State) {
  FireEvent(Completed(), OnCheckBoxClick, this, ACol, ARow, State);
}

void TVxStringGrid::ScrollCell(int ACol, int ARow) {
  if (!OnScrollCell) return;
  FireEvent(Completed(), OnScrollCell, this, ACol, ARow, CellScrollBar()->Position(), CellScrollBar()->Min(),
            CellScrollBar()->Max());
}

bool TVxStringGrid::CanShowFixedDropDown(TRealCol col) {
  bool canShow = true;
  FireEvent(StateBefore(), OnCanShowFixedDropDown, this, col.Index(), canShow);
  return canShow;
}

void TVxStringGrid::StartColRowMove() {
  if (ColRowMoveStarted) ColRowMoveStarted(this);
}

void TVxStringGrid::EndColRowMove() {
  if (ColRowMoveEnded) ColRowMoveEnded(this);
}

void TVxStringGrid::PrintGetPageNum(int PageNum, int PageColNum, std::string& PageNumString) {
  FireEvent(Completed(), OnPrintGetPageNum, this, PageNum, PageColNum, PageNumString);
}

}  // namespace ui
