// The in-place edit cycle around the cell editors: the value remembered before editing, opening the
// editor from code, closing it with the value written back, the end-of-edit notice, navigation keys that
// leave an editor, and the texts handed to and taken from the text editor.
#include <windows.h>

#include <optional>
#include <string>

#include "framework/controls/inplace_edit.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/edit/eight_bit_cell_text.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

// The edit cycle's state lives from the grid's construction to the end of its destructor.
TGridEditing* MakeGridEditing(TVxStringGrid& grid) { return new TGridEditing(grid); }

void TGridEditingDelete::operator()(TGridEditing* editing) const { delete editing; }

void TGridEditing::GridKeyDown(WORD& key, fw::TShiftState shift) { q.KeyDown(key, shift); }
void TGridEditing::GridKeyPress(char& key) { q.KeyPress(key); }
bool TGridEditing::GridSelectCell(TDisplCol col, TDisplRow row) { return q.SelectCell(col.Index(), row.Index()); }
void TGridEditing::ForgetTypedChar() { typedChar_ = 0; }
void TGridEditing::DropPendingValidation() { validatePending_ = false; }
void TGridEditing::EndEditorShown() { editing_ = false; }

bool TGridEditing::GoOnWithOpenEdit() {
  // The check ended nothing: what is typed from now on is measured against the value it accepted (the cell's
  // text, which the check took as the text held) and checked as the edit ends, however it ends.
  if (!editing_ || validatePending_ || !q.EditorMode() || !(EditedCell() == q.CurrentRealCell())) return false;
  validatePending_ = true;
  return true;
}

void TGridEditing::SaveEditOriginal(int ACol, int ARow) {
  // An editor control stays open while the current cell moves (a program's selection, the focus coming
  // back): its edit belongs to the cell it was opened on until it closes. An edit whose value waits for its check
  // keeps its cell and the text it is measured against, its editor open or closed (a check that raised leaves it
  // waiting), also where the current cell is another one now with no move to check it (the columns under it
  // shown, hidden or moved): F2 or Enter on the grid, a click on the current cell.
  const TRealCell cell{q.RealOf(TDisplCol{ACol}), TDisplRow{ARow}};
  if ((Editing() && NonTextEditing()) || validatePending_) return;
  SetEditCell(cell);
  HoldEditCellText();
}

void TVxStringGrid::Click() {
  TBaseGrid::Click();
  edit_->EndEditorActive();
  SaveEditOriginal(Col(), Row());
}

void TGridEditing::ShowCellEdit() {
  if (!CheckValueWaitingElsewhere()) return;
  const int realCol = q.GetRealCol();
  if (q.HasCheckBox(realCol, q.Row()) || q.IsRadio(realCol, q.Row()) || q.IsRadioButton(realCol, q.Row()) ||
      q.IsButton(realCol, q.Row())) {
    return;
  }
  if (q.Row() < q.TopRow()) q.SetTopRow(q.Row());
  if (q.Col() < q.LeftCol()) q.SetLeftCol(q.Col());
  editStartText_ = q.GetCellEx(realCol, q.Row());
  // An edit opened from code is of the current cell: its end writes there, never into the cell that was
  // clicked last.
  OpenEditOfCurrentCell();
  q.ShowEditor();
}

bool TGridEditing::CheckValueWaitingElsewhere() {
  // The current cell is another one than the cell whose value waits, with no move of it to check that value (the
  // columns under it were shown, hidden, moved or inserted): the value is checked before an edit opens here, as a
  // move would check it. Refused, its own editor is open on it again.
  if (!validatePending_ || Editing() || EditedCell() == q.CurrentRealCell()) return true;
  return CheckPendingValue();
}

