// The spin cell editor, made on first use: owned and parented by the grid, hidden and disabled, without a
// border and themed as the grid's platform is.
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/string_grid.h"

namespace ui {

TGridSpin* TVxStringGrid::GetSpinEditor() { return edit_->GetSpinEditor(); }

TGridSpin* TGridEditing::GetSpinEditor() {
  if (spinEditor_ == nullptr) {
    spinEditor_ = MakeCellEditor<TGridSpin>(&q);
    spinEditor_->SetBorderStyle(fw::bsNone);
    spinEditor_->SetIsWinXP(q.PlatformFlags().WinXP);
    spinEditor_->SetParent(&q);
  }
  return spinEditor_;
}

}  // namespace ui
