// The events of the grid's combo and spin cell editors, and the editor classes the grid holds.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"
#include "framework/rtl/datetime.h"

namespace ui {

class TGridCombo;
class TGridSpin;

// Sender (the grid), the cell (real column), the selected item's index and text.
using TComboChangeEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, int AItemIndex, const std::string& ASelection)>;
// As TComboChangeEvent, with the selected item's object (nullptr when none is selected).
using TComboObjectChangeEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int AItemIndex,
                                                   const std::string& ASelection, fw::TObject* AObject)>;
// Sender (the grid), the current cell, the spin's value after the step, and true for a step up.
using TSpinClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown)>;
using TFloatSpinClickEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, double AValue, bool UpDown)>;
using TDateTimeSpinClickEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, fw::TDateTime AValue, bool UpDown)>;

}  // namespace ui
