// The events of the grid's edit-with-button, unit, push-button and Unicode cell editors, and those
// editor classes as the grid holds them.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace ui {

class TGridEditBtn;
class TGridUnitEditBtn;
class TGridButton;
class TGridUniEdit;
class TGridUniMemo;
class TGridUniEditBtn;
class TGridUniCombo;

// Sender (the grid), the cell (real column) and the 16-bit value a Unicode editor writes back.
using TSetEditWideTextEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, const std::wstring& Value)>;

}  // namespace ui
