// The table of editor kinds: one row per kind, in the kinds' order, each naming the maker of its editor.
#include "ui/grid/edit/editor_kinds.h"

#include <array>

#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

// The kinds' editors, each made by its file in kinds/ (MakeNoControlKind, for the kinds with no control of
// their own, is declared with TKindEditors, which gives it to a kind no row describes).
TKindMaker MakeCheckBoxKind;
// TKindMaker is a function type, not a pointer or a class, so each of these lines declares a
// function that takes a TEditorHost& and returns a std::unique_ptr<TKindEditor>. The rows below
// store its address. The definition must have this signature and stand in namespace ui, or the
// program does not link.
TKindMaker MakeEditLinkKind;
TKindMaker MakeComboEditKind;
TKindMaker MakeComboListKind;
TKindMaker MakeIntSpinKind;
TKindMaker MakeFloatSpinKind;
TKindMaker MakeTimeSpinKind;
TKindMaker MakeDateSpinKind;
TKindMaker MakeRichEditKind;
// Three rows share this maker: edEditBtn, edNumericEditBtn and edFloatEditBtn, which differ in
// their typing rule (Free, Numeric, Float). The maker is passed the host alone, so its argument
// does not say which of the three rows it was reached through.
TKindMaker MakeEditBtnKind;
// Shared in the same way by edUnitEditBtn, edNumericUnitEditBtn and edFloatUnitEditBtn.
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
using T = TChangesTold;
using E = TTypedEntry;
// Names for the row's textEditor flag, so that the third column reads as a word and not as a bare
// true or false.
constexpr bool kText = true;
constexpr bool kControl = false;
using N = TEnterKey;
// Given by the edPassword row alone. It fills the row's last member, whose default is false, so
// the other rows leave it out.
constexpr bool kMasked = true;

