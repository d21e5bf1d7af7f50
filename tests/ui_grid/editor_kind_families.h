// The editor kinds in families of kinds that are edited alike, read from the grid's table of kinds and the kinds'
// editors: a family is the rows that make the same editor (or editors of one base, as the drop-down kinds'), a
// look or the text editor. A kind added to the table joins its family by its row and its editor's class; a kind
// with an editor of its own is in none (Unknown), which the per-kind tables report until a family is made for it.
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/rtl/object.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/date_picker_kind.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/string_grid.h"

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

// The row makes the editor the kind's row makes.
inline bool EditedAs(const TEditorKindRow& row, std::initializer_list<TEditorType> kinds) {
  for (TEditorType kind : kinds) {
    if (row.make == EditorKind(kind).make) return true;
  }
  return false;
}

// The kind's editor in a grid of its own, made on the first ask and kept (the editors make their controls only
// when an edit or a getter asks for them).
inline TKindEditor& ProbedKindEditor(TEditorType kind) {
  static TVxStringGrid* const probe = fw::Create<TVxStringGrid>(static_cast<fw::TComponent*>(nullptr));
  return probe->EditPart().Kinds().Of(kind);
}

template <class Base>
bool EditorDerivesFrom(TEditorType kind) {
  return dynamic_cast<Base*>(&ProbedKindEditor(kind)) != nullptr;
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
  if (EditorDerivesFrom<TDatePickerKind>(kind)) return KindFamily::DatePicker;
  if (EditedAs(row, {edDateTimeEdit})) return KindFamily::DateTimePicker;
  if (EditedAs(row, {edRichEdit})) return KindFamily::RichText;
  if (EditedAs(row, {edUniEdit, edUniEditBtn})) return KindFamily::UnicodeEdit;
  if (EditedAs(row, {edUniMemo})) return KindFamily::UnicodeMemo;
  if (EditedAs(row, {edUniComboEdit})) return KindFamily::UnicodeCombo;
  if (EditedAs(row, {edUniComboList})) return KindFamily::UnicodeListCombo;
  if (EditedAs(row, {edColorPickerDropDown})) return KindFamily::ColourDropDown;
  if (EditorDerivesFrom<TDropDownKind>(kind)) return KindFamily::DropDown;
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
