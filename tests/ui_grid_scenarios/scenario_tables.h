// The fixed lists a scenario's numbers index: the keys a user presses, the editor kinds a column may get (what
// each kind's cell takes is its row's) and the handlers that may raise.
#pragma once

#include <windows.h>

#include <iterator>
#include <string_view>

#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui::scenarios {

struct ScenarioKey {
  WORD key;
  bool ctrl;  // always pressed with Ctrl
  const char* name;
};

inline constexpr ScenarioKey kScenarioKeys[] = {
    {VK_LEFT, false, "Left"},     {VK_RIGHT, false, "Right"},  {VK_UP, false, "Up"},
    {VK_DOWN, false, "Down"},     {VK_TAB, false, "Tab"},      {VK_RETURN, false, "Enter"},
    {VK_ESCAPE, false, "Escape"}, {VK_F2, false, "F2"},        {VK_INSERT, false, "Insert"},
    {VK_DELETE, false, "Delete"}, {VK_HOME, false, "Home"},    {VK_END, false, "End"},
    {VK_NEXT, false, "PageDown"}, {VK_PRIOR, false, "PageUp"}, {VK_SPACE, false, "Space"},
    {'C', true, "Ctrl+C"},        {'V', true, "Ctrl+V"},       {'X', true, "Ctrl+X"},
    {'Z', true, "Ctrl+Z"},        {VK_RETURN, false, "Enter"}, {VK_ESCAPE, false, "Escape"},
    {VK_TAB, false, "Tab"},       {VK_DOWN, false, "Down"},    {VK_F2, false, "F2"},
    {VK_END, true, "Ctrl+End"},   {VK_F4, false, "F4"},        {VK_HOME, true, "Ctrl+Home"},
};
inline constexpr int KeyCount() { return static_cast<int>(std::size(kScenarioKeys)); }
inline constexpr int ScenarioKeyIndex(WORD key, bool ctrl) {
  for (int i = 0; i < KeyCount(); ++i) {
    if (kScenarioKeys[i].key == key && kScenarioKeys[i].ctrl == ctrl) return i;
  }
  return 0;
}

// How the model knows what an editor kind stores for typed text, read from the kind's row (TypedRuleOf).
enum class TypedRule {
  Exact,    // the typed characters as typed
  Upper,    // upper-cased
  Digits,   // only the digits (and a leading sign) stay
  Learned,  // the kind decides (a list, a picker): the cell may take any text
  Date,     // a date editor: the cell keeps its text, is emptied, or takes a date written in the program's
            // short date format (never in the system's order that the native picker shows)
  Wide,     // a Unicode editor: as Exact, read through the cell's encoding of 16-bit text
  Time,     // the time picker: the cell keeps its text, is emptied, or takes a whole time (two digits to each part
            // between the time separators), never a time typed in part
};

// What the model knows of the characters a typing rule lets in: the cased and the numeric rules but the
// decimal ones; the kind decides the others.
inline TypedRule TypedRuleOfTyping(TTypingRule typing) {
  switch (typing) {
    case TTypingRule::Free:
    case TTypingRule::ValidChars: return TypedRule::Exact;
    case TTypingRule::Capital:
    case TTypingRule::Upper: return TypedRule::Upper;
    case TTypingRule::Numeric:
    case TTypingRule::PositiveNumeric: return TypedRule::Digits;
    case TTypingRule::Float:
    case TTypingRule::PositiveFloat:
    case TTypingRule::Lower:
    case TTypingRule::MixedCase: return TypedRule::Learned;
  }
  return TypedRule::Learned;
}

// The kind's row tells what its cell takes from typing.
inline TypedRule TypedRuleOf(TEditorType kind) {
  const TEditorKindRow& row = EditorKind(kind);
  switch (row.typed) {
    case TTypedEntry::AsTyped: return TypedRuleOfTyping(row.typing);
    case TTypedEntry::Chosen: return TypedRule::Learned;
    case TTypedEntry::Date: return TypedRule::Date;
    case TTypedEntry::Time: return TypedRule::Time;
    case TTypedEntry::Wide: return TypedRule::Wide;
    case TTypedEntry::Nothing: return TypedRule::Exact;
  }
  return TypedRule::Learned;
}

// The kinds in the order a scenario numbers them (a script's and a replay file's editor numbers index it, so it
// never changes but at its end): first the kinds the scenarios began with, then every other kind, so that the
// keys are pressed in every editor; but the rich-text editor, whose cells hold multi-line RTF that the
// whole-grid text stream does not yet give back as it was.
// clang-format off
inline constexpr TEditorType kScenarioKinds[] = {
    edNormal, edUpperCase, edNumeric, edComboEdit, edComboList, edSpinEdit, edEditBtn, edDateEdit, edCheckBox,
    edMemoDropDown, edCalculatorDropDown, edColorPickerDropDown, edNone, edUniComboEdit, edPositiveNumeric, edFloat,
    edPositiveFloat, edCapital, edMixedCase, edLowerCase, edPassword, edValidChars, edFloatSpinEdit, edTimeSpinEdit,
    edDateSpinEdit, edNumericEditBtn, edFloatEditBtn, edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn,
    edButton, edDateEditUpDown, edTimeEdit, edDateTimeEdit, edUniEdit, edUniMemo, edUniEditBtn, edUniComboList,
    edTrackbarDropDown, edTimePickerDropDown, edDetailDropDown, edGridDropDown, edImagePickerDropDown,
    edVxGridDropDown};
