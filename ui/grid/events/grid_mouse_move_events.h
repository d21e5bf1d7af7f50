#pragma once
// Events of the grid's mouse move and release: sizing in progress, links under the mouse, OLE drags out of
// the grid, column and row moves, the selection's resize handle, header-click sorting.
#include <windows.h>

#include <functional>
#include <string>

#include "framework/classes/component.h"
#include "framework/controls/check_box.h"
#include "framework/controls/grid_types.h"

namespace ui {

using TColumnSizingEvent = std::function<void(fw::TObject* Sender, int ACol, int ColumnSize)>;
using TRowSizingEvent = std::function<void(fw::TObject* Sender, int ARow, int RowSize)>;
// The mouse came onto (left) a link of an HTML cell; Anchor is the link's target (empty when leaving).
using TAnchorEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor)>;
// An OLE drag would start from the cell with its text as data; Allow false refuses it.
using TOleDragEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& data, bool& Allow)>;
using TOleDragStartEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol)>;
// The drag ended with a drop; OLEEffect is the effect the target chose (DROPEFFECT_*).
using TOleDragStopEvent = std::function<void(fw::TObject* Sender, int OLEEffect)>;
using TColumnMoveEvent = std::function<void(fw::TObject* Sender, int ACol, bool& Allow)>;
using TRowMoveEvent = std::function<void(fw::TObject* Sender, int ARow, bool& Allow)>;
using TSelectionResizeEvent = std::function<void(fw::TObject* Sender, const fw::TGridRect& OrigSelection,
                                                 const fw::TGridRect& NewSelection)>;
using TCheckBoxMouseUpEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, fw::TCheckBoxState State)>;
using TRadioMouseUpEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int AIdx)>;
using TCanSortEvent = std::function<void(fw::TObject* Sender, int ACol, bool& DoSort)>;
using TClickSortEvent = std::function<void(fw::TObject* Sender, int ACol)>;

}  // namespace ui
