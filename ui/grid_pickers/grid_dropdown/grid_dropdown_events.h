// The event types of the string grid that the grid drop-down relays and that the grid's mouse, sorting and
// balloon code declares beside it: anchors in HTML cells, header-click sorting, live sizing, balloons,
// spin buttons and row deletion.
#pragma once

#include <functional>
#include <string>

#include "framework/classes/events.h"

namespace ui {

// Sender, the cell and the anchor clicked; AutoHandle (starts true) lets the grid open the link itself.
using TAnchorClickEvent =
    std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)>;
// Sender, the cell and the anchor the mouse enters or leaves.
using TAnchorEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, const std::string& Anchor)>;
// Sender, the cell and the anchor's hint, which the handler may supply.
using TAnchorHintEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, std::string& Anchor)>;
// Sender, the clicked header's column and whether it sorts (starts true).
using TCanSortEvent = std::function<void(fw::TObject* Sender, int ACol, bool& DoSort)>;
// Sender and the column the grid was sorted by.
using TClickSortEvent = std::function<void(fw::TObject* Sender, int ACol)>;
// Sender, the column (row) being sized and its size so far.
using TColumnSizingEvent = std::function<void(fw::TObject* Sender, int ACol, int ColumnSize)>;
using TRowSizingEvent = std::function<void(fw::TObject* Sender, int ARow, int RowSize)>;
// Sender, the cell, and the balloon's title, text and icon, which the handler may change.
using TGridBalloonEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& ATitle, std::string& AText, int& AIcon)>;
// Sender, the cell, the spin editor's value and the direction (true up).
using TSpinClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown)>;
// Sender, the row about to be deleted and whether it may go (starts true).
using TCanDeleteRowEvent = std::function<void(fw::TObject* Sender, int ARow, bool& CanDelete)>;

}  // namespace ui
