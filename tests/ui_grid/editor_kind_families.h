// The editor kinds in families of kinds that are edited alike, read from the grid's table of kinds: a family is
// the rows that share a behaviour (their show, store and value steps), a look or the text editor. A kind added
// to the table joins its family by its row; a kind with a behaviour of its own is in none (Unknown), which the
// per-kind tables report until a family is made for it.
#pragma once

#include <initializer_list>
#include <vector>

#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui::testing {

enum class KindFamily {
  Text,              // the grid's text editor
  Spin,              // the spin editors
  EditableCombo,     // the combo that takes any text
  ListCombo,         // the combo that takes one of its items
  EditWithButton,    // the edits with an ellipsis button, with a unit or not
  PushButton,        // the push button
  CheckBox,          // the check-box editor
  DatePicker,        // the date picker: a date (calendar or up-down fields) or a time
  DateTimePicker,    // the date-and-time picker
  RichText,          // the rich-text editor
  UnicodeEdit,       // the Unicode edit, with a button or not
  UnicodeMemo,       // the Unicode memo
  UnicodeCombo,      // the Unicode combo that takes any text
  UnicodeListCombo,  // the Unicode combo that takes one of its items
  DropDown,          // the drop-down editors but the colour picker
  ColourDropDown,    // the colour picker
  NoEditor,          // no control of its own (a data check box, a cell never edited)
  EditLink,          // the program's editor through the edit link
  Unknown,           // a behaviour no family has
};

// The row edits as the kind's row does.
inline bool EditedAs(const TEditorKindRow& row, std::initializer_list<TEditorType> kinds) {
  for (TEditorType kind : kinds) {
    if (row.behaviour == EditorKind(kind).behaviour) return true;
  }
  return false;
}

inline KindFamily FamilyOf(TEditorType kind) {
  const TEditorKindRow& row = EditorKind(kind);
  if (row.textEditor) return KindFamily::Text;
  if (row.look == TEditorLook::SpinButtons) return KindFamily::Spin;
  if (EditedAs(row, {edComboEdit})) return KindFamily::EditableCombo;
  if (EditedAs(row, {edComboList})) return KindFamily::ListCombo;
  if (EditedAs(row, {edEditBtn, edUnitEditBtn})) return KindFamily::EditWithButton;
  if (EditedAs(row, {edButton})) return KindFamily::PushButton;
  if (EditedAs(row, {edCheckBox})) return KindFamily::CheckBox;
  if (EditedAs(row, {edDateEdit, edDateEditUpDown, edTimeEdit})) return KindFamily::DatePicker;
  if (EditedAs(row, {edDateTimeEdit})) return KindFamily::DateTimePicker;
  if (EditedAs(row, {edRichEdit})) return KindFamily::RichText;
  if (EditedAs(row, {edUniEdit, edUniEditBtn})) return KindFamily::UnicodeEdit;
  if (EditedAs(row, {edUniMemo})) return KindFamily::UnicodeMemo;
  if (EditedAs(row, {edUniComboEdit})) return KindFamily::UnicodeCombo;
  if (EditedAs(row, {edUniComboList})) return KindFamily::UnicodeListCombo;
  if (EditedAs(row, {edColorPickerDropDown})) return KindFamily::ColourDropDown;
  if (row.behaviour->dropDown != nullptr) return KindFamily::DropDown;
  if (EditedAs(row, {edNone})) return KindFamily::NoEditor;
  if (EditedAs(row, {edCustom})) return KindFamily::EditLink;
  return KindFamily::Unknown;
}

// Every kind of the table, in the kinds' order.
inline std::vector<TEditorType> EveryEditorKind() {
  std::vector<TEditorType> kinds;
  for (int i = 0; i < kEditorKindCount; ++i) kinds.push_back(static_cast<TEditorType>(i));
  return kinds;
}

// The kinds of the family, in the kinds' order.
inline std::vector<TEditorType> KindsOf(KindFamily family) {
  std::vector<TEditorType> kinds;
  for (TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == family) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace ui::testing
