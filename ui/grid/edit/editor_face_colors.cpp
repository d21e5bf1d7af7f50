// A face-colour record reaching the grid's button editors: the edit-button editor's button, the combo
// editor, the spin editor and the date picker (the last two made here when they do not exist yet) take
// the record's button colours; the combo also its border (the grid's colour) and the flat look.
#include "ui/controls/spin_buttons.h"
#include "ui/dropdown/unicode/edit_button.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

template <typename Control>
void TakeFaceButtonColors(Control& control, const TControlFaceColors& colors) {
  control.ButtonColor = colors.NormalFill;
  control.ButtonColorHot = colors.HotFill;
  control.ButtonColorDown = colors.DownFill;
  control.ButtonBorderColor = colors.NormalBorder;
}

}  // namespace

void TVxStringGrid::ApplyEditorFaceColors(const TControlFaceColors& colors) { edit_->ApplyEditorFaceColors(colors); }

void TGridEditing::ApplyEditorFaceColors(const TControlFaceColors& colors) {
  if (editBtnEditor_ != nullptr && editBtnEditor_->ButtonPart() != nullptr) {
    TakeFaceButtonColors(*editBtnEditor_->ButtonPart(), colors);
  }
  if (Combobox() != nullptr) {
    TakeFaceButtonColors(*Combobox(), colors);
    Combobox()->SetBorderColor(q.Color());
    Combobox()->SetFlat(true);
  }
  TGridSpin* spin = GetSpinEditor();
  if (spin->Button() != nullptr) TakeFaceButtonColors(*spin->Button(), colors);
  ApplyDatePickerFaceColors(colors);
}

}  // namespace ui
