// The grid's step inside the framework's handling of every press: range-select-and-edit, the fixed cells'
// drop-down button with its menu, fixed-cell editing and the synchronised grid; and the fixed-cell editor.
#include "framework/menus/menu.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_trans_editors.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// A press runs through MouseDown in a fixed order: switching editing on or off, the drop-down
// button of a hovered fixed cell, the framework's own press, then fixed-cell editing or the
// synchronised grid. A step that takes the press returns, so the later ones do not see it.
// EditFixedCell first stores an editor still open, asks OnCanEditCell and records the cell;
// ShowFixedCellEditor then lays the grid's shared edit or combo over it. FixedCellEditChange reads
// that record to name the cell in OnEditChange.
constexpr int kDropDownButtonWidth = 16;
// A press this close to a fixed cell's border sizes it instead of opening its editor.
constexpr int kSizingMargin = 4;

fw::TRect Shrunk(fw::TRect rect, int by) {
  rect.Left += by;
  rect.Top += by;
  rect.Right -= by;
  rect.Bottom -= by;
  return rect;
}

}  // namespace

// The double-click and right-click handlers also call this with a made-up left press and an empty
// shift state, so it cannot count on a real mouse message behind it. c and r are shown indexes;
// calls about a cell's content need the real column.
void TVxStringGrid::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  const fw::TGridCoord cell = MouseCoord(X, Y);
  const int c = cell.X;
  const int r = cell.Y;
  const bool valid = c >= 0 && r >= 0;
  fw::TGridOptions options = Options();

  if (MouseActions()->RangeSelectAndEdit() && Button == fw::mbLeft && !MouseActions()->EditOnDblClickOnly()) {
    const bool onCurrent = c == Col() && r == Row();
    // Only a press on the cell that is already current turns editing on. The option goes in before
    // the framework handles the press, and the editor opens after it.
    if (onCurrent && !options.Contains(fw::goEditing) && valid && CanEditCell(RealColIndex(c), r)) {
      options.Include(fw::goEditing);
      SetOptions(options);
      TBaseGrid::MouseDown(Button, Shift, X, Y);
      ShowCellEdit();
      return;
    }
    // A shift press on another cell extends the range, which the framework does not do while
    // goEditing is set, so the option comes out before the press is passed on.
    if (!onCurrent && options.Contains(fw::goEditing) && Shift.Contains(fw::ssShift)) {
      options.Exclude(fw::goEditing);
      SetOptions(options);
      TBaseGrid::MouseDown(Button, Shift, X, Y);
      return;
    }
  }

  if (valid && IsHoverFixedCell(c, r) && ControlLook()->FixedDropDownButton()) {
    const fw::TRect rect = CellRect(c, r);
    const int margin = options.Contains(fw::goColSizing) ? 2 : 0;
    // With the cell's right edge at 100, the button takes X from 85 to 99, or to 97 when columns
    // can be sized, which leaves the border to sizing.
    if (X > rect.Right - kDropDownButtonWidth && X < rect.Right - margin) {
      input_->SetFixedDropDownPressed(true);
      if (FixedDropDownMenu() != nullptr || OnFixedDropDownClick) {
        // While hover is frozen, neither a mouse move nor the mouse leaving changes the hovered
        // fixed cell, so the cell keeps its look under the menu.
        input_->FreezeHover(true);
        fw::TPopupMenu* menu = FixedDropDownMenu();
        // The menu's tag and the event name the real column.
        if (menu != nullptr) menu->SetTag(model_->ReportedCol(c));
        bool keepHighlighted = false;
        FireEvent(StateBefore(), OnFixedDropDownClick, this, model_->ReportedCol(c), r, menu, keepHighlighted);
        if (menu != nullptr) {
          input_->DropActivePress();
          input_->SetHoveredFixedCell(fw::TGridCoord{c, r});
          RepaintCell(c, r);
          const fw::TPoint at = ClientToScreen(fw::TPoint{rect.Right - kDropDownButtonWidth, rect.Top});
          menu->Popup(at.X, at.Y);
          input_->SetHoveredFixedCell(fw::TGridCoord{-1, -1});
          RepaintCell(c, r);
        }
        // The handler decides whether the highlight outlasts this press. The return keeps the
        // press from the framework, so it neither selects nor starts a move.
        input_->FreezeHover(keepHighlighted);
        return;
      }
    }
  }

  const fw::TGridCoord hovered = input_->HoveredFixedCell();
  // Only the fixed row next to the data has the pressed look: with two fixed rows that is row 1.
  if (hovered.X >= 0 && hovered.Y >= 0 && hovered.Y == TBaseGrid::FixedRows() - 1 &&
      ControlLook()->FixedGradientDownFrom() != fw::clNone) {
    input_->SetFixedCellPressed(true);
    RepaintCell(hovered.X, hovered.Y);
  }

  {
    // The inner block ends the flag before CellChangedHook and the editing steps below, which must
    // not count as part of the framework's press.
    const FlagScope inside = input_->FrameworkPressRun();
    TBaseGrid::MouseDown(Button, Shift, X, Y);
  }
  if (valid) CellChangedHook(c, r);
  if (Shift.Contains(fw::ssShift) && SelectionRectangle) Invalidate();

  const bool fixedRow = valid && r < TBaseGrid::FixedRows();
  const bool fixedCol = valid && c < FixedCols();
  if (fixedRow || fixedCol) {
    TMouseActions* actions = MouseActions();
    // With sizing off the whole cell opens the editor. With it on, a cell spanning 0 to 100 by 0
    // to 20 opens for X 4 to 95 and Y 4 to 15.
    const auto insideMargin = [&](fw::TGridOption sizing) {
      return !options.Contains(sizing) || PointInside(Shrunk(CellRect(c, r), kSizingMargin), X, Y);
    };
    // A corner cell is in both a fixed row and a fixed column, and the row setting is tried first.
    // The return also covers a press on the margin, which then does nothing more.
    if (actions->FixedRowsEdit() == fceLeftClick && Button == fw::mbLeft && fixedRow) {
      if (insideMargin(fw::goColSizing)) EditFixedCell(c, r);
      return;
    }
    if (actions->FixedColsEdit() == fceLeftClick && Button == fw::mbLeft && fixedCol) {
      if (insideMargin(fw::goRowSizing)) EditFixedCell(c, r);
      return;
    }
    if ((actions->FixedRowsEdit() == fceRightClick && Button == fw::mbRight && fixedRow) ||
        (actions->FixedColsEdit() == fceRightClick && Button == fw::mbRight && fixedCol)) {
      EditFixedCell(c, r);
      return;
    }
  }

  // The cast gives null for no grid or one of another kind. Positions are read after the press, so
  // the new ones are passed on; row 12 is not passed to a grid of 10 rows, which keeps its own.
  auto* synced = dynamic_cast<TVxStringGrid*>(SyncGrid()->Grid());
  if (synced != nullptr && synced != this) {
    if (SyncGrid()->SelectionColumn() && Col() < synced->ColCount()) synced->SetCol(Col());
    if (SyncGrid()->SelectionRow() && Row() < synced->RowCount()) synced->SetRow(Row());
  }
}

