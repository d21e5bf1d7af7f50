// The spin cell editor, made on first use: owned and parented by the grid, hidden and disabled, without a
// border and themed as the grid's platform is.
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

TGridSpin* TVxStringGrid::GetSpinEditor() {
  if (spinEditor_ == nullptr) {
    spinEditor_ = fw::Create<TGridSpin>(this);
    spinEditor_->SetVisible(false);
    spinEditor_->SetEnabled(false);
    spinEditor_->SetBorderStyle(fw::bsNone);
    spinEditor_->SetIsWinXP(platform_.WinXP);
    spinEditor_->SetParent(this);
  }
  return spinEditor_;
}

}  // namespace ui