// clang-format on
// The kinds no scenario gives a column: the rich-text editor (above), the program's editor (no scenario has an
// edit link) and the data check box (no editor of its own).
inline constexpr TEditorType kScenarioLeftOut[] = {edRichEdit, edCustom, edDataCheckBox};

// A kind of the grid's table that neither list names; the scenarios give it a column after the listed ones, in
// the kinds' order, and its row tells what its cell takes.
inline constexpr bool ScenarioKindUnlisted(TEditorType kind) {
  for (const TEditorType listed : kScenarioKinds) {
    if (listed == kind) return false;
  }
  for (const TEditorType left : kScenarioLeftOut) {
    if (left == kind) return false;
  }
  return true;
}
inline constexpr int ScenarioKindsUnlisted() {
  int count = 0;
  for (int i = 0; i < kEditorKindCount; ++i) count += ScenarioKindUnlisted(static_cast<TEditorType>(i)) ? 1 : 0;
  return count;
}
inline constexpr int EditorKindCount() { return static_cast<int>(std::size(kScenarioKinds)) + ScenarioKindsUnlisted(); }
// The scenarios' kind at its number: the listed ones, then the unlisted kinds.
inline constexpr TEditorType ScenarioKindAt(int index) {
  const int listed = static_cast<int>(std::size(kScenarioKinds));
  if (index < listed) return kScenarioKinds[index];
  int unlisted = listed;
  for (int i = 0; i < kEditorKindCount; ++i) {
    const auto kind = static_cast<TEditorType>(i);
    if (!ScenarioKindUnlisted(kind)) continue;
    if (unlisted++ == index) return kind;
  }
  return kScenarioKinds[0];
}
inline constexpr int EditorKindOf(TEditorType kind) {
  for (int i = 0; i < EditorKindCount(); ++i) {
    if (ScenarioKindAt(i) == kind) return i;
  }
  return 0;
}
inline constexpr int kComboEditorKind = EditorKindOf(edComboEdit);
// What Enter does in the kind's editor, as its row says (the scenarios leave LineFeedOnEnter off): it ends the
// edit (and advances with AdvanceOnEnter), or types a line break into the text.
inline bool EnterLeavesEditor(TEditorType kind) {
  const TEnterKey enter = EditorKind(kind).enter;
  return enter == TEnterKey::Ends || enter == TEnterKey::EndsOrBreak;
}
inline bool EnterTypesLineBreak(TEditorType kind) { return EditorKind(kind).enter == TEnterKey::LineBreak; }
// The kind shows an editor of its own.
inline bool ShowsEditor(TEditorType kind) { return EditorKind(kind).enter != TEnterKey::NoEditor; }

// The program settings an Option action switches on or off (scenario_reach.cpp sets them). FooterCustomCalc:
// the last row's last shown column, in a grid whose footer calculates, takes its figure from OnFooterCalc (the
// runner switches it only while that row is the footer row). CheckBoxes: the normal rows of the last shown
// column get data check boxes (switched off, they stay). ComboColumn: the program's editor for the current
// cell's column becomes a combo box (the runner keeps the editor kinds; switched off, it stays).
inline constexpr const char* kProgramOptions[] = {
    "AdvanceOnEnter", "AdvanceInsert", "AppendOnArrowDown", "FilterDropDownAuto", "FilterDropDownCheck",
    "FooterCustomCalc", "RowMoving", "ColMoving", "SearchBar", "CheckBoxes", "InsertDeleteKeys", "SortOnHeader",
    "Sizing", "ComboColumn", "AutoCheckGroup"};
inline constexpr int ProgramOptionCount() { return static_cast<int>(std::size(kProgramOptions)); }
inline constexpr int ProgramOptionNamed(std::string_view name) {
  for (int option = 0; option < ProgramOptionCount(); ++option) {
    if (name == kProgramOptions[option]) return option;
  }
  return -1;
}

// The handlers a scenario may make raise.
enum class RaisingHandler {
  CellValidate,
  CheckBoxChange,
  CellsChanged,
  RowChanging,
  GetFormat,
  BeforePasteCell,
  SelectionChanged,
  ContractNode,
  Count
};
inline constexpr const char* kRaisingHandlerNames[] = {
    "OnCellValidate", "OnCheckBoxChange",           "OnCellsChanged",     "OnRowChanging",
    "OnGetFormat",    "OnClipboardBeforePasteCell", "OnSelectionChanged", "OnContractNode"};
inline constexpr int RaisingHandlerCount() { return static_cast<int>(RaisingHandler::Count); }

}  // namespace ui::scenarios
