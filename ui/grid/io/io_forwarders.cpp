// The grid's members that the exchange part answers, each handing the call to TGridExchange
// (io/grid_exchange.h), where the operation itself is defined; and the part's Of, which reads the grid's pointer
// to it.
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

TGridExchange& TGridExchange::Of(TVxStringGrid& grid) { return *grid.exchange_; }
TDragDropSettings* TVxStringGrid::DragDropSettings() { return exchange_->DragDropSettings(); }
TDragScrollOptions* TVxStringGrid::DragScrollOptions() { return exchange_->DragScrollOptions(); }

}  // namespace ui
