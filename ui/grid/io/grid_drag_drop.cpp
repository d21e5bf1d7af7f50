// The grid's drag-and-drop objects, which the exchange part owns: made at construction, the drop target's
// registration for the grid's window (at the writer and at every making of the window) and its revoke (at the
// writer and when the window goes), the settings' copy writers and the shift of a drag's source rows; the
// exchange part's life (made by the grid's constructor, freed after the grid's destructor ran).
#include <ole2.h>

#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/drag_scroll_options.h"

namespace ui {

TGridExchange* MakeGridExchange(TVxStringGrid& grid) { return new TGridExchange(grid); }

void TGridExchangeDelete::operator()(TGridExchange* exchange) const { delete exchange; }

TGridExchange::TGridExchange(TVxStringGrid& grid) : q(grid) {}

TGridExchange::~TGridExchange() = default;

void TGridExchange::MakeDragDropObjects() {
  dragDropSettings_ = std::make_unique<TDragDropSettings>(this);
  dragScrollOptions_ = std::make_unique<TDragScrollOptions>();
  dropSource_ = new TGridDropSource(&q);
  dropSourceRef_ = fw::ComRef<IDropSource>::Share(dropSource_);
  if (q.ComponentState().Contains(fw::csDesigning)) return;
  for (int direction = 0; direction < 4; ++direction) {
    auto* arrow = fw::Create<TArrowWindow>(&q, direction);
    arrow->SetParent(&q);
    arrowWindows_[static_cast<size_t>(direction)] = arrow;
  }
  headerDragButton_ = fw::Create<THeaderDragButton>(&q);
  headerDragButton_->Grid = &q;
  headerDragButton_->SetEnabled(false);
  headerDragButton_->SetVisible(false);
}

void TGridExchange::RegisterDropTarget() {
  RevokeDropTarget();
  dropTarget_ = new TGridDropTarget(&q);
  dropTargetRef_ = fw::ComRef<IDropTarget>::Share(dropTarget_);
  // Without a window yet, its creation registers the target.
  RegisterDropTargetOfWindow();
}

void TGridExchange::RevokeDropTarget() {
  if (!dropTargetRegistered_) return;
  RevokeDropTargetOfWindow();
}

void TGridExchange::RegisterDropTargetOfWindow() {
  if (dropTargetRegistered_ || dropTarget_ == nullptr || !dragDropSettings_->OleDropTarget()) return;
  if (!q.HandleAllocated()) return;
  dropTargetRegistered_ = SUCCEEDED(::RegisterDragDrop(q.Handle(), dropTargetRef_.Get()));
}

void TGridExchange::RevokeDropTargetOfWindow() {
  if (dropTarget_ != nullptr && q.HandleAllocated()) ::RevokeDragDrop(q.Handle());
  dropTargetRegistered_ = false;
}

int TGridExchange::ReportedCol(int displCol) const { return q.Model().ReportedCol(displCol); }

void TVxStringGrid::SetDragDropSettings(TDragDropSettings* value) { exchange_->DragDropSettings()->Assign(value); }

void TVxStringGrid::SetDragScrollOptions(TDragScrollOptions* value) { exchange_->DragScrollOptions()->Assign(value); }

void TGridExchange::ShiftDragSourceRows(TDisplRow row, int count) {
  if (dragSourceRect_.Top < row.Index()) return;
  dragSourceRect_.Top += count;
  dragSourceRect_.Bottom += count;
  if (q.MouseActions()->DisjunctRowSelect()) q.Model().InsertRowSelectFlags(row, count);
}

}  // namespace ui
