// The events of the grid's mouse buttons: clicks that may be refused, node expanding and contracting,
// HTML controls and anchors, the fixed cells' drop-down button and the unit editor's relay.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace fw {
class TPopupMenu;
}

namespace ui {

// Sender, the cell pressed, and whether the press may do anything (starts true).
using TCanClickCellEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, bool& Allow)>;
// Sender, the node's display row and real row, and whether it may change (starts true).
using TNodeAllowEvent = std::function<void(fw::TObject* Sender, int ARow, int ARowReal, bool& Allow)>;
using TNodeChangedEvent = std::function<void(fw::TObject* Sender, int ARow, int ARowReal)>;
// Sender, the cell, and the ID, TYPE and new VALUE of the HTML control clicked.
using TControlClickEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& CtrlID,
                                              const std::string& CtrlType, const std::string& CtrlVal)>;
// Sender, the cell, the anchor clicked, and whether the grid follows it itself (starts true).
using TAnchorClickEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)>;
// Sender, the fixed cell, the menu to show (the grid's FixedDropDownMenu at first; nullptr shows none) and
// whether the cell stays lit after the menu closed (starts false).
using TFixedDropDownClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, fw::TPopupMenu*& AMenu,
                                                    bool& KeepFixedCellHighlighted)>;
// Sender, the current cell, and the unit the unit editor switched to.
using TUnitChangedEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, const std::string& NewUnit)>;

}  // namespace ui
