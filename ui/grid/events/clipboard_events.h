// Events of the grid's clipboard paste (the bulk cell-change event is the editing one, TCellsChangedEvent).
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace ui {

// Sender, the cell, the value about to be stored (which the handler may change) and whether to store it.
using TBeforeCellPasteEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& Value, bool& Allow)>;
using TAfterCellPasteEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, const std::string& Value)>;
// The same for a value held as 16-bit text.
using TBeforeCellPasteWideEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::wstring& Value, bool& Allow)>;
using TAfterCellPasteWideEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, const std::wstring& Value)>;

}  // namespace ui
