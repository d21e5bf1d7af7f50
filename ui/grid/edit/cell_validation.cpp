// The end of an edit: the edited value checked and accepted or refused (cell checker, OnCellValidate,
// the row's modified mark, undo, the change notice), the value an edit left waiting checked as its edit ends
// or the current cell moves, a refused value reopened in the editor with the invalid-entry balloon, and the
// change reports of the cells and footers.
#include <windows.h>

#include <commctrl.h>

#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/cell_checker.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

bool TGridEditing::ValidateCell(const std::string& Value) {
  if (!ValidatePending() || validating_ || Freeing()) return true;
  validatePending_ = false;
  bool valid = true;
  const int col = EditedCell().Col.Index();
  const int row = EditedCell().Row.Index();
  // Whether the cell took another text than it held (the handler may correct the value back to it).
  bool changed = false;
  {
    const FlagScope scope(validating_);
    // The check and what it writes are the edit's own; the value is measured against the text the cell holds
    // apart from the edit: the one it opened on, or the one the program wrote while the editor was open.
    const fw::PairedScope own = OwnWriteRun();
    const std::string held = HeldText();
    std::string value = Value;
    validatedValue_ = value;
    if (value != held) {
      const bool advanceOnEnter = q.Navigation()->AdvanceOnEnter();
      q.Navigation()->SetAdvanceOnEnter(false);
      TVxStringGridCheck* const checker = q.CellChecker();
      try {
        if (checker != nullptr && checker->AutoCorrect) value = checker->Correct(col, row, value);
        FireEvent(StateBefore(), q.OnCellValidate, &q, col, row, value, valid);
        if (value != held && q.FixedCols() > 0) MarkEditRowModified(TDisplRow{row});
        if (valid) q.CellValidated(col, row);
        if (checker != nullptr && checker->AutoMarkError) value = checker->MarkError(col, row, value);
        if (valid && q.UndoRedo() != nullptr) q.UndoRedo()->RecordChange(col, row, value, held);
      } catch (...) {
        q.Navigation()->SetAdvanceOnEnter(advanceOnEnter);
        // A check that raised accepted nothing: the value still waits for its validation, so the editor left
        // open is closed and checked again when the current cell moves.
        validatePending_ = true;
        throw;
      }
      q.Navigation()->SetAdvanceOnEnter(advanceOnEnter);
      validatedValue_ = value;
      // Before a refused edit opens again: what its write-back wrote beside the text goes back with the text.
      kinds_->Of(CurrentEditor()).WriteBackSettled(EditedCell().Col, EditedCell().Row, valid);
      if (valid) {
        correctionInCell_ = false;
        q.SetCellEx(col, row, value);
      } else {
        const bool corrected = value != Value;
        ReopenRefusedEdit(corrected, value, std::wstring(), false);
        const bool asked = !refusalEndsEdit_;
        if (asked && (!q.InvalidEntryTitle.empty() || !q.InvalidEntryText.empty())) ShowInvalidEntryBalloon();
      }
      changed = valid && EditCellRawText() != held;
    }
    const TEditOriginals kept = EditOriginals();
    q.SaveEditOriginal(q.Col(), q.Row());
    // A refused value (the handler's correction too) is no value of the cell's: the next one is checked again.
    if (!valid) RestoreEditOriginals(kept);
  }
  if (valid) q.HideFocusWindow();
  // Told once the cell holds the value as validated, the handler's or the checker's correction in it.
  if (changed) TellAcceptedChange(col, row);
  return valid;
}

void TGridEditing::TellAcceptedChange(int col, int row) {
  try {
    q.CellsChanged(fw::TRect{col, row, col, row});
  } catch (...) {
    // An editor control still open on the cell: its edit goes on from the value the cell took.
    if (editing_ && nonTextEditing_) {
      HoldEditCellText();
      EditorValueOpened(EditorValueText());
      validatePending_ = true;
    }
    throw;
  }
}

