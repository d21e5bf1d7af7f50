// The table of editor kinds: one row per kind, in the kinds' order, and the behaviours the rows share.
#include "ui/grid/edit/editor_kinds.h"

#include <array>

#include "ui/grid/edit/grid_editing.h"

namespace ui {

namespace {

using G = TGridEditing;

// No control of its own: the text kinds (the grid's text editor serves them) and the kinds that show nothing.
constexpr TEditorBehaviour kNoControl{&G::ShowNoEditor, &G::StoreNothing, &G::NoEditorValue, false, nullptr};
constexpr TEditorBehaviour kCheckBox{&G::ShowCheckBoxKind, &G::StoreCheckBoxKind, &G::NoEditorValue, false, nullptr};
constexpr TEditorBehaviour kEditLink{&G::ShowEditLinkKind, &G::StoreEditLinkKind, &G::EditLinkValueText, false,
                                     nullptr};
constexpr TEditorBehaviour kComboEdit{&G::ShowComboEditKind, &G::StoreComboKind, &G::ComboValueText, false,
                                      nullptr};
constexpr TEditorBehaviour kComboList{&G::ShowComboListKind, &G::StoreComboKind, &G::ComboValueText, false,
                                      nullptr};
constexpr TEditorBehaviour kIntSpin{&G::ShowIntSpinKind, &G::StoreIntSpinKind, &G::SpinValueText, true,
                                    &G::SpinControl};
constexpr TEditorBehaviour kFloatSpin{&G::ShowFloatSpinKind, &G::StoreFloatSpinKind, &G::SpinValueText, true,
                                      &G::SpinControl};
constexpr TEditorBehaviour kTimeSpin{&G::ShowTimeSpinKind, &G::StoreTimeSpinKind, &G::SpinValueText, true,
                                     &G::SpinControl};
constexpr TEditorBehaviour kDateSpin{&G::ShowDateSpinKind, &G::StoreDateSpinKind, &G::SpinValueText, true,
                                     &G::SpinControl};
constexpr TEditorBehaviour kRichEdit{&G::ShowRichKind, &G::StoreRichEditorValue, &G::RichValueText, false, nullptr};
constexpr TEditorBehaviour kEditBtn{&G::ShowEditBtnKind, &G::StoreEditBtnKind, &G::EditBtnValueText, false,
                                    &G::EditBtnControl};
constexpr TEditorBehaviour kUnitEditBtn{&G::ShowUnitEditBtnKind, &G::StoreUnitEditBtnKind, &G::UnitEditBtnValueText,
                                        false, nullptr};
constexpr TEditorBehaviour kPushButton{&G::ShowPushButtonKind, &G::StorePushButtonKind, &G::NoEditorValue, false,
                                       nullptr};
constexpr TEditorBehaviour kUniEdit{&G::ShowUniEditKind, &G::StoreUniEditKind, &G::UniEditValueText, false, nullptr};
constexpr TEditorBehaviour kUniMemo{&G::ShowUniMemoKind, &G::StoreUniMemoKind, &G::UniMemoValueText, false, nullptr};
constexpr TEditorBehaviour kUniEditBtn{&G::ShowUniEditBtnKind, &G::StoreUniEditBtnKind, &G::UniEditBtnValueText,
                                       false, nullptr};
constexpr TEditorBehaviour kUniComboEdit{&G::ShowUniComboEditKind, &G::StoreUniComboKind, &G::UniComboValueText,
                                         false, nullptr};
constexpr TEditorBehaviour kUniComboList{&G::ShowUniComboListKind, &G::StoreUniComboKind, &G::UniComboValueText,
                                         false, nullptr};
// The drop-down kinds: their own steps, around the show and store all of them take.
constexpr bool kRestyled = true;
constexpr bool kNotRestyled = false;
using K = TDropDownEditorKind;
constexpr TDropDownSteps kTrackbarSteps{K::Trackbar, &G::EnableDropDownEdit, nullptr, nullptr,
                                        &G::FillTrackbarDropDown, nullptr, &G::StoreDropDownText, kNotRestyled};
constexpr TDropDownSteps kMemoSteps{K::Memo, nullptr, nullptr, nullptr, &G::FillMemoDropDown, nullptr,
                                    &G::StoreMemoDropDownValue, kRestyled};
constexpr TDropDownSteps kCalculatorSteps{K::Calculator, &G::EnableDropDownEdit, nullptr, nullptr,
                                          &G::FillDropDownText, nullptr, &G::StoreDropDownText, kRestyled};
constexpr TDropDownSteps kTimepickerSteps{K::Timepicker, nullptr, nullptr, nullptr, &G::FillEnabledDropDownText,
                                          nullptr, &G::StoreDropDownText, kRestyled};
constexpr TDropDownSteps kDetailSteps{K::DetailPicker, nullptr, nullptr, nullptr, &G::FillEnabledDropDownText,
                                      &G::SelectDetailCaption, &G::StoreDropDownText, kRestyled};
constexpr TDropDownSteps kListSteps{K::Grid, nullptr, &G::ColourListDropDown, &G::FollowListRows,
                                    &G::FillListDropDown, nullptr, &G::StoreDropDownText, kRestyled};
constexpr TDropDownSteps kColorSteps{K::Color, &G::ReportColorChoice, nullptr, nullptr, &G::FillColorPicker, nullptr,
                                     &G::StoreColorPickerValue, kRestyled};
constexpr TDropDownSteps kImageSteps{K::Image, &G::ReportImageChoice, nullptr, nullptr, &G::FillImagePicker, nullptr,
                                     &G::StoreImagePickerValue, kRestyled};
constexpr TDropDownSteps kVxGridSteps{K::VxGrid, nullptr, &G::ColourVxGridDropDown, &G::FollowVxGridRows,
                                      &G::FillDropDownText, nullptr, &G::StoreDropDownText, kNotRestyled};
constexpr TEditorBehaviour DropDown(const TDropDownSteps& steps, std::string (TGridEditing::*value)()) {
  return {&G::ShowDropDownKind, &G::StoreDropDownKind, value, false, nullptr, &steps};
}
constexpr TEditorBehaviour kTrackbar = DropDown(kTrackbarSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kMemoDropDown = DropDown(kMemoSteps, &G::MemoDropDownValueText);
constexpr TEditorBehaviour kCalculator = DropDown(kCalculatorSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kTimepicker = DropDown(kTimepickerSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kDetail = DropDown(kDetailSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kList = DropDown(kListSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kColorPicker = DropDown(kColorSteps, &G::ColorPickerValueText);
constexpr TEditorBehaviour kImagePicker = DropDown(kImageSteps, &G::ImagePickerValueText);
constexpr TEditorBehaviour kVxGrid = DropDown(kVxGridSteps, &G::DropDownValueText);
constexpr TEditorBehaviour kDateEdit{&G::ShowDateEditKind, &G::StoreDateEditKind, &G::DatePickerValueText, true,
                                      nullptr};
constexpr TEditorBehaviour kUpDownDate{&G::ShowUpDownDateKind, &G::StoreDateEditKind, &G::DatePickerValueText,
                                       true, nullptr};
constexpr TEditorBehaviour kTimeEdit{&G::ShowTimeEditKind, &G::StoreTimeEditKind, &G::DatePickerValueText, true,
                                      nullptr};
constexpr TEditorBehaviour kDateTime{&G::ShowDateTimeEditKind, &G::StoreDateTimeEditKind, &G::DateTimePickerValueText,
                                     true, nullptr};

using R = TTypingRule;
using L = TEditorLook;
constexpr bool kText = true;
constexpr bool kControl = false;
constexpr bool kLine = true;
constexpr bool kNoLine = false;
constexpr bool kMasked = true;

// kind, stored name, text editor, typing, Enter adds a line, look, behaviour (and masked, for the password)
constexpr std::array<TEditorKindRow, kEditorKindCount> kRows{{
    {edNormal, "edNormal", kText, R::Free, kLine, L::Plain, &kNoControl},
    {edSpinEdit, "edSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &kIntSpin},
    {edComboEdit, "edComboEdit", kControl, R::Free, kNoLine, L::ComboButton, &kComboEdit},
    {edComboList, "edComboList", kControl, R::Free, kNoLine, L::ComboButton, &kComboList},
    {edEditBtn, "edEditBtn", kControl, R::Free, kNoLine, L::Plain, &kEditBtn},
    {edCheckBox, "edCheckBox", kControl, R::Free, kNoLine, L::Plain, &kCheckBox},
    {edDateEdit, "edDateEdit", kControl, R::Free, kNoLine, L::Plain, &kDateEdit},
    {edDateEditUpDown, "edDateEditUpDown", kControl, R::Free, kNoLine, L::Plain, &kUpDownDate},
    {edTimeEdit, "edTimeEdit", kControl, R::Free, kNoLine, L::Plain, &kTimeEdit},
    {edButton, "edButton", kControl, R::Free, kNoLine, L::Plain, &kPushButton},
    {edDataCheckBox, "edDataCheckBox", kControl, R::Free, kNoLine, L::Plain, &kNoControl},
    {edNumeric, "edNumeric", kText, R::Numeric, kNoLine, L::Plain, &kNoControl},
    {edPositiveNumeric, "edPositiveNumeric", kText, R::PositiveNumeric, kNoLine, L::Plain, &kNoControl},
    {edFloat, "edFloat", kText, R::Float, kNoLine, L::Plain, &kNoControl},
    {edCapital, "edCapital", kText, R::Capital, kLine, L::Plain, &kNoControl},
    {edMixedCase, "edMixedCase", kText, R::MixedCase, kLine, L::Plain, &kNoControl},
    {edPassword, "edPassword", kText, R::Free, kNoLine, L::Plain, &kNoControl, kMasked},
    {edUnitEditBtn, "edUnitEditBtn", kControl, R::Free, kNoLine, L::Plain, &kUnitEditBtn},
    {edLowerCase, "edLowerCase", kText, R::Lower, kLine, L::Plain, &kNoControl},
    {edUpperCase, "edUpperCase", kText, R::Upper, kLine, L::Plain, &kNoControl},
    {edFloatSpinEdit, "edFloatSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &kFloatSpin},
    {edTimeSpinEdit, "edTimeSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &kTimeSpin},
    {edDateSpinEdit, "edDateSpinEdit", kControl, R::Free, kNoLine, L::SpinButtons, &kDateSpin},
    {edNumericEditBtn, "edNumericEditBtn", kControl, R::Numeric, kNoLine, L::Plain, &kEditBtn},
    {edFloatEditBtn, "edFloatEditBtn", kControl, R::Float, kNoLine, L::Plain, &kEditBtn},
    {edCustom, "edCustom", kControl, R::Free, kNoLine, L::Plain, &kEditLink},
    {edRichEdit, "edRichEdit", kControl, R::Free, kNoLine, L::Plain, &kRichEdit},
    {edNone, "edNone", kControl, R::Free, kNoLine, L::Plain, &kNoControl},
    {edUniEdit, "edUniEdit", kControl, R::Free, kNoLine, L::Plain, &kUniEdit},
    {edUniComboEdit, "edUniComboEdit", kControl, R::Free, kNoLine, L::ComboButton, &kUniComboEdit},
    {edUniComboList, "edUniComboList", kControl, R::Free, kNoLine, L::ComboButton, &kUniComboList},
    {edUniEditBtn, "edUniEditBtn", kControl, R::Free, kNoLine, L::Plain, &kUniEditBtn},
    {edUniMemo, "edUniMemo", kControl, R::Free, kNoLine, L::Plain, &kUniMemo},
    {edDateTimeEdit, "edDateTimeEdit", kControl, R::Free, kNoLine, L::Plain, &kDateTime},
    {edValidChars, "edValidChars", kText, R::ValidChars, kLine, L::Plain, &kNoControl},
    {edTrackbarDropDown, "edTrackbarDropDown", kControl, R::Free, kNoLine, L::Plain, &kTrackbar},
    {edMemoDropDown, "edMemoDropDown", kControl, R::Free, kNoLine, L::Plain, &kMemoDropDown},
    {edCalculatorDropDown, "edCalculatorDropDown", kControl, R::Free, kNoLine, L::Plain, &kCalculator},
    {edTimePickerDropDown, "edTimePickerDropDown", kControl, R::Free, kNoLine, L::Plain, &kTimepicker},
    {edDetailDropDown, "edDetailDropDown", kControl, R::Free, kNoLine, L::Plain, &kDetail},
    {edGridDropDown, "edGridDropDown", kControl, R::Free, kNoLine, L::Plain, &kList},
    {edColorPickerDropDown, "edColorPickerDropDown", kControl, R::Free, kNoLine, L::Plain, &kColorPicker},
    {edImagePickerDropDown, "edImagePickerDropDown", kControl, R::Free, kNoLine, L::Plain, &kImagePicker},
    {edVxGridDropDown, "edVxGridDropDown", kControl, R::Free, kNoLine, L::Plain, &kVxGrid},
    {edPositiveFloat, "edPositiveFloat", kText, R::PositiveFloat, kNoLine, L::Plain, &kNoControl},
    {edNumericUnitEditBtn, "edNumericUnitEditBtn", kControl, R::Numeric, kNoLine, L::Plain, &kUnitEditBtn},
    {edFloatUnitEditBtn, "edFloatUnitEditBtn", kControl, R::Float, kNoLine, L::Plain, &kUnitEditBtn},
}};

// Each row in its kind's place, named, with every step of its behaviour; a text kind has no control.
constexpr bool RowsComplete() {
  for (int i = 0; i < kEditorKindCount; ++i) {
    const TEditorKindRow& row = kRows[static_cast<std::size_t>(i)];
    if (static_cast<int>(row.kind) != i || row.storedName == nullptr || row.storedName[0] == '\0') return false;
    const TEditorBehaviour* behaviour = row.behaviour;
    if (behaviour == nullptr || behaviour->show == nullptr || behaviour->store == nullptr ||
        behaviour->value == nullptr) {
      return false;
    }
    if (row.textEditor && behaviour != &kNoControl) return false;
    if (row.masked && !row.textEditor) return false;
    // A drop-down kind names its creator, how it is filled and how its value is written back.
    const bool dropDownShow = behaviour->show == &G::ShowDropDownKind;
    const TDropDownSteps* steps = behaviour->dropDown;
    if (dropDownShow != (steps != nullptr)) return false;
    if (steps != nullptr && (steps->fill == nullptr || steps->store == nullptr)) return false;
  }
  return true;
}
static_assert(RowsComplete(), "every editor kind has its row, in its place, with its whole behaviour");

// A kind no row describes edits nothing.
constexpr TEditorKindRow kUnknownKind{edNone, "", kControl, R::Free, kNoLine, L::Plain, &kNoControl};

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
