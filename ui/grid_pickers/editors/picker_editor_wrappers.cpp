// The differences of the grid's drop-down cell editors that need more than a line.
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"

namespace ui {

void TGridTimepickerDropDown::AfterConstruction() {
  TGridPickerEditor::AfterConstruction();
  SetFocusDraw(false);
}

bool TGridColorDropDown::IsNavigationKey(WORD Key, fw::TShiftState Shift) {
  if (DroppedDown()) return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE;
  return Key == VK_HOME || TGridPickerEditor::IsNavigationKey(Key, Shift);
}

}  // namespace ui
