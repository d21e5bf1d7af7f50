#pragma once
// Events of the grid's window-message and Tab handling (asking before a row is added: row_operation_events.h).
#include <functional>

#include "framework/classes/component.h"

namespace ui {

// An editor finished with the cell (posted "GridEditDone").
using TEditCellDoneEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow)>;
using TRowChangingEvent = std::function<void(fw::TObject* Sender, int OldRow, int NewRow, bool& Allow)>;
using TColChangingEvent = std::function<void(fw::TObject* Sender, int OldCol, int NewCol, bool& Allow)>;

}  // namespace ui
