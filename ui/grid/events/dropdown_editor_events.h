// The events of the grid's drop-down cell editors: a button of the pop-up's header or footer clicked, and
// the colour or image about to be written back into the cell. Fired on the GUI thread by the grid.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"
#include "framework/graphics/colors.h"

namespace ui {

// Sender, the current cell and the index of the clicked button.
using TDropDownButtonClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int ButtonIndex)>;
// Sender, the cell, and the colour and text about to be stored; the handler may change both.
using TColorSelectedEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, fw::TColor& Color, std::string& Value)>;
// Sender, the cell, and the image index about to be stored; the handler may change it.
using TImageSelectedEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int& Index)>;

}  // namespace ui
