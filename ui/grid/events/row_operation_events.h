// The events through which the string grid asks before it adds or inserts a row.
#pragma once

#include <functional>

#include "framework/rtl/object.h"

namespace ui {

// Sender, and whether a row may be added at the end.
using TCanAddRowEvent = std::function<void(fw::TObject* Sender, bool& CanAdd)>;
// Sender, the row before which one would be inserted, and whether it may be.
using TCanInsertRowEvent = std::function<void(fw::TObject* Sender, int ARow, bool& CanInsert)>;

}  // namespace ui
