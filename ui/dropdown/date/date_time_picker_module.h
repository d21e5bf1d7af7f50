#pragma once
// The date-time pickers' start/stop pair for the framework's module start-up: the registered window message
// "DTPShiftFocus" that a picker posts to itself after a typed digit to decide whether the caret moves on.
// The system gives every registration of the name the same number, so the grid's editors agree with it.
#include <windows.h>

namespace ui {

void StartDateTimePickerModule();
void StopDateTimePickerModule();
// Adds the pair to the framework's module list; call before the modules start.
void RegisterDateTimePickerModule();
// The message number; 0 while the module is not started (then no picker advances by itself).
UINT DateTimePickerShiftFocusMessage();

}  // namespace ui