void TVxStringGrid::EditFixedCell(int col, int row) {
  // An open editor that refuses its value stays, and the new cell is not opened.
  if (!input_->CommitFixedCellEditor()) return;
  // The cell is asked about, remembered and edited by its real column, as every other cell is.
  const TRealCol realCol = RealOf(TDisplCol{col});
  bool canEdit = true;
  FireEvent(StateBefore(), OnCanEditCell, this, row, realCol.Index(), canEdit);
  if (!canEdit) return;
  // Recorded before the editor receives its text, so a change reported while it is filled already
  // names this cell.
  input_->SetFixedEditCell(TRealCell{realCol, TDisplRow{row}});
  TGridFixedCellEditor kind = col == 0 ? MouseActions()->FixedColsEditor() : MouseActions()->FixedRowsEditor();
  FixedEdit(realCol.Index(), row, kind, MouseActions()->FixedComboValues());
  input_->ShowFixedCellEditor(kind, Shrunk(CellRect(col, row), 1), GetCellEx(realCol.Index(), row), realCol,
                              TDisplRow{row});
}

// A missing or hidden editor counts as stored. False means a visible one rejected its value, and
// the caller must leave it open.
bool TGridInput::CommitFixedCellEditor() {
  TGridTransEdit* edit = q.EditPart().TransEdit();
  if (edit != nullptr && edit->Visible() && !edit->ValidateAndStore()) return false;
  TGridTransCombo* combo = q.EditPart().TransCombo();
  if (combo != nullptr && combo->Visible() && !combo->ValidateAndStore()) return false;
  return true;
}

void TGridInput::ShowFixedCellEditor(TGridFixedCellEditor kind, const fw::TRect& rect, const std::string& text,
                                     TRealCol realCol, TDisplRow row) {
  const auto changed = [this](fw::TObject* Sender) { q.FixedCellEditChange(Sender); };
  if (kind == fceComboEdit || kind == fceComboList) {
    TGridTransCombo* combo = q.EditPart().TransCombo();
    if (combo == nullptr) return;
    if (combo->Parent() != &q) combo->SetParent(&q);
    combo->SetStyle(kind == fceComboEdit ? fw::csDropDown : fw::csDropDownList);
    // The items go in before the text, because a drop-down list can show only a text that is among
    // them.
    combo->Items()->Assign(q.MouseActions()->FixedComboValues());
    // The combo starts a pixel further up and left than the edit would: a rectangle from 1 to 99
    // gives left 0 and width 99.
    combo->SetBounds(rect.Left - 1, rect.Top - 1, rect.Right - rect.Left + 1, rect.Bottom - rect.Top);
    combo->SetText(text);
    combo->Col = realCol.Index();
    combo->Row = row.Index();
    combo->OnChange = changed;
    combo->SetVisible(true);
    if (combo->CanFocus()) combo->SetFocus();
    return;
  }
  TGridTransEdit* edit = q.EditPart().TransEdit();
  if (edit == nullptr) return;
  if (edit->Parent() != &q) edit->SetParent(&q);
  edit->SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
  edit->SetText(text);
  edit->Col = realCol.Index();
  edit->Row = row.Index();
  edit->OnChange = changed;
  edit->SetVisible(true);
  if (edit->CanFocus()) edit->SetFocus();
}

// The cell comes from the record EditFixedCell made, not from the control; a sender that is no
// control reports an empty text.
void TVxStringGrid::FixedCellEditChange(fw::TObject* Sender) {
  if (!OnEditChange) return;
  auto* control = dynamic_cast<fw::TControl*>(Sender);
  const TRealCell edited = input_->FixedEditCell();
  FireEvent(Completed(), OnEditChange, this, edited.Col.Index(), edited.Row.Index(),
            control != nullptr ? control->Text() : std::string());
}

}  // namespace ui
