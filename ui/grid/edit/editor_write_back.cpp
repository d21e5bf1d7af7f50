// The value of a closed non-text editor written back into its cell by the editor kind's editor, the value
// before editing put back, and the grid's empty editor hooks. The text kinds store nothing here: the framework's
// editor stores its text itself.
#include <utility>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TGridEditing::StoreCellEditorValue(TRealCell cell) {
  if (q.ComponentState().Contains(fw::csDestroying)) return;
  nonTextEditing_ = false;
  storingEditorValue_ = true;
  // However the store ends, the write-back and the "done" it owes end with it.
  const fw::PairedScope endOfWriteBack([this] {
    storingEditorValue_ = false;
    donePending_ = false;
    valueAtShowIsCorrection_ = false;
  });
  const TRealCol cellCol = cell.Col;
  const TDisplRow cellRow = cell.Row;
  const int realCol = cellCol.Index();
  typedChar_ = 0;
  {
    // The write-back is the edit's own: a value left unchanged or cancelled leaves the cell's own text, the one
    // the program wrote while the editor was open included.
    const fw::PairedScope own = OwnWriteRun();
    const std::string held = FoundText();
    // The editor's text went into the cell as it was typed: a value left unchanged, or cancelled, puts the
    // cell's own text back (its write-back then writes nothing).
    if (std::exchange(storedWhileOpen_, false) && !EditorValueChanged()) {
      q.SetCellEx(realCol, cellRow.Index(), held);
      kinds_->Of(CurrentEditor()).WriteBackSettled(cellCol, cellRow, false);
    }
    if (std::exchange(correctionInCell_, false) && editorValueCancelled_) q.SetCellEx(realCol, cellRow.Index(), held);
    kinds_->Of(CurrentEditor()).Store(cellCol, cellRow);
  }
  if (!IsTextEditorKind(CurrentEditor()) && donePending_) PostEditDone(realCol, cellRow.Index());
}

void TGridEditing::RestoreEditOriginal() {
  // The value belongs to the cell it was read from: once the current cell is another one (a program's move, a
  // filter, a removal or an insertion that put another cell under it), putting it back would overwrite that cell.
  // While an edit is under way that is the edit's cell, else the cell the value was read from (the current cell
  // as it became current): the cell store follows both through every move of rows and columns (a cell that left
  // the store names none).
  const TRealCell current = q.CurrentRealCell();
  if (Editing() || ValidatePending()) {
    const TRealCell edited = EditedCell();
    if (edited.Col.Index() < 0 || edited.Row.Index() < 0) return;
    if (!(q.BaseCellOf(edited.Col, edited.Row) == q.BaseCellOf(current.Col, current.Row))) return;
  } else {
    const TRealCell readFrom = ValueBeforeEditCell();
    if (readFrom.Col.Index() < 0 || readFrom.Row.Index() < 0) return;
    if (!(readFrom == current) && !(readFrom == q.BaseCellOf(current.Col, current.Row))) return;
  }
  const int realCol = current.Col.Index();
  // An editor still open shows the value put back: no change of the user's.
  const FlagScope quiet = EditorLoadRun();
  const fw::PairedScope own = OwnWriteRun();
  q.SetCellEx(realCol, q.Row(), ValueBeforeEdit());
  q.SetCellEx(realCol, q.Row(), q.GetCellEx(realCol, q.Row()));
}

void TVxStringGrid::EditorKeyDownHook(WORD&, fw::TShiftState) {}

void TVxStringGrid::EditorMessageHook(fw::TMessage&) {}

}  // namespace ui
