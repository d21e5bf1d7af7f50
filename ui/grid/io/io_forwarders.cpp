// The grid's members that the exchange part answers, each handing the call to TGridExchange
// (io/grid_exchange.h), where the operation itself is defined.
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

bool TVxStringGrid::DropTargetRegistered() const { return exchange_->DropTargetRegistered(); }

}  // namespace ui
