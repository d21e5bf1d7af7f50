// The table of editor kinds: one row per kind, in the kinds' order, each naming the maker of its editor.
#include "ui/grid/edit/editor_kinds.h"

#include <array>

#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

// The kinds' editors, each made by its file in kinds/ (MakeNoControlKind, for the kinds with no control of
// their own, is declared with TKindEditors, which gives it to a kind no row describes).
TKindMaker MakeCheckBoxKind;
TKindMaker MakeEditLinkKind;
TKindMaker MakeComboEditKind;
TKindMaker MakeComboListKind;
TKindMaker MakeIntSpinKind;
TKindMaker MakeFloatSpinKind;
TKindMaker MakeTimeSpinKind;
TKindMaker MakeDateSpinKind;
TKindMaker MakeRichEditKind;
TKindMaker MakeEditBtnKind;
TKindMaker MakeUnitEditBtnKind;
TKindMaker MakePushButtonKind;
TKindMaker MakeUniEditKind;
TKindMaker MakeUniMemoKind;
TKindMaker MakeUniEditBtnKind;
TKindMaker MakeUniComboEditKind;
TKindMaker MakeUniComboListKind;
TKindMaker MakeDateEditKind;
TKindMaker MakeUpDownDateKind;
TKindMaker MakeTimeEditKind;
TKindMaker MakeDateTimeKind;
TKindMaker MakeTrackbarKind;
TKindMaker MakeMemoDropDownKind;
TKindMaker MakeCalculatorKind;
TKindMaker MakeTimePickerDropDownKind;
TKindMaker MakeDetailKind;
TKindMaker MakeGridDropDownKind;
TKindMaker MakeColorPickerKind;
TKindMaker MakeImagePickerKind;
TKindMaker MakeVxGridDropDownKind;

