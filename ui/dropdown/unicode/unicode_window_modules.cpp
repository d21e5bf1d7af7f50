/*
 * Registers the start and stop functions of the wide window trap with the framework's modules.
 */
#include "ui/dropdown/unicode/unicode_window_modules.h"

#include "framework/startup/modules.h"
#include "ui/dropdown/unicode/wide_window_trap.h"

namespace ui {

void RegisterUnicodeWindowModules() {
  fw::Modules().Register({"Unicode window trap", &StartWideWindowModule, &StopWideWindowModule});
}

}  // namespace ui
