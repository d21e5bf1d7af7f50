// SizeWithForm: the grid follows its owner form's size, keeping its distances to the form's right and
// bottom edges; the stretched column fits the new width.
#include "framework/forms/form.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TVxStringGrid::FormResize(fw::TObject*) { input_->FollowOwnerFormSize(); }

void TGridInput::FollowOwnerFormSize() {
  const fw::TComponentState state = q.ComponentState();
  if (state.Contains(fw::csDesigning) || state.Contains(fw::csDestroying)) return;
  if (resizeForm_ != nullptr && q.SizeWithForm) {
    const fw::TPoint kept = FormSize();
    const int width = resizeForm_->Width() + q.Width() - kept.X;
    const int height = resizeForm_->Height() + q.Height() - kept.Y;
    // A form too small for any grid leaves the grid as it was.
    if (width > 0 && height > 0) {
      q.SetBounds(q.Left(), q.Top(), width, height);
      KeepFormSize(fw::TPoint{resizeForm_->Width(), resizeForm_->Height()});
    }
  }
  q.Painter().StretchStoredColumn();
}

void TGridInput::RememberFormSize() {
  if (resizeForm_ == nullptr) return;
  KeepFormSize(fw::TPoint{resizeForm_->Width(), resizeForm_->Height()});
}

void TGridInput::WatchOwnerForm(fw::TCustomForm* form) {
  resizeForm_ = form;
  resizeToken_ = TFormResizeHub::Subscribe(form, [this](fw::TObject* Sender) { q.FormResize(Sender); });
}

void TGridInput::StopWatchingOwnerForm() {
  if (resizeForm_ != nullptr) TFormResizeHub::Unsubscribe(resizeForm_, resizeToken_);
}

}  // namespace ui
