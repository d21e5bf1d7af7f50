// The events the grid's keyboard fires beside the framework's key events: a radio cell picked with Space
// and the question whether the current row may be deleted. Fired only when assigned, the sender first.
#pragma once

#include <functional>

#include "framework/rtl/object.h"

namespace ui {

// Sender, the cell and the index of the radio group's item now selected.
using TRadioClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int AIdx)>;
// Sender and the cell of the radio button now checked.
using TRadioButtonClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow)>;
// Sender, the row (a real index) and whether it may go.
using TCanDeleteRowEvent = std::function<void(fw::TObject* Sender, int ARow, bool& CanDelete)>;

}  // namespace ui
