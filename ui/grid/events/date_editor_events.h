// The event of the grid's date editors: Sender, the cell's text, and the date it stands for (preset to the
// current date and time), which the handler sets.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"
#include "framework/rtl/datetime.h"

namespace ui {

using TCustomStrToDateEvent = std::function<void(fw::TObject* Sender, const std::string& Value, fw::TDateTime& ADate)>;

}  // namespace ui
