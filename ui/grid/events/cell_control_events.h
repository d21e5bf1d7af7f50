// The events of the form controls held in HTML cells: the combo control's list being filled and a
// control's edit ending. Fired only when assigned, the sender first.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace fw {
class TStrings;
}

namespace ui {

// Sender, the cell, the control's ID, type and value, the list to fill, whether typing is allowed and
// how many items the list shows.
using TCellComboControlEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                       const std::string& CtrlVal, fw::TStrings* Values, bool& Edit, int& DropCount)>;
// Sender, the cell, the control's ID, type and new value.
using TCellControlEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& CtrlID,
                                             const std::string& CtrlType, const std::string& CtrlVal)>;

}  // namespace ui
