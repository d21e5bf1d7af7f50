// The events of the grid's scrolling and sizing: scroll hints, in-cell scroll bars, the end of a user's
// column or row sizing, the Unicode edit button and the drag auto-scroll.
#pragma once

#include <functional>
#include <string>

#include "framework/classes/events.h"

namespace ui {

// Sender, the row (the column for horizontal hints) the thumb maps to, and the hint text to change.
using TScrollHintEvent = std::function<void(fw::TObject* Sender, int ARow, std::string& hintstr)>;
using TScrollCellEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int ScrollPosition,
                                            int ScrollMin, int ScrollMax)>;
using TEndColumnSizeEvent = std::function<void(fw::TObject* Sender, int ACol)>;
using TEndRowSizeEvent = std::function<void(fw::TObject* Sender, int ARow)>;
// The Unicode edit-with-button editor's 16-bit text, which the handler may change.
using TWideEllipsClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, std::wstring& S)>;
// Directions: bit 0 up, bit 1 down, bit 2 left, bit 3 right.
using TDragScrollEvent =
    std::function<void(fw::TObject* Sender, int TopRow, int LeftCol, int& DragScrollDir, bool& CanScroll)>;

}  // namespace ui