void TGridEditing::HideCellEditor() {
  if (!Editing()) return;
  // An editor that held the focus leaves it with the grid, whoever closes it and however its kind hides its
  // window (a window disabled while it has the focus leaves it with none; a pop-up closing hands it to the form
  // itself): the user's next keys go to the grid. A user's step that took the focus to another control has
  // moved it already.
  fw::PairedScope focusBack;
  if (FocusInEditor()) {
    focusBack = fw::PairedScope([this] {
      const HWND focus = GetFocus();
      const bool noControl = focus == nullptr || focus == GetAncestor(q.Handle(), GA_ROOT) ||
                             !IsWindowVisible(focus) || !IsWindowEnabled(focus);
      if (noControl) GiveFocusBackToGrid();
    });
  }
  {
    // What the editor makes of its value as it is left is no change of the user's.
    const FlagScope quiet = EditorExitRun();
    q.HideEditor();
    // The value goes back into the cell it was edited in, also when the current cell moved meanwhile (a click
    // or a drag elsewhere ends the edit only once the cell has moved).
    StoreCellEditorValue(EditedOrCurrentCell());
  }
  editing_ = false;
  // Before the value is checked: a message box the check shows gives the focus back to the grid.
  focusBack.Close();
  // The edit ends here, however the editor was closed (a key of its own, a scroll, the wheel, a drag, the
  // program): the value it left is checked and told now, not when the current cell next moves. A move being
  // decided checks it itself, and refuses the move with it. A refused value opens its editor again, as on
  // Enter: the cell stays where it is.
  if (!DecidingMove() && !CheckPendingValue()) return;
  q.SelectCell(q.Col(), q.Row());
}

bool TGridEditing::FocusInEditor() const {
  if (!q.HandleAllocated()) return false;
  const HWND grid = q.Handle();
  const HWND focus = GetFocus();
  if (focus == nullptr || focus == grid) return false;
  if (IsChild(grid, focus)) return true;
  return GetAncestor(focus, GA_ROOT) != GetAncestor(grid, GA_ROOT) &&
         GetAncestor(focus, GA_ROOTOWNER) == GetAncestor(grid, GA_ROOTOWNER);
}

void TGridEditing::GiveFocusBackToGrid() {
  if (!q.CanFocus()) return;
  const FlagScope ignoring = IgnoreEnterRun();
  const fw::PairedScope alwaysEditBack(
      [this, alwaysEdit = q.Navigation()->AlwaysEdit()] { q.Navigation()->SetAlwaysEdit(alwaysEdit); });
  q.Navigation()->SetAlwaysEdit(false);
  q.SetFocus();
}

void TGridEditing::PostEditDone(int ACol, int ARow) {
  // The edit has ended, and its end is posted, whatever the handler of the notice does.
  const fw::PairedScope ended([this, ACol, ARow] {
    EndEditorShown();
    const UINT message = GridEditDoneMessage();
    if (message != 0 && q.HandleAllocated()) {
      PostMessageA(q.Handle(), message, static_cast<WPARAM>(ACol), static_cast<LPARAM>(ARow));
    }
  });
  FireEvent(Completed(), q.OnEditingDone, &q);
}

void TGridEditing::ReportEditorChange(const std::string& text, TEditorChange change) {
  // A key that left the same edit open with another text than it found: the text the user now sees is one
  // change, whatever was told before.
  if (change == TEditorChange::LeftOpen) heardEditorText_.Forget();
  if (changeHeld_ || HearQuietEditorChange(text)) return;
  if (!heardEditorText_.Changed(text) || !q.OnEditChange) return;
  // While an editor is open its edit belongs to the cell it was opened on, wherever the current cell is.
  const TRealCell edited = Editing() ? EditedOrCurrentCell() : q.CurrentRealCell();
  FireEvent(Completed(), q.OnEditChange, &q, edited.Col.Index(), edited.Row.Index(), text);
}

bool TGridEditing::HearQuietEditorChange(const std::string& text) {
  // Neither filling the editor, nor putting the cell's value back into it after Escape, nor what it makes of its
  // text as it is left is the user's change.
  if (!loadingEditor_ && !editorValueCancelled_ && !exitingEditor_) return false;
  heardEditorText_.Heard(text);
  return true;
}

void TGridEditing::ReportDateTimeChange(fw::TDateTime value) {
  // As a text: filling the editor, or putting the cell's value back after Escape, is no change of the user's.
  if (loadingEditor_ || editorValueCancelled_) {
    heardDateTime_.Heard(value);
    return;
  }
  if (!heardDateTime_.Changed(value)) return;
  FireEvent(Completed(), q.OnDateTimeChange, &q, q.GetRealCol(), q.Row(), value);
}

