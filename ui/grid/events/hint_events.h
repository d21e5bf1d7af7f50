#pragma once
// Events of the grid's cell hints and balloon tooltips.
#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace ui {

// Sender, the cell of the anchor, and the anchor's hint, which the handler may change.
using TAnchorHintEvent = std::function<void(fw::TObject* Sender, int ARow, int ACol, std::string& Anchor)>;
// Sender, the cell, and the balloon's title, text and icon (0 none, 1 information, 2 warning, 3 error).
using TGridBalloonEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& ATitle, std::string& AText, int& AIcon)>;

}  // namespace ui