namespace {

using R = TTypingRule;
using L = TEditorLook;
constexpr bool kText = true;
constexpr bool kControl = false;
constexpr bool kLine = true;
constexpr bool kNoLine = false;
constexpr bool kMasked = true;

// kind, stored name, text editor, typing, Enter adds a line, look, its editor's maker (and masked, for the
// password)
constexpr std::array<TEditorKindRow, kEditorKindCount> kRows{{
    {edNormal, "edNormal", kText, R::Free, kLine, L::Plain, &MakeNoControlKind},
    {edSpinEdit, "edSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &MakeIntSpinKind},
    {edComboEdit, "edComboEdit", kControl, R::Free, kNoLine, L::ComboButton, &MakeComboEditKind},
    {edComboList, "edComboList", kControl, R::Free, kNoLine, L::ComboButton, &MakeComboListKind},
    {edEditBtn, "edEditBtn", kControl, R::Free, kNoLine, L::Plain, &MakeEditBtnKind},
    {edCheckBox, "edCheckBox", kControl, R::Free, kNoLine, L::Plain, &MakeCheckBoxKind},
    {edDateEdit, "edDateEdit", kControl, R::Free, kNoLine, L::Plain, &MakeDateEditKind},
    {edDateEditUpDown, "edDateEditUpDown", kControl, R::Free, kNoLine, L::Plain, &MakeUpDownDateKind},
    {edTimeEdit, "edTimeEdit", kControl, R::Free, kNoLine, L::Plain, &MakeTimeEditKind},
    {edButton, "edButton", kControl, R::Free, kNoLine, L::Plain, &MakePushButtonKind},
    {edDataCheckBox, "edDataCheckBox", kControl, R::Free, kNoLine, L::Plain, &MakeNoControlKind},
    {edNumeric, "edNumeric", kText, R::Numeric, kNoLine, L::Plain, &MakeNoControlKind},
    {edPositiveNumeric, "edPositiveNumeric", kText, R::PositiveNumeric, kNoLine, L::Plain, &MakeNoControlKind},
    {edFloat, "edFloat", kText, R::Float, kNoLine, L::Plain, &MakeNoControlKind},
    {edCapital, "edCapital", kText, R::Capital, kLine, L::Plain, &MakeNoControlKind},
    {edMixedCase, "edMixedCase", kText, R::MixedCase, kLine, L::Plain, &MakeNoControlKind},
    {edPassword, "edPassword", kText, R::Free, kNoLine, L::Plain, &MakeNoControlKind, kMasked},
    {edUnitEditBtn, "edUnitEditBtn", kControl, R::Free, kNoLine, L::Plain, &MakeUnitEditBtnKind},
    {edLowerCase, "edLowerCase", kText, R::Lower, kLine, L::Plain, &MakeNoControlKind},
    {edUpperCase, "edUpperCase", kText, R::Upper, kLine, L::Plain, &MakeNoControlKind},
    {edFloatSpinEdit, "edFloatSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &MakeFloatSpinKind},
    {edTimeSpinEdit, "edTimeSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &MakeTimeSpinKind},
    {edDateSpinEdit, "edDateSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &MakeDateSpinKind},
    {edNumericEditBtn, "edNumericEditBtn", kControl, R::Numeric, kNoLine, L::Plain, &MakeEditBtnKind},
    {edFloatEditBtn, "edFloatEditBtn", kControl, R::Float, kNoLine, L::Plain, &MakeEditBtnKind},
    {edCustom, "edCustom", kControl, R::Free, kNoLine, L::Plain, &MakeEditLinkKind},
    {edRichEdit, "edRichEdit", kControl, R::Free, kNoLine, L::Plain, &MakeRichEditKind},
    {edNone, "edNone", kControl, R::Free, kNoLine, L::Plain, &MakeNoControlKind},
    {edUniEdit, "edUniEdit", kControl, R::Free, kNoLine, L::Plain, &MakeUniEditKind},
    {edUniComboEdit, "edUniComboEdit", kControl, R::Free, kNoLine, L::ComboButton, &MakeUniComboEditKind},
    {edUniComboList, "edUniComboList", kControl, R::Free, kNoLine, L::ComboButton, &MakeUniComboListKind},
    {edUniEditBtn, "edUniEditBtn", kControl, R::Free, kNoLine, L::Plain, &MakeUniEditBtnKind},
    {edUniMemo, "edUniMemo", kControl, R::Free, kNoLine, L::Plain, &MakeUniMemoKind},
    {edDateTimeEdit, "edDateTimeEdit", kControl, R::Free, kNoLine, L::Plain, &MakeDateTimeKind},
    {edValidChars, "edValidChars", kText, R::ValidChars, kLine, L::Plain, &MakeNoControlKind},
    {edTrackbarDropDown, "edTrackbarDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeTrackbarKind},
    {edMemoDropDown, "edMemoDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeMemoDropDownKind},
    {edCalculatorDropDown, "edCalculatorDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeCalculatorKind},
    {edTimePickerDropDown, "edTimePickerDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeTimePickerDropDownKind},
    {edDetailDropDown, "edDetailDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeDetailKind},
    {edGridDropDown, "edGridDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeGridDropDownKind},
    {edColorPickerDropDown, "edColorPickerDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeColorPickerKind},
    {edImagePickerDropDown, "edImagePickerDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeImagePickerKind},
    {edVxGridDropDown, "edVxGridDropDown", kControl, R::Free, kNoLine, L::Plain, &MakeVxGridDropDownKind},
    {edPositiveFloat, "edPositiveFloat", kText, R::PositiveFloat, kNoLine, L::Plain, &MakeNoControlKind},
    {edNumericUnitEditBtn, "edNumericUnitEditBtn", kControl, R::Numeric, kNoLine, L::Plain, &MakeUnitEditBtnKind},
    {edFloatUnitEditBtn, "edFloatUnitEditBtn", kControl, R::Float, kNoLine, L::Plain, &MakeUnitEditBtnKind},
}};

// Each row in its kind's place, named, with the maker of its editor; a text kind has no control.
constexpr bool RowsComplete() {
  for (int i = 0; i < kEditorKindCount; ++i) {
    const TEditorKindRow& row = kRows[static_cast<std::size_t>(i)];
    if (static_cast<int>(row.kind) != i || row.storedName == nullptr || row.storedName[0] == '\0') return false;
    if (row.make == nullptr) return false;
    if (row.textEditor && row.make != &MakeNoControlKind) return false;
    if (row.masked && !row.textEditor) return false;
  }
  return true;
}
static_assert(RowsComplete(), "every editor kind has its row, in its place, with the maker of its editor");

// A kind no row describes edits nothing.
constexpr TEditorKindRow kUnknownKind{edNone, "", kControl, R::Free, kNoLine, L::Plain, &MakeNoControlKind};

}  // namespace

const TEditorKindRow& EditorKind(TEditorType kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kRows.size() ? kRows[index] : kUnknownKind;
}

bool IsTextEditorKind(TEditorType kind) { return EditorKind(kind).textEditor; }

const std::vector<std::string>& EditorKindNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const TEditorKindRow& row : kRows) list.emplace_back(row.storedName);
    return list;
  }();
  return names;
}

}  // namespace ui