bool TGridEditing::CheckPendingValue() {
  if (!ValidatePending() || validating_) return true;
  // The edited cell's own text, never the text of a cell the current cell moved to meanwhile, also where its
  // column was hidden since. An edited cell that is no longer in the grid has nothing left to validate.
  const TRealCell editCell = EditedCell();
  if (!EditCellInGrid()) {
    DropPendingValidation();
    return true;
  }
  // The edit of a merged area went into its base cell: that is the text to validate.
  const TRealCell edited = q.BaseCellOf(editCell.Col, editCell.Row);
  const auto check = [&] {
    return q.CellIsWide(editCell.Col.Index(), editCell.Row.Index())
               ? q.ValidateWideCell(q.GetCellWideText(edited.Col.Index(), edited.Row.Index()))
               : q.ValidateCell(q.GetRawCellText(edited.Col.Index(), edited.Row.Index()));
  };
  if (EditCellShown()) return check();
  // A hidden column's cell has no editor to open again on a refusal: refused, it keeps the text it held, and
  // the check is over all the same.
  const FlagScope ending(refusalEndsEdit_);
  check();
  return true;
}

bool TGridEditing::ValidateWideCell(const std::wstring& Value) {
  if (!ValidatePending() || validating_ || Freeing()) return true;
  validatePending_ = false;
  bool valid = true;
  const int col = EditedCell().Col.Index();
  const int row = EditedCell().Row.Index();
  bool changed = false;
  {
    const FlagScope scope(validating_);
    // As for a text cell: measured against the cell's text apart from the edit.
    const fw::PairedScope own = OwnWriteRun();
    const std::string held = HeldText();
    const std::wstring heldWide = HeldWideText();
    std::wstring value = Value;
    if (value != heldWide) {
      try {
        q.CellValidated(col, row);
        FireEvent(StateBefore(), q.OnCellValidateWide, &q, col, row, value, valid);
        if (value != heldWide && q.ShowModified()->Enabled() && q.FixedCols() > 0) {
          MarkEditRowModified(TDisplRow{row});
        }
      } catch (...) {
        validatePending_ = true;  // as for a text cell: nothing was accepted
        throw;
      }
      kinds_->Of(CurrentEditor()).WriteBackSettled(EditedCell().Col, EditedCell().Row, valid);
      if (valid) {
        correctionInCell_ = false;
        StoreWideTextAtBase(col, row, value);
        q.InvalidateCellArea(col, row);
      } else {
        ReopenRefusedEdit(value != Value, std::string(), value, true);
      }
      changed = valid && EditCellRawText() != held;
    }
    const TEditOriginals kept = EditOriginals();
    q.SaveEditOriginal(q.Col(), q.Row());
    if (!valid) RestoreEditOriginals(kept);
  }
  // Told once the cell holds the value, as for a text cell.
  if (changed) TellAcceptedChange(col, row);
  return valid;
}

bool TGridEditing::Freeing() const {
  // The owner goes with the grid: an edit ended by the freeing is told to nobody.
  return q.ComponentState().Contains(fw::csDestroying);
}

void TGridEditing::MarkEditRowModified(TDisplRow row) {
  // The modified flags follow the grid's rows, as the row indicator that shows them.
  q.SetRowModified(row.Index(), true);
}

TGridEditing::TEditOriginals TGridEditing::EditOriginals() const {
  return TEditOriginals{HeldText(), openedWide_, valueBeforeEdit_, ValueBeforeEditCell()};
}

void TGridEditing::RestoreEditOriginals(const TEditOriginals& kept) {
  heldText_.KeepHeld(kept.value);
  openedWide_ = kept.wide;
  SetValueBeforeEdit(kept.before, kept.beforeCell);
}

