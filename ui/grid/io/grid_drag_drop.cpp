// The grid's drag-and-drop objects: made at construction, the drop target's registration for the grid's
// window (at the writer and at every making of the window) and its revoke (at the writer and when the window
// goes), the settings' copy writers and the shift of a drag's source rows; the exchange part's life (made by
// the grid's constructor, freed after the grid's destructor ran).
#include <ole2.h>

#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/drag_scroll_options.h"

namespace ui {

TGridExchange* MakeGridExchange(TVxStringGrid& grid) { return new TGridExchange(grid); }

void TGridExchangeDelete::operator()(TGridExchange* exchange) const { delete exchange; }

void TVxStringGrid::MakeDragDropObjects() {
  dragDropSettings_ = std::make_unique<TDragDropSettings>(this);
  dragScrollOptions_ = std::make_unique<TDragScrollOptions>();
  dropSource_ = new TGridDropSource(this);
  exchange_->KeepDropSource(dropSource_);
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
  exchange_->KeepDropTarget(dropTarget_);
  // Without a window yet, its creation registers the target.
  exchange_->RegisterDropTargetOfWindow();
}

void TVxStringGrid::RevokeDropTarget() {
  if (!exchange_->DropTargetRegistered()) return;
  exchange_->RevokeDropTargetOfWindow();
}

void TGridExchange::KeepDropTarget(IDropTarget* target) { dropTargetRef_ = fw::ComRef<IDropTarget>::Share(target); }

void TGridExchange::KeepDropSource(IDropSource* source) { dropSourceRef_ = fw::ComRef<IDropSource>::Share(source); }

void TGridExchange::RegisterDropTargetOfWindow() {
  if (dropTargetRegistered_ || q.DropTarget() == nullptr || !q.DragDropSettings()->OleDropTarget()) return;
  if (!q.HandleAllocated()) return;
  dropTargetRegistered_ = SUCCEEDED(::RegisterDragDrop(q.Handle(), dropTargetRef_.Get()));
}

void TGridExchange::RevokeDropTargetOfWindow() {
  if (q.DropTarget() != nullptr && q.HandleAllocated()) ::RevokeDragDrop(q.Handle());
  dropTargetRegistered_ = false;
}

void TVxStringGrid::SetDragDropSettings(TDragDropSettings* value) { dragDropSettings_->Assign(value); }

void TVxStringGrid::SetDragScrollOptions(TDragScrollOptions* value) { dragScrollOptions_->Assign(value); }

void TVxStringGrid::ShiftDragSourceRows(TDisplRow row, int count) {
  if (DragSourceRect.Top < row.Index()) return;
  DragSourceRect.Top += count;
  DragSourceRect.Bottom += count;
  if (MouseActions()->DisjunctRowSelect()) InsertRowSelectFlags(row, count);
}

}  // namespace ui
