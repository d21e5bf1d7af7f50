// The differences of the grid's drop-down cell editors that need more than a line.
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"

namespace ui {

void TGridTimepickerDropDown::AfterConstruction() {
  TGridPickerEditor::AfterConstruction();
  SetFocusDraw(false);
}

void TGridMemoDropDown::RestoreCellText(const std::string& Text) {
  SetTextDirect(Text);
  MemoText()->SetText(Text);
}

void TGridColorDropDown::RestoreCellText(const std::string& Text) {
  SetTextDirect(Text);
  SetSelectedColor(shownColor_);
}

void TGridImageDropDown::RestoreCellText(const std::string& Text) {
  SetTextDirect(Text);
  if (ItemIndex() != shownIndex_) SetItemIndex(shownIndex_);
}

bool TGridColorDropDown::IsNavigationKey(WORD Key, fw::TShiftState Shift) {
  if (DroppedDown()) return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE;
  return Key == VK_HOME || TGridPickerEditor::IsNavigationKey(Key, Shift);
}

}  // namespace ui
