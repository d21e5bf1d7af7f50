// The grid's drag-and-drop objects: made at construction, the drop target's registration for the grid's
// window (at the writer and at every making of the window) and its revoke (at the writer and when the window
// goes), the settings' copy writers and the shift of a drag's source rows.
#include <ole2.h>

#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::MakeDragDropObjects() {
  dragDropSettings_ = std::make_unique<TDragDropSettings>(this);
  dragScrollOptions_ = std::make_unique<TDragScrollOptions>();
  dropSource_ = new TGridDropSource(this);
  dropSourceRef_ = fw::ComRef<IDropSource>::Share(dropSource_);
  if (ComponentState().Contains(fw::csDesigning)) return;
  for (int direction = 0; direction < 4; ++direction) {
    auto* arrow = fw::Create<TArrowWindow>(this, direction);
    arrow->SetParent(this);
    arrowWindows_[static_cast<size_t>(direction)] = arrow;
  }
  headerDragButton_ = fw::Create<THeaderDragButton>(this);
  headerDragButton_->Grid = this;
  headerDragButton_->SetEnabled(false);
  headerDragButton_->SetVisible(false);
}

void TVxStringGrid::RegisterDropTarget() {
  RevokeDropTarget();
  dropTarget_ = new TGridDropTarget(this);
  dropTargetRef_ = fw::ComRef<IDropTarget>::Share(dropTarget_);
  // Without a window yet, its creation registers the target.
  RegisterDropTargetOfWindow();
}

void TVxStringGrid::RevokeDropTarget() {
  if (!dropTargetRegistered_) return;
  if (HandleAllocated()) ::RevokeDragDrop(Handle());
  dropTargetRegistered_ = false;
}

void TVxStringGrid::RegisterDropTargetOfWindow() {
  if (dropTargetRegistered_ || dropTarget_ == nullptr || !dragDropSettings_->OleDropTarget()) return;
  if (!HandleAllocated()) return;
  dropTargetRegistered_ = SUCCEEDED(::RegisterDragDrop(Handle(), dropTargetRef_.Get()));
}

void TVxStringGrid::RevokeDropTargetOfWindow() {
  if (dropTarget_ != nullptr && HandleAllocated()) ::RevokeDragDrop(Handle());
  dropTargetRegistered_ = false;
}

void TVxStringGrid::SetDragDropSettings(TDragDropSettings* value) { dragDropSettings_->Assign(value); }

void TVxStringGrid::SetDragScrollOptions(TDragScrollOptions* value) { dragScrollOptions_->Assign(value); }

void TVxStringGrid::ShiftDragSourceRows(int row, int count) {
  if (DragSourceRect.Top < row) return;
  DragSourceRect.Top += count;
  DragSourceRect.Bottom += count;
  if (MouseActions()->DisjunctRowSelect()) InsertRowSelectFlags(row, count);
}

}  // namespace ui
