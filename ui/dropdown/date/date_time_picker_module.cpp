/*
 * Holds the registered message number between module start and stop, and hands it to the pickers.
 */
#include "ui/dropdown/date/date_time_picker_module.h"

#include "framework/startup/modules.h"

namespace ui {

namespace {
UINT shiftFocusMessage = 0;
}  // namespace

// A failed registration also returns 0, so it reads the same as a module not started.
void StartDateTimePickerModule() { shiftFocusMessage = ::RegisterWindowMessageA("DTPShiftFocus"); }

void StopDateTimePickerModule() { shiftFocusMessage = 0; }

void RegisterDateTimePickerModule() {
  fw::Modules().Register({"Date-time picker", &StartDateTimePickerModule, &StopDateTimePickerModule});
}

UINT DateTimePickerShiftFocusMessage() { return shiftFocusMessage; }

}  // namespace ui
