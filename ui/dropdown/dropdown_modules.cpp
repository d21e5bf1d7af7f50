/*
 * Chains the three registrations, calling the foundation's ahead of those for the Unicode windows
 * and the date-time pickers.
 */
#include "ui/dropdown/dropdown_modules.h"

#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/dropdown/unicode/unicode_window_modules.h"
#include "ui/foundation/foundation_modules.h"

namespace ui {

void RegisterDropDownModules() {
  RegisterFoundationModules();
  RegisterUnicodeWindowModules();
  RegisterDateTimePickerModule();
}

}  // namespace ui
