// Events of the grid's file operations.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/rtl/object.h"

namespace ui {

// Sender and the progress as a percentage.
using TGridProgressEvent = std::function<void(fw::TObject* Sender, std::int16_t Progress)>;

}  // namespace ui
