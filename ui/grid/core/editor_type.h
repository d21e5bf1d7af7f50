// The kinds of in-place editor a cell can ask for; a cell's properties and the grid's default name one.
// Each kind is described once, by its row in ui/grid/edit/editor_kinds.cpp (its stored name, its editor, the
// keys it takes, its look). One byte, the ordinal is the stored value.
#pragma once

#include <cstdint>

namespace ui {

enum TEditorType : std::uint8_t {
  edNormal, edSpinEdit, edComboEdit, edComboList, edEditBtn, edCheckBox, edDateEdit, edDateEditUpDown, edTimeEdit,
  edButton, edDataCheckBox, edNumeric, edPositiveNumeric, edFloat, edCapital, edMixedCase, edPassword, edUnitEditBtn,
  edLowerCase, edUpperCase, edFloatSpinEdit, edTimeSpinEdit, edDateSpinEdit, edNumericEditBtn, edFloatEditBtn,
  edCustom, edRichEdit, edNone, edUniEdit, edUniComboEdit, edUniComboList, edUniEditBtn, edUniMemo, edDateTimeEdit,
  edValidChars, edTrackbarDropDown, edMemoDropDown, edCalculatorDropDown, edTimePickerDropDown, edDetailDropDown,
  edGridDropDown, edColorPickerDropDown, edImagePickerDropDown, edVxGridDropDown, edPositiveFloat,
  edNumericUnitEditBtn, edFloatUnitEditBtn,
};

// How many kinds there are: the last kind's ordinal and one. A kind is added after the last one (the ordinals
// are stored) and moves this; ui/grid/edit/editor_kinds.cpp then fails to build until the kind has its row.
constexpr int kEditorKindCount = static_cast<int>(edFloatUnitEditBtn) + 1;

}  // namespace ui
