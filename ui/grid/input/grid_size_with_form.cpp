// SizeWithForm: the grid follows its owner form's size, keeping its distances to the form's right and
// bottom edges; the stretched column fits the new width.
#include "framework/forms/form.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::FormResize(fw::TObject*) {
  const fw::TComponentState state = ComponentState();
  if (state.Contains(fw::csDesigning) || state.Contains(fw::csDestroying)) return;
  if (resizeForm_ != nullptr && SizeWithForm) {
    const int width = resizeForm_->Width() + Width() - input_->formWidth_;
    const int height = resizeForm_->Height() + Height() - input_->formHeight_;
    // A form too small for any grid leaves the grid as it was.
    if (width > 0 && height > 0) {
      SetBounds(Left(), Top(), width, height);
      input_->formWidth_ = resizeForm_->Width();
      input_->formHeight_ = resizeForm_->Height();
    }
  }
  StretchStoredColumn();
}

void TVxStringGrid::RememberFormSize() {
  if (resizeForm_ == nullptr) return;
  input_->formWidth_ = resizeForm_->Width();
  input_->formHeight_ = resizeForm_->Height();
}

}  // namespace ui
