// SizeWithForm: the grid follows its owner form's size, keeping its distances to the form's right and
// bottom edges; the stretched column fits the new width.
#include "framework/forms/form.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TVxStringGrid::FormResize(fw::TObject*) {
  const fw::TComponentState state = ComponentState();
  if (state.Contains(fw::csDesigning) || state.Contains(fw::csDestroying)) return;
  if (resizeForm_ != nullptr && SizeWithForm) {
    const fw::TPoint kept = input_->FormSize();
    const int width = resizeForm_->Width() + Width() - kept.X;
    const int height = resizeForm_->Height() + Height() - kept.Y;
    // A form too small for any grid leaves the grid as it was.
    if (width > 0 && height > 0) {
      SetBounds(Left(), Top(), width, height);
      input_->KeepFormSize(fw::TPoint{resizeForm_->Width(), resizeForm_->Height()});
    }
  }
  painter_->StretchStoredColumn();
}

void TVxStringGrid::RememberFormSize() {
  if (resizeForm_ == nullptr) return;
  input_->KeepFormSize(fw::TPoint{resizeForm_->Width(), resizeForm_->Height()});
}

}  // namespace ui
