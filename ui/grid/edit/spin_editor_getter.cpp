// The spin cell editor, made on first use: owned and parented by the grid, hidden and disabled, without a
// border and themed as the grid's platform is.
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/string_grid.h"

namespace ui {

TGridSpin* TVxStringGrid::GetSpinEditor() {
  if (edit_->spinEditor_ == nullptr) {
    edit_->spinEditor_ = fw::Create<TGridSpin>(this);
    edit_->spinEditor_->SetVisible(false);
    edit_->spinEditor_->SetEnabled(false);
    edit_->spinEditor_->SetBorderStyle(fw::bsNone);
    edit_->spinEditor_->SetIsWinXP(platform_.WinXP);
    edit_->spinEditor_->SetParent(this);
  }
  return edit_->spinEditor_;
}

}  // namespace ui
