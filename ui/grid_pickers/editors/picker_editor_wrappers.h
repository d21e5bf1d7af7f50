#pragma once
// The grid's nine drop-down cell editors, one per drop-down editor kind, each the shared editor handling
// (picker_editor_template.h) over its drop-down with these differences:
//   TGridTrackbarDropDown      edTrackbarDropDown     claims Enter and Escape; Escape restores through the
//                                                     formatting Text setter; caret under the mouse on focus;
//                                                     with the pop-up open the arrows step its shown bar
//   TGridMemoDropDown          edMemoDropDown         caret under the mouse on focus
//   TGridCalculatorDropDown    edCalculatorDropDown   the pending calculation finished before the value is
//                                                     taken, however the edit ends, and forgotten by Escape;
//                                                     caret under the mouse on focus
//   TGridTimepickerDropDown    edTimePickerDropDown   focus drawing off; a partly typed time completed
//                                                     before the value is taken
//   TGridDetailPickerDropDown  edDetailDropDown       -
//   TGridGridDropDown          edGridDropDown         - (the multi-column list)
//   TGridColorDropDown         edColorPickerDropDown  claims Enter and Escape; with the list open only Tab,
//                                                     Enter and Escape leave, with it closed Home as well;
//                                                     only Enter validates
//   TGridImageDropDown         edImagePickerDropDown  -
//   TGridVxGridDropDown        edVxGridDropDown       offers its embedded grid (GetGrid)
// The grid makes each on first use through the creators that RegisterGridPickerEditors
// (picker_editors.h) registers, owns it and frees it. GUI thread only.
#include <string>

#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/grid_pickers/editors/picker_editor_template.h"

namespace ui {

extern template class TGridPickerEditor<TVxTrackBarDropDown>;
extern template class TGridPickerEditor<TVxMemoDropDown>;
extern template class TGridPickerEditor<TVxCalculatorDropdown>;
extern template class TGridPickerEditor<TVxTimePickerDropDown>;
extern template class TGridPickerEditor<TVxDetailDropDown>;
extern template class TGridPickerEditor<TVxMultiColumnDropDown>;
extern template class TGridPickerEditor<TVxColorPickerDropDown>;
extern template class TGridPickerEditor<TVxImagePickerDropDown>;
extern template class TGridPickerEditor<TCustomVxGridDropDown>;

class TGridTrackbarDropDown : public TGridPickerEditor<TVxTrackBarDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;

 protected:
  // The open pop-up's track bar steps by Up and Down as by Left and Right: they end no edit.
  bool IsNavigationKey(WORD Key, fw::TShiftState Shift) override {
    if (DroppedDown() && (Key == VK_UP || Key == VK_DOWN)) return false;
    return TGridPickerEditor::IsNavigationKey(Key, Shift);
  }
  bool WantsEnterAndEscape() override { return true; }
  bool PositionsCaretOnFocus() override { return true; }
  void RestoreCellText(const std::string& Text) override { SetText(Text); }
};

class TGridMemoDropDown : public TGridPickerEditor<TVxMemoDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;

 protected:
  bool PositionsCaretOnFocus() override { return true; }
};

class TGridCalculatorDropDown : public TGridPickerEditor<TVxCalculatorDropdown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;

 protected:
  bool PositionsCaretOnFocus() override { return true; }
  void FinishEntry() override { CalcResult(); }
  void RestoreCellText(const std::string& Text) override {
    CancelCalculation();
    TGridPickerEditor::RestoreCellText(Text);
  }
};

class TGridTimepickerDropDown : public TGridPickerEditor<TVxTimePickerDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;
  // The time text is not drawn as focused while the edit part takes no typing.
  void AfterConstruction() override;

 protected:
  void FinishEntry() override { FinishTypedTime(); }
};

class TGridDetailPickerDropDown : public TGridPickerEditor<TVxDetailDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;
};

class TGridGridDropDown : public TGridPickerEditor<TVxMultiColumnDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;
};

class TGridColorDropDown : public TGridPickerEditor<TVxColorPickerDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;

 protected:
  bool IsNavigationKey(WORD Key, fw::TShiftState Shift) override;
  bool WantsEnterAndEscape() override { return true; }
};

class TGridImageDropDown : public TGridPickerEditor<TVxImagePickerDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;
};

class TGridVxGridDropDown : public TGridPickerEditor<TCustomVxGridDropDown> {
 public:
  using TGridPickerEditor::TGridPickerEditor;
  // The embedded grid, as the string grid it is (the owning grid sets its FixedRowAlways).
  TVxStringGrid* GetGrid() const { return TCustomVxGridDropDown::GetGrid(); }
};

}  // namespace ui
