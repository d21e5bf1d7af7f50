#include "ui/grid/edit/grid_trans_editors.h"

#include <windows.h>

#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The shared commit of both editors: true when the value was stored (or there is no grid). The cell is kept
// by its real column; a refused value makes it current where it shows.
bool CommitFixedCellText(fw::TWinControl* editor, TVxStringGrid* grid, TRealCol realCol, TDisplRow storeRow) {
  if (grid == nullptr) {
    editor->SetVisible(false);
    return true;
  }
  const int col = realCol.Index();
  const int row = storeRow.Index();
  std::string text = editor->Text();
  bool valid = true;
  FireEvent(StateBefore(), grid->OnCellValidate, grid, col, row, text, valid);
  if (valid) {
    FireEvent(Completed(), grid->OnEditingDone, grid);
    grid->SetCellEx(col, row, text);
    editor->SetVisible(false);
    return true;
  }
  grid->SetCol(grid->DisplOf(realCol).Index());
  grid->SetRow(row);
  if (editor->CanFocus()) editor->SetFocus();
  return false;
}

}  // namespace

TGridTransEdit::TGridTransEdit(fw::TComponent* AOwner) : fw::TCustomEdit(AOwner) {
  Grid = dynamic_cast<TVxStringGrid*>(AOwner);
  SetVisible(false);
}

bool TGridTransEdit::ValidateAndStore() { return CommitFixedCellText(this, Grid, TRealCol{Col}, TDisplRow{Row}); }

void TGridTransEdit::DoExit() {
  fw::TCustomEdit::DoExit();
  ValidateAndStore();
}

void TGridTransEdit::KeyPress(char& Key) {
  if (Key == VK_RETURN) Key = 0;
  fw::TCustomEdit::KeyPress(Key);
}

TGridTransCombo::TGridTransCombo(fw::TComponent* AOwner) : fw::TCustomComboBox(AOwner) {
  Grid = dynamic_cast<TVxStringGrid*>(AOwner);
  SetVisible(false);
}

bool TGridTransCombo::ValidateAndStore() { return CommitFixedCellText(this, Grid, TRealCol{Col}, TDisplRow{Row}); }

void TGridTransCombo::DoExit() {
  fw::TCustomComboBox::DoExit();
  ValidateAndStore();
}

void TGridTransCombo::KeyPress(char& Key) {
  if (Key == VK_RETURN) Key = 0;
  fw::TCustomComboBox::KeyPress(Key);
}

}  // namespace ui
