// The grid's drop events: Sender first, the row before the column.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"
#include "framework/controls/grid_types.h"

namespace ui {

// Dropped text, rich text or a CSV/XLS file name (then row and column are -1); Allow false refuses it.
using TOleDragDropEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& Data, bool& Allow)>;
using TOleDropURLEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& URL, bool& Allow)>;
using TOleDropFileEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& FileName, bool& Allow)>;
// A column number dropped: the dragged column and the column it was dropped at.
using TOleDropColEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, int DropCol)>;
using TOleDragOverEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, bool& Allow)>;
// The cells a drop wrote into.
using TOleDroppedEvent = std::function<void(fw::TObject* Sender, const fw::TGridRect& ARect)>;

}  // namespace ui
