/*
 * Turns changes of the drag-and-drop settings into action: one writer works on the grid's drop
 * target through the exchange part, the other on a switch that all grids share.
 */
#include "ui/grid/io/drag_drop_settings.h"

#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TDragDropSettings::Assign(fw::TPersistent* Source) {
  // The cast gives null for a null Source or one of another class, and every value then stays as
  // it was. exchange_ is not copied, so the settings stay with their own grid.
  const auto* source = dynamic_cast<TDragDropSettings*>(Source);
  if (source == nullptr) return;
  oleDropTarget_ = source->oleDropTarget_;
  OleDropSource = source->OleDropSource;
  OleAcceptText = source->OleAcceptText;
  OleAcceptFiles = source->OleAcceptFiles;
  OleAcceptURLs = source->OleAcceptURLs;
  oleDropRTF_ = source->oleDropRTF_;
  OleEntireRows = source->OleEntireRows;
  OleAppendRows = source->OleAppendRows;
  OleInsertRows = source->OleInsertRows;
  OleRemoveRows = source->OleRemoveRows;
  OleCopyAlways = source->OleCopyAlways;
  OleColumnDragDrop = source->OleColumnDragDrop;
  OleColumnsOnly = source->OleColumnsOnly;
  OleColumnReorder = source->OleColumnReorder;
  showCells_ = source->showCells_;
}

void TDragDropSettings::SetOleDropTarget(bool value) {
  oleDropTarget_ = value;
  // The value is already stored here, so it is kept even when no target is registered, as at
  // design time.
  if (exchange_ == nullptr || exchange_->Grid().ComponentState().Contains(fw::csDesigning)) return;
  if (value) {
    exchange_->RegisterDropTarget();
  } else {
    exchange_->RevokeDropTarget();
  }
}

void TDragDropSettings::SetOleDropRTF(bool value) {
  SetRichTextDrag(value);
  oleDropRTF_ = value;
}

}  // namespace ui