// kind, stored name, text editor, typing, what Enter does, look, the changes it tells, what a cell takes from
// typing into it, its editor's maker (and masked, for the password)
constexpr std::array<TEditorKindRow, kEditorKindCount> kRows{{
    {edNormal, "edNormal", kText, R::Free, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edSpinEdit, "edSpinEdit", kControl, R::Free, N::Ends, L::SpinButtons, T::Value, E::Chosen, &MakeIntSpinKind},
    {edComboEdit, "edComboEdit", kControl, R::Free, N::Ends, L::ComboButton, T::Value, E::Chosen, &MakeComboEditKind},
    {edComboList, "edComboList", kControl, R::Free, N::Ends, L::ComboButton, T::Value, E::Chosen, &MakeComboListKind},
    {edEditBtn, "edEditBtn", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen, &MakeEditBtnKind},
    {edCheckBox, "edCheckBox", kControl, R::Free, N::Ends, L::Plain, T::None, E::Chosen, &MakeCheckBoxKind},
    {edDateEdit, "edDateEdit", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Date, &MakeDateEditKind},
    {edDateEditUpDown, "edDateEditUpDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Date,
     &MakeUpDownDateKind},
    {edTimeEdit, "edTimeEdit", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen, &MakeTimeEditKind},
    {edButton, "edButton", kControl, R::Free, N::Clicks, L::Plain, T::None, E::Chosen, &MakePushButtonKind},
    {edDataCheckBox, "edDataCheckBox", kControl, R::Free, N::NoEditor, L::Plain, T::None, E::Nothing,
     &MakeNoControlKind},
    {edNumeric, "edNumeric", kText, R::Numeric, N::Ends, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edPositiveNumeric, "edPositiveNumeric", kText, R::PositiveNumeric, N::Ends, L::Plain, T::Value, E::AsTyped,
     &MakeNoControlKind},
    {edFloat, "edFloat", kText, R::Float, N::Ends, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edCapital, "edCapital", kText, R::Capital, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edMixedCase, "edMixedCase", kText, R::MixedCase, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped,
     &MakeNoControlKind},
    {edPassword, "edPassword", kText, R::Free, N::Ends, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind, kMasked},
    {edUnitEditBtn, "edUnitEditBtn", kControl, R::Free, N::Ends, L::Plain, T::None, E::Chosen, &MakeUnitEditBtnKind},
    {edLowerCase, "edLowerCase", kText, R::Lower, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edUpperCase, "edUpperCase", kText, R::Upper, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped, &MakeNoControlKind},
    {edFloatSpinEdit, "edFloatSpinEdit", kControl, R::Free, N::Ends, L::SpinButtons, T::Value, E::Chosen,
     &MakeFloatSpinKind},
    {edTimeSpinEdit, "edTimeSpinEdit", kControl, R::Free, N::Ends, L::SpinButtons, T::Value, E::Chosen,
     &MakeTimeSpinKind},
    {edDateSpinEdit, "edDateSpinEdit", kControl, R::Free, N::Ends, L::SpinButtons, T::Value, E::Chosen,
     &MakeDateSpinKind},
    {edNumericEditBtn, "edNumericEditBtn", kControl, R::Numeric, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeEditBtnKind},
    {edFloatEditBtn, "edFloatEditBtn", kControl, R::Float, N::Ends, L::Plain, T::Value, E::Chosen, &MakeEditBtnKind},
    {edCustom, "edCustom", kControl, R::Free, N::Program, L::Plain, T::None, E::Chosen, &MakeEditLinkKind},
    {edRichEdit, "edRichEdit", kControl, R::Free, N::LineBreak, L::Plain, T::None, E::Chosen, &MakeRichEditKind},
    {edNone, "edNone", kControl, R::Free, N::NoEditor, L::Plain, T::None, E::Nothing, &MakeNoControlKind},
    {edUniEdit, "edUniEdit", kControl, R::Free, N::Ends, L::Plain, T::None, E::Wide, &MakeUniEditKind},
    {edUniComboEdit, "edUniComboEdit", kControl, R::Free, N::Ends, L::ComboButton, T::WheelSteps, E::Wide,
     &MakeUniComboEditKind},
    {edUniComboList, "edUniComboList", kControl, R::Free, N::Ends, L::ComboButton, T::WheelSteps, E::Wide,
     &MakeUniComboListKind},
    {edUniEditBtn, "edUniEditBtn", kControl, R::Free, N::Ends, L::Plain, T::None, E::Wide, &MakeUniEditBtnKind},
    {edUniMemo, "edUniMemo", kControl, R::Free, N::LineBreak, L::Plain, T::None, E::Wide, &MakeUniMemoKind},
    {edDateTimeEdit, "edDateTimeEdit", kControl, R::Free, N::Ends, L::Plain, T::None, E::Chosen, &MakeDateTimeKind},
    {edValidChars, "edValidChars", kText, R::ValidChars, N::EndsOrBreak, L::Plain, T::Value, E::AsTyped,
     &MakeNoControlKind},
    {edTrackbarDropDown, "edTrackbarDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeTrackbarKind},
    {edMemoDropDown, "edMemoDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeMemoDropDownKind},
    {edCalculatorDropDown, "edCalculatorDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeCalculatorKind},
    {edTimePickerDropDown, "edTimePickerDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Time,
     &MakeTimePickerDropDownKind},
    {edDetailDropDown, "edDetailDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen, &MakeDetailKind},
    {edGridDropDown, "edGridDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeGridDropDownKind},
    {edColorPickerDropDown, "edColorPickerDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeColorPickerKind},
    {edImagePickerDropDown, "edImagePickerDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeImagePickerKind},
    {edVxGridDropDown, "edVxGridDropDown", kControl, R::Free, N::Ends, L::Plain, T::Value, E::Chosen,
     &MakeVxGridDropDownKind},
    {edPositiveFloat, "edPositiveFloat", kText, R::PositiveFloat, N::Ends, L::Plain, T::Value, E::AsTyped,
     &MakeNoControlKind},
    {edNumericUnitEditBtn, "edNumericUnitEditBtn", kControl, R::Numeric, N::Ends, L::Plain, T::None, E::Chosen,
     &MakeUnitEditBtnKind},
    {edFloatUnitEditBtn, "edFloatUnitEditBtn", kControl, R::Float, N::Ends, L::Plain, T::None, E::Chosen,
     &MakeUnitEditBtnKind},
}};

// Each row in its kind's place, named, with the maker of its editor; a text kind has no control.
constexpr bool RowsComplete() {
  // Runs while compiling. A row left out of the middle shifts the later ones: without edComboEdit
  // (ordinal 2), place 2 would hold edComboList, whose ordinal is 3. A row missing at the end
  // leaves the array's last element value-initialized, with a null name and a null maker.
  for (int i = 0; i < kEditorKindCount; ++i) {
    const TEditorKindRow& row = kRows[static_cast<std::size_t>(i)];
    // The null test has to come before the look at the first character, since reading through a
    // null pointer is not allowed in a constant expression.
    if (static_cast<int>(row.kind) != i || row.storedName == nullptr || row.storedName[0] == '\0') return false;
    if (row.make == nullptr) return false;
    // Holds in one direction only: a text kind must name this maker, but a kind that is not a text
    // kind may name it too, as edDataCheckBox and edNone do because they show no editor.
    if (row.textEditor && row.make != &MakeNoControlKind) return false;
    // Masking is done by the grid's text editor, so the flag would have no meaning on a control's
    // row.
    if (row.masked && !row.textEditor) return false;
    // The text editor tells its text's changes and takes what its typing rule lets in.
    if (row.textEditor && (row.told != TChangesTold::Value || row.typed != TTypedEntry::AsTyped)) return false;
    // Enter ends the text editor's edit, or breaks its line by the navigation's setting, and no other
    // editor's by that setting; a kind shows no editor exactly where typing into it leaves its cell's text.
    const bool ends = row.enter == TEnterKey::Ends || row.enter == TEnterKey::EndsOrBreak;
    // A text row passes with Ends (edPassword) or EndsOrBreak (edNormal); a control's row passes
    // with anything but EndsOrBreak, such as LineBreak for edRichEdit. LineBreak or Clicks on a
    // text row would make EditorKey return before it takes a value, so Enter would no longer end
    // that edit.
    if (row.textEditor ? !ends : row.enter == TEnterKey::EndsOrBreak) return false;
    // Comparing the two tests with != demands that both hold or neither does. edNone has NoEditor
    // and Nothing and passes; NoEditor with Chosen, or Ends with Nothing, stops the build.
    if ((row.enter == TEnterKey::NoEditor) != (row.typed == TTypedEntry::Nothing)) return false;
  }
  // Stored names are not compared with each other, and a control's maker is checked only for being
  // there, so a repeated name or another kind's maker still builds.
  return true;
}
// EditorKind relies on this: it uses the kind's ordinal as the index and does not compare the
// row's own kind again.
static_assert(RowsComplete(), "every editor kind has its row, in its place, with the maker of its editor");

// A kind no row describes edits nothing.
constexpr TEditorKindRow kUnknownKind{edNone,   "",      kControl,   R::Free,           N::NoEditor,
                                      L::Plain, T::None, E::Nothing, &MakeNoControlKind};

}  // namespace

// The row lives as long as the program and is never changed, so a caller may keep the reference.
// There is a row for every value, so no caller has to test for a missing one.
const TEditorKindRow& EditorKind(TEditorType kind) {
  // The unsigned index lets one comparison cover both ends: a negative value would turn into a
  // very large number and fail it just as one past the end does.
  const auto index = static_cast<std::size_t>(kind);
  // With 47 rows, 46 gives the last one (edFloatUnitEditBtn) and 47 gives kUnknownKind. The kind
  // in that row reads edNone, not the value that was asked for.
  return index < kRows.size() ? kRows[index] : kUnknownKind;
}

// False for a value outside the table as well, because the fallback row is marked as a control's.
bool IsTextEditorKind(TEditorType kind) { return EditorKind(kind).textEditor; }

// The list is built on the first call and shared by all later ones, and the reference stays valid.
// A name's position is its kind's ordinal, for example 2 for "edComboEdit".
const std::vector<std::string>& EditorKindNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // Building a std::string from a null pointer is undefined; RowsComplete has already ruled out
    // null and empty names. The fallback row is not part of kRows, so its empty name does not
    // enter the list.
    for (const TEditorKindRow& row : kRows) list.emplace_back(row.storedName);
    return list;
  }();
  return names;
}

}  // namespace ui