void TGridEditing::ReopenRefusedEdit(bool withValue, const std::string& value, const std::wstring& wideValue,
                                     bool wide) {
  const TRealCell edited = EditedCell();
  const int col = edited.Col.Index();
  const int row = edited.Row.Index();
  const bool otherColumn = !(q.CurrentRealCol() == edited.Col);
  // The same edit goes on: the grid taking the focus back from the editor, the move back to the edited cell and
  // the opening read the cell, which holds the refused value; the texts from before the edit stay what Escape
  // puts back and what the next value is checked against.
  const TEditOriginals kept = EditOriginals();
  const std::string& original = kept.value;
  const std::wstring originalWide = HeldWideText();
  const fw::PairedScope keepBeforeEdit([this, &kept] { RestoreEditOriginals(kept); });
  if (refusalEndsEdit_) {
    // No editor outlives the step that ended the edit: the cell keeps the text it held.
    if (wide) {
      StoreWideTextAtBase(col, row, originalWide);
      q.InvalidateCellArea(col, row);
    } else {
      q.SetCellEx(col, row, original);
    }
    return;
  }
  q.HideEditor();
  // The text editor opens again on the text from before the edit, the one its Escape goes back to; the
  // handler's correction comes into it afterwards as the edit's value.
  const bool controlShown = nonTextEditing_ && editing_;
  const bool correctedInEditor = withValue && !wide && !controlShown && IsTextEditorKind(CurrentEditor());
  if (wide) {
    // The edit of a merged area is its base cell's: the cell under the area keeps its own text.
    StoreWideTextAtBase(col, row, withValue ? wideValue : originalWide);
    q.InvalidateCellArea(col, row);
  } else {
    q.SetCellEx(col, row, withValue && !correctedInEditor ? value : original);
  }
  if (otherColumn || q.Row() != row) q.MoveToCell(q.DisplOf(edited.Col).Index(), row);
  validatePending_ = true;
  // A non-text editor that is still shown stays the cell's editor (it takes the value itself): showing
  // the text editor over it would end its edit with the refused value written back.
  if (controlShown) {
    correctionInCell_ = correctionInCell_ || withValue;
    return;
  }
  // The editor opens again while this validation is still under way: the guard steps aside for it.
  {
    const FlagScope steppingAside(validating_, false);
    const FlagScope reopening(reopeningEditor_);
    q.ShowCellEdit();
  }
  if (correctedInEditor) ShowCorrectionInEditor(col, row, value);
  // An editor control opened again on the correction in the cell holds a value that is none of the cell's
  // yet: it counts as changed, so leaving it checks the correction, and a cancel puts the text back.
  if (withValue && !correctedInEditor) {
    correctionInCell_ = true;
    valueAtShowIsCorrection_ = true;
  }
  if (!withValue && otherColumn && q.InplaceEditor() != nullptr) q.InplaceEditor()->Invalidate();
}

void TGridEditing::ShowCorrectionInEditor(int col, int row, const std::string& value) {
  fw::TInplaceEdit* editor = q.InplaceEditor();
  if (editor == nullptr || !q.EditorMode() || !editor->HandleAllocated()) {
    q.SetCellEx(col, row, value);
    return;
  }
  // The grid's own write, no typing of the user's: the cell follows the editor's text as it does for typing.
  const FlagScope quiet = EditorLoadRun();
  editor->SetText(value);
  if (q.GetRawCellText(col, row) != value) q.SetCellEx(col, row, value);
}

void TGridEditing::ShowInvalidEntryBalloon() {
  HWND target = nullptr;
  if (!nonTextEditing_ && editing_) {
    fw::TInplaceEdit* editor = q.InplaceEditor();
    if (editor != nullptr && editor->HandleAllocated()) target = editor->Handle();
  } else if (editControl_ != nullptr && editControl_->HandleAllocated()) {
    target = editControl_->Handle();
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof(combo);
    const bool editableCombo = GetComboBoxInfo(target, &combo) != FALSE &&
                               (GetWindowLongPtrA(target, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
    if (editableCombo && combo.hwndItem != nullptr) target = combo.hwndItem;
  }
  // Check boxes and date pickers record no control: there is nothing to show the balloon on.
  if (target == nullptr) return;
  const std::wstring title = WidenText(q.InvalidEntryTitle);
  const std::wstring text = WidenText(q.InvalidEntryText);
  EDITBALLOONTIP tip{};
  tip.cbStruct = sizeof(tip);
  tip.pszTitle = title.c_str();
  tip.pszText = text.c_str();
  tip.ttiIcon = static_cast<INT>(q.InvalidEntryIcon);
  SendMessageA(target, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

// The footer's figures follow the cells wherever they are read or painted (FollowFooterFigures): an accepted edit
// and a change of cells ask nothing of them, and the update brings them up to date now.
void TVxStringGrid::CellValidated(int, int) {}

void TVxStringGrid::CellsChanged(const fw::TRect& cells) {
  if (model_->GatheredCellsChanged(cells)) return;
  FireEvent(Completed(), OnCellsChanged, this, cells);
}

void TVxStringGrid::CellsChangedUpdate() { FollowFooterFigures(); }

void TGridEditing::StoreWideTextAtBase(int col, int row, const std::wstring& value) {
  const fw::PairedScope own = OwnWriteRun();
  const fw::TPoint base = q.BaseCellOf(col, row);
  std::wstring held;
  DecodeUnicodeText(q.GetRawCellText(base.X, base.Y), held);
  if (value != held) q.SetCellWideText(base.X, base.Y, value);
}

}  // namespace ui
