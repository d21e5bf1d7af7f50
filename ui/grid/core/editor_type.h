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
  // Not a kind: the end of the list. A kind is added before it (after the last one: the ordinals are stored).
  edKindsEnd
};

// How many kinds there are, which the end of the list counts: ui/grid/edit/editor_kinds.cpp does not build until
// a kind added has its row.
constexpr int kEditorKindCount = static_cast<int>(edKindsEnd);

}  // namespace ui
