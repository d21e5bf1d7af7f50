// TVxStringGrid: the advance to the next cell after an edit (Enter, cursor walking between editors) and
// the move to the next control of an HTML cell.
//
// The search through cells that cannot be edited is one walk along the advance order: it ends at the
// first editable cell, or, without one, when it comes back to a cell it already passed or after one full
// pass over the grid's cells; then the current cell stays where it was and no event of the move fires.
#include <algorithm>
#include <set>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_controls.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_press_point.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

bool TGridEditing::StepAdvance(TDisplCol& displCol, TDisplRow& displRow, bool forward) {
  int col = displCol.Index();
  int row = displRow.Index();
  // The cell the step reached is handed back however it ends.
  const fw::PairedScope handBack([&] {
    displCol = TDisplCol{col};
    displRow = TDisplRow{row};
  });
  const int lastNormalRow = q.RowCount() - q.FixedFooters() - 1;
  const int pastArea = q.ShownColumnPastArea(TDisplCol{col}, TDisplRow{row}).Index();
  if (forward && q.Navigation()->AdvanceDirection() == adLeftRight) {
    if (pastArea < q.ColCount() - q.VisibleFixedRightCols()) {
      col = pastArea;
    } else if (row + 1 != q.RowCount() - q.FixedFooters()) {
      ++row;
      col = q.FirstAdvanceCol();
    } else if (q.Navigation()->AdvanceInsert()) {
      bool canAdd = true;
      q.CanAddRow(canAdd);
      col = q.FirstAdvanceCol();
      if (canAdd) {
        q.Model().AppendEmptyRow();
        ++row;
        FireEvent(Completed(), q.OnAutoAddRow, &q, q.RowCount() - q.FixedFooters() - 1);
        if (row >= q.RowCount()) return false;
        bool editable = false;
        for (int c = q.FixedCols(); c < q.ColCount() && !editable; ++c) {
          editable = q.CanEditCell(q.RealColIndex(c), row);
        }
        if (!editable) return false;
      }
    } else if (q.Navigation()->AdvanceOnEnterLoop()) {
      row = q.FixedRows();
      col = q.FirstAdvanceCol();
    }
  } else if (forward) {
    if (row == lastNormalRow) {
      if (col + 1 != q.ColCount() - q.FixedRightCols()) {
        row = q.FixedRows();
        if (++col >= q.ColCount()) col = q.FirstAdvanceCol();
      } else if (q.Navigation()->AdvanceInsert()) {
        q.fw::TCustomGrid::SetColCount(q.ColCount() + 1);
        col = pastArea;
        row = q.FixedRows();
        FireEvent(Completed(), q.OnAutoInsertCol, &q, q.Model().ReportedCol(q.ColCount() - q.FixedRightCols() - 1));
      } else {
        row = q.FixedRows();
        col = q.FirstAdvanceCol();
        q.Invalidate();
      }
    } else {
      ++row;
    }
  } else if (q.Navigation()->AdvanceDirection() == adLeftRight) {
    if (col > q.FirstAdvanceCol()) {
      --col;
    } else {
      row = row > q.FixedRows() ? row - 1 : lastNormalRow;
      col = q.ColCount() - q.FixedRightCols() - 1;
    }
  } else {
    if (row > q.FixedRows()) {
      --row;
    } else {
      col = col > q.FirstAdvanceCol() ? col - 1 : q.ColCount() - q.FixedRightCols() - 1;
      row = lastNormalRow;
    }
  }
  return true;
}

