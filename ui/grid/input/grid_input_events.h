#pragma once
// Events of the grid's window-message, Tab and row-append handling.
#include <functional>

#include "framework/classes/component.h"

namespace ui {

// An editor finished with the cell (posted "GridEditDone").
using TEditCellDoneEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow)>;
// A row may be appended; CanAdd arrives true.
using TCanAddRowEvent = std::function<void(fw::TObject* Sender, bool& CanAdd)>;
using TRowChangingEvent = std::function<void(fw::TObject* Sender, int OldRow, int NewRow, bool& Allow)>;
using TColChangingEvent = std::function<void(fw::TObject* Sender, int OldCol, int NewCol, bool& Allow)>;

}  // namespace ui