void TGridEditing::HandleEditorKey(WORD Key, fw::TShiftState Shift) {
  const FlagScope ignoring = IgnoreEnterRun();
  // The edit ends with the key: the editor closed checks its value; with none open, the value waiting is
  // checked here. A value its check refused is being edited again: the key goes no further.
  const bool editorOpen = Editing();
  q.HideCellEditor();
  if (editorOpen ? ValidatePending() : !CheckPendingValue()) return;
  if (q.Navigation()->AppendOnArrowDown() && Key == VK_DOWN && q.IsLastRow()) q.AppendRow();
  // Tab goes on as the grid's own Tab does, through the advance, which wraps rows both ways; it comes after
  // the grid took the focus, so that the editor the advance opens keeps it.
  const bool tabs = Key == VK_TAB && q.Options().Contains(fw::goTabs);
  if (!tabs && (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN))) {
    WORD replayed = Key;
    q.KeyDown(replayed, Shift);
  }
  const fw::PairedScope alwaysEditBack(
      [this, alwaysEdit = q.Navigation()->AlwaysEdit()] { q.Navigation()->SetAlwaysEdit(alwaysEdit); });
  q.Navigation()->SetAlwaysEdit(false);
  if (q.CanFocus()) q.SetFocus();
  if (tabs) LeaveEditorByTab(Shift.Contains(fw::ssShift));
  if (Key == VK_RETURN) AdvanceAsEnter();
}

std::string TVxStringGrid::GetEditText(int ACol, int ARow) {
  const TRealCol col = RealOf(TDisplCol{ACol});
  const TDisplRow row{ARow};
  // The text editor's change notices of the load are not the user's typing.
  const FlagScope loading = edit_->EditorLoadRun();
  const TRealCell base = BaseCellOf(col, row);
  // The text editor is right-aligned exactly for right-justified cells.
  if (TVxInplaceEdit* editor = edit_->TextEditor()) {
    editor->SetVAlign((GetCellAlignment(col.Index(), row.Index()) & 0xFF) == fw::taRightJustify);
  }
  // The framework's string grid reads its store, which keeps the cells by real column.
  std::string text = TBaseGrid::GetEditText(base.Col.Index(), base.Row.Index());
  // A 16-bit text goes to an 8-bit editor as the characters the cell shows, never in its stored form (one the
  // code page cannot hold never reaches the text editor: CanEditShow); it holds no tags.
  if (std::optional<std::string> characters = EightBitFormOfWideText(text)) return *characters;
  if (!EditWithTags) text = StripHTML(text);
  return text;
}

void TVxStringGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
  const TRealCell base = BaseCellOf(RealOf(TDisplCol{ACol}), TDisplRow{ARow});
  // The editor's text stored as it is typed: the edit's own write.
  const fw::PairedScope own = edit_->OwnWriteRun();
  TBaseGrid::SetEditText(base.Col.Index(), base.Row.Index(), Value);
}

int TVxStringGrid::GetEditLimit() { return MaxEditLength(); }

std::string TVxStringGrid::EllipsClick(const std::string& S) {
  std::string value = S;
  FireEvent(Completed(), OnEllipsClick, this, GetRealCol(), Row(), value);
  return value;
}

bool TGridEditing::OpenEditorOnFocus(HWND previousFocus) {
  if (!q.Navigation()->AlwaysEdit()) return false;
  const bool inView = q.Col() >= q.LeftCol() && q.Col() <= q.LeftCol() + q.VisibleColCount() - 1 &&
                      q.Row() >= q.TopRow() && q.Row() <= q.TopRow() + q.VisibleRowCount() - 1;
  bool canEdit = q.Options().Contains(fw::goEditing) || q.MouseActions()->RangeSelectAndEdit();
  fw::TInplaceEdit* editor = q.InplaceEditor();
  if (editor != nullptr) {
    const HWND editorWindow = editor->HandleAllocated() ? editor->Handle() : nullptr;
    const bool moving = q.GridState() == fw::gsColMoving || q.GridState() == fw::gsRowMoving;
    if (previousFocus == editorWindow || moving || !IsTextEditorKind(currentEditor_)) return false;
    q.CanEditCellEx(q.GetRealCol(), q.Row(), canEdit);
    if (!inView || !canEdit) return false;
    q.ShowCellEdit();
    return true;
  }
  if (q.MouseActions()->DirectEdit() || q.ControlLook()->DropDownAlwaysVisible()) return false;
  q.CanEditCellEx(q.GetRealCol(), q.Row(), canEdit);
  if (inView && canEdit && q.HasComboBox(q.GetRealCol(), q.Row())) q.ShowCellEdit();
  return false;
}

}  // namespace ui