void TVxStringGrid::AdvanceEdit(int col, int row, bool force, bool autoEdit, bool forward, bool retry, bool edit) {
  if (!Navigation()->AdvanceOnEnter() && !force) return;
  // With no normal row left the current cell is parked outside the grid, or on a header or footer row the grid
  // keeps: there is no cell to go on to.
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  if (RowCount() - FixedFooters() <= model_->HeaderRowsKept()) return;
  // A current cell left on a footer row (a filter that hid its row moves it there) has no next cell: the walk
  // counts on starting from a normal row, and from a footer its next row lies past the grid.
  if (row >= RowCount() - FixedFooters()) return;
  if (MouseActions()->RangeSelectAndEdit() && !Options().Contains(fw::goEditing)) {
    SetOptions(Options() + fw::TGridOptions{fw::goEditing});
  }
  if (!retry) edit_->KeepMoveOrigin(fw::TPoint{col, row});
  const fw::TPoint previous{col, row};
  edit_->ForgetTypedChar();

  // The walk to the next editable cell.
  std::set<std::pair<int, int>> passed{{col, row}};
  const long long pass = static_cast<long long>(ColCount()) * RowCount();
  for (long long steps = 0;; ++steps) {
    TDisplCol stepCol{col};
    TDisplRow stepRow{row};
    const bool stepped = edit_->StepAdvance(stepCol, stepRow, forward);
    col = stepCol.Index();
    row = stepRow.Index();
    if (!stepped) return;
    bool canEdit = true;
    CanEditCellEx(RealColIndex(col), row, canEdit);
    if (canEdit) break;
    if (!passed.insert({col, row}).second || steps >= pass) return;
  }

  // The columns reported are the real ones; a target the handler changes is taken back where it shows.
  bool allow = true;
  const fw::TPoint origin = edit_->MoveOrigin();
  const int originCol = model_->ReportedCol(origin.X);
  int targetCol = model_->ReportedCol(col);
  FireEvent(StateBefore(), OnAutoAdvance, this, origin.Y, originCol, row, targetCol, allow);
  if (targetCol != model_->ReportedCol(col)) col = std::min(RealToDisplCol(targetCol), ColCount() - 1);
  if (!allow) {
    SelectCell(previous.X, previous.Y);
  } else {
    bool allowChange = true;
    FireEvent(StateBefore(), OnCellChanging, this, origin.Y, originCol, row, model_->ReportedCol(col), allowChange);
    const FlagScope advancing = edit_->AdvanceRun();
    if (allowChange) {
      MoveColRow(col, Row(), true, true);
      SetRow(row);
    } else {
      SelectCell(previous.X, previous.Y);
    }
  }

  if (!edit) return;
  const int realCol = RealColIndex(col);
  if ((autoEdit && Navigation()->AdvanceAutoEdit()) || IsControlCell(realCol, row)) {
    if (!CanEditCell(realCol, row)) return;
    // The edit now starts here: its validation and Escape compare with, and write into, this cell, not the
    // one the previous edit started in.
    SaveEditOriginal(Col(), Row());
    ShowEditor();
    if (IsControlCell(realCol, row)) {
      // A control cell is entered with a click just inside its top left corner.
      FlagScope advancing = edit_->AdvanceRun();
      MoveColRow(previous.X, previous.Y, true, false);
      MoveColRow(col, row, true, false);
      if (!IsControlCell(RealColIndex(previous.X), previous.Y)) {
        fw::TPoint at;
        if (CellPressPoint(CellRect(col, row), at)) {
          MouseDown(fw::mbLeft, fw::TShiftState{}, at.X, at.Y);
          MouseUp(fw::mbLeft, fw::TShiftState{}, at.X, at.Y);
        }
        if (Navigation()->AdvanceDirection() == adTopBottom) HideEditor();
      }
      advancing.Close();
      bool ignored = true;
      FireEvent(Completed(), OnCellChanging, this, previous.Y, model_->ReportedCol(previous.X), Row(),
                model_->ReportedCol(Col()), ignored);
      // The cell left behind edited in an editor of its own: the framework's text editor is not wanted here.
      TEditorType previousKind = DefaultEditor;
      GetCellEditorCombo(RealColIndex(previous.X), previous.Y, previousKind);
      if (!IsTextEditorKind(previousKind)) HideEditor();
    }
  }
  if (MouseActions()->DisjunctRowSelect()) {
    ClearRowSelect();
    model_->SetShownRowSelect(TDisplRow{Row()}, true);
  }
}

void TVxStringGrid::StartControlEdit(int displCol, int row, const std::string& controlId) {
  const TDisplCol col{displCol};
  const TRealCol realCol = RealOf(col);
  const std::string text = GetCellEx(realCol.Index(), row);
  const std::string next = GetNextHTMLControlID(text, controlId);
  if (next.empty()) {
    if (CanFocus()) SetFocus();
    return;
  }
  // Laid out as the cell paints and a click hit-tests it: the grid's images and picture container size the
  // pictures before the control, so the editor lands on the control that shows.
  THTMLTextParams params;
  params.ControlId = next;
  HitTestCellHTML(col, TDisplRow{row}, text, -1, -1, params);
  ShowControlEditor(text, params.ControlType, row, realCol.Index(), params.ControlRect, params.ControlValue, next);
}

}  // namespace ui
