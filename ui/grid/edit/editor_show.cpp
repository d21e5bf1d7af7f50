// Choosing a cell's editor kind when editing starts (CanEditShow) and laying the control of a non-text
// kind over the cell, filled, coloured and focused by the kind's editor (ShowCellEditor).
#include <windows.h>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/eight_bit_cell_text.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/model/shown_cells.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

bool TGridEditing::CanEditShow() {
  if (validating_ || !CheckValueWaitingElsewhere()) return false;
  bool answer = q.TBaseGrid::CanEditShow() && q.Row() >= q.FixedRows();
  if (q.ComponentState().Contains(fw::csDesigning)) return answer;
  // The header rows a grid keeps fixed while no other row is left (every row filtered out) are not edited,
  // although the framework counts them as normal rows then.
  const int requestedRows = q.Model().RequestedFixedRows();
  if (q.FixedRowAlways() && q.Row() < requestedRows && q.RowCount() <= requestedRows) answer = false;
  // Nor are the footer rows, where the current cell is left when a filter hides every normal row.
  if (q.Row() >= q.RowCount() - q.FixedFooters()) answer = false;
  // An editor control of its own edits the cell already: the text editor never goes over it (a program's
  // second ShowEditor, a key the framework takes for one).
  if (Editing() && NonTextEditing()) answer = false;
  // The cell the editor shows and writes: the base cell of the current cell's merged area.
  const TRealCell base = q.BaseCellOf(q.CurrentRealCol(), TDisplRow{q.Row()});
  const TDisplRow baseRow = base.Row;
  const int baseCol = base.Col.Index();
  const int baseRowIndex = baseRow.Index();
  if (answer && !NonTextEditing() &&
      (q.HasCheckBox(baseCol, baseRowIndex) || q.IsRadio(baseCol, baseRowIndex) ||
       q.IsRadioButton(baseCol, baseRowIndex) || q.IsButton(baseCol, baseRowIndex))) {
    answer = false;
  } else if (answer && !NonTextEditing()) {
    // The text editor open with the focus already takes none again, so no focus would end a load begun here (a
    // refill of it is quiet on its own): what is typed into it goes on being the user's.
    const bool shownWithFocus = Editing() && FocusInEditor();
    loadingEditor_ = !shownWithFocus;
    // A new edit: what its editor shows is heard as it is filled; an earlier one's cancel is over. The open editor
    // shown again keeps what it was heard to show (its refill is heard as it comes).
    if (!shownWithFocus) heardEditorText_.Forget();
    ++editsBegun_;
    heardDateTime_.Forget();
    editorValueCancelled_ = false;
    valueAtShowIsCorrection_ = false;
    // The editor shows and writes the merged area's base cell: Escape puts back that cell's text.
    SetValueBeforeEdit(q.GetRawCellText(baseCol, baseRowIndex), base);
    currentEditor_ = q.DefaultEditor;
    // A raising handler stops the opening: the editor's text changes are no longer held back.
    FireEvent(StateBefore([this] { loadingEditor_ = false; }), q.OnGetEditorType, &q, baseCol, baseRowIndex,
              currentEditor_);
    // The text editor holds 8-bit text: a cell whose 16-bit text it cannot hold unchanged is edited by the
    // Unicode editor instead, which shows and keeps what the cell shows. A kind of the text editor with rules of
    // its own (digits, case, a password's mask) does not open on it, since the Unicode editor keeps none of
    // them; nor does any where the program never started the Unicode windows, which that editor needs.
    if (IsTextEditorKind(CurrentEditor()) && IsWideTextBeyondEightBits(valueBeforeEdit_)) {
      currentEditor_ = CurrentEditor() == edNormal && WideWindowTrapAtom() != 0 ? edUniEdit : edNone;
    } else if (kinds_->Of(CurrentEditor()).HoldsEightBitText() && IsWideTextBeyondEightBits(valueBeforeEdit_)) {
      // Nor does a control of 8-bit text (a combo, an edit with a button, a spin): it would show the text's
      // stored form, and a change would store that.
      currentEditor_ = edNone;
    }
    if (CurrentEditor() == edNone) {
      loadingEditor_ = false;
      return false;
    }
    // The edit begins on the current cell, however it was opened (a key, typing, a click, Tab): its end
    // writes there.
    OpenEditOfCurrentCell();
    editing_ = true;
    editorActive_ = true;
    // A kind with a control of its own shows it here; the text editor is the framework's to show.
    if (!IsTextEditorKind(CurrentEditor())) {
      loadingEditor_ = false;
      ShowCellEditor(q.DisplOf(base.Col), baseRow);
      answer = false;
      q.PlaceFocusHelper();
    }
  }
  if (answer) {
    validatePending_ = true;
    q.PlaceFocusHelper();
  }
  return answer;
}

void TGridEditing::ShowCellEditor(TDisplCol col, TDisplRow row) {
  validatePending_ = true;
  nonTextEditing_ = true;
  donePending_ = true;
  // Placed and coloured by the display column; the kinds' rows read and write by the real one.
  fw::TRect cell = CellAreaRect(q, col, row);
  if (q.BiDiMode() == fw::bdRightToLeft) ++cell.Left;
  const fw::TColor color = ResolveEditorLook(col, TDisplRow{q.Row()});

  q.SetGridState(fw::gsNormal);
  editControl_ = nullptr;
  // Filled, the editor holds the value its edit opened with (also when a set-up handler raised on the way);
  // the spin, date and time editors note theirs themselves, before a press on a spin button steps it.
  TKindEditor& kind = kinds_->Of(currentEditor_);
  const fw::PairedScope opened([this, &kind] {
    if (!kind.NotesOwnOpeningValue()) EditorValueOpened(EditorValueText());
  });
  storedWhileOpen_ = false;
  correctionInCell_ = false;
  {
    // Filling the editor with the cell's value is no change of the user's: the editors report none.
    const FlagScope filling = EditorLoadRun();
    kind.Show(TEditorPlace{col, row, cell, color, currentEditor_, typedChar_, TakeSpinPress()});
  }
  typedChar_ = 0;
}

void TGridEditing::AskEditorProp(TRealCol col, TDisplRow row, TLinkAsked asked) {
  TEditLink* link = q.EditLink();
  q.GetEditorProp(col.Index(), row.Index(), link);
  if (asked == TLinkAsked::Taken) q.SetEditLink(link);
}

void TVxStringGrid::GetEditorProp(int ACol, int ARow, TEditLink*& AEditLink) {
  FireEvent(Completed(), OnGetEditorProp, this, ACol, ARow, AEditLink);
  FireEvent(Completed(), OnGridGetEditorProp, this, ACol, ARow);
}

bool TGridEditing::EditorWantsTab() const {
  return q.Options().Contains(fw::goTabs) || static_cast<bool>(q.OnCellValidate) ||
         static_cast<bool>(q.OnCellValidateWide);
}

}  // namespace ui
