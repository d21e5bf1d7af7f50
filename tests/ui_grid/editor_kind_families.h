// The editor kinds in families of kinds that are edited alike, read from the grid's table of kinds and the kinds'
// editors: a family is the rows that make the same editor (or editors of one base, as the drop-down kinds'), a
// look or the text editor. A kind added to the table joins its family by its row and its editor's class; a kind
// with an editor of its own is in none (Unknown), which the per-kind tables report until a family is made for it.
#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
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

// ---- Each family's keys and exits: the one table the grid's test areas read ------------------------------------
//
// The ways out of a family's editor, one letter each: N Enter, T Tab, S Shift+Tab, C a click on another cell,
// E Escape (which cancels), L Escape with the editor's list open, F the grid losing the focus. Empty: the kind
// shows no editor of its own. The memo-like editors keep Enter as a new line, a check box has no Escape, a button
// takes Enter as a press, the program's plain edit control ends only with a click.
//
// The keys pressed in an open editor, in the order of kEditorKeyNames (Enter, Tab, Shift+Tab, Up, Down, Left,
// Right, Escape, PgUp, PgDn, Home, End, Ctrl+Home, Ctrl+End), told two ways:
// - cells: where each key leaves the current cell of a 5 x 6 grid with one fixed row and column, from cell (2, 3),
//   space-separated: "." the cell stayed, "r"/"l" one column right/left, "u"/"d" one row up/down, "U"/"D" the
//   first/last normal row, "F"/"E" the first/last cell of the grid; a trailing "*" when an editor is open after.
//   The same from the last cell (4, 5) for Enter with AdvanceInsert: "+" a row was added and its first cell is
//   current, "f" the first column of the same row (adding refused). A leading "=" when the key never reached the
//   editor because the form took it as its own dialog key: only a push button's Enter, which the form hands to the
//   focused button as a press; anywhere else the key is lost to a focus move (a Tab leaves the grid).
// - outcomes: one character per key, as the scenarios check it on any grid: k the editor keeps it (the cell stays
//   current and edited); . the edit ends and the cell stays current (an editor may open again on it); s the cell
//   stays current (the edit may end or not); a Enter: with AdvanceOnEnter on to another cell, without it as ".";
//   n Tab, p Shift+Tab: on to the next (previous) tab stop; u d l r one cell up, down, left, right; U D a page up,
//   down; L R the text editor's Left and Right (one cell left or right at the start or end of the text, else
//   kept); F E towards the first (last) cell.
// Each with AdvanceOnEnter off and on (the combo and drop-down editors then open the editor again on the cell a
// navigation key left current).
inline constexpr const char* kEditorKeyNames[] = {"Enter", "Tab", "Shift+Tab", "Up", "Down", "Left", "Right",
                                                  "Escape", "PgUp", "PgDn", "Home", "End", "Ctrl+Home", "Ctrl+End"};
inline constexpr int kEditorKeyTotal = static_cast<int>(std::size(kEditorKeyNames));

struct FamilyKeys {
  KindFamily family;
  const char* name;
  // The ways out.
  const char* exits;
  // Word wrap on while the keys are pressed (without it Up and Down leave the rich-text editor).
  bool wordWrap;
  const char* cells;
  const char* cellsAdvancing;
  const char* appended;
  const char* refused;
  const char* outcomes;
  const char* outcomesAdvancing;
};

inline constexpr FamilyKeys kFamilyKeys[] = {
    {KindFamily::Text, "text editor", "NTSCEF", true, ". r* l* u d .* .* . U D .* .* F E",
     "r* r* l* u d .* .* . U D .* .* F E", "+*", "f*", "anpudLR.UDkkFE", "anpudLR.UDkkFE"},
    // The spin editors step on Up, Down and the page keys and jump to a limit on Home and End.
    {KindFamily::Spin, "spin", "NTSCEF", true, ". r* l* .* .* .* .* . .* .* .* .* .* .*",
     "r* r* l* .* .* .* .* . .* .* .* .* .* .*", "+*", "f*", "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    {KindFamily::EditableCombo, "editable combo", "NTSCELF", true, ". r* l* u d .* .* . . . .* .* .* .*",
     "r* r* l* u* d* .* .* . .* .* .* .* .* .*", "+*", "f*", "anpudkk...kkkk", "anpudkk.kkkkkk"},
    // The list combo: Left and Right leave it; Up, Down, the page keys, Home and End choose an item.
    {KindFamily::ListCombo, "list combo", "NTSCELF", true, ". r* l* .* .* l r . .* .* .* .* .* .*",
     "r* r* l* .* .* l r . .* .* .* .* .* .*", "+*", "f*", "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {KindFamily::EditWithButton, "edit with button", "NTSCEF", true, ". r* l* u d .* .* . . . .* .* .* .*",
     "r* r* l* u d .* .* . . . .* .* .* .*", "+*", "f*", "anpudkk...kkkk", "anpudkk...kkkk"},
    // The push button passes the arrows to the grid; Enter clicks it.
    {KindFamily::PushButton, "push button", "TSCEF", true, "=.* r* l* u d l r . .* .* .* .* .* .*",
     "=.* r* l* u d l r . .* .* .* .* .* .*", "=.*", "=.*", "knpudlr.kkkkkk", "knpudlr.kkkkkk"},
    {KindFamily::CheckBox, "check box", "NTSCF", true, ". r* l* u d . . .* . . .* . .* .",
     "r* r* l* u d . . .* . . .* . .* .", "+*", "f*", "anpud..s..k.k.", "anpud..s..k.k."},
    {KindFamily::DatePicker, "date picker", "NTSCEF", true, ". r* l* .* .* .* .* . . . .* . .* .",
     "r* r* l* .* .* .* .* . . . .* . .* .", "+*", "f*", "anpkkkk...k.k.", "anpkkkk...k.k."},
    {KindFamily::DateTimePicker, "date and time picker", "NTSCEF", true, ". r* l* .* .* .* .* . .* .* .* .* .* .*",
     "r* r* l* .* .* .* .* . .* .* .* .* .* .*", "+*", "f*", "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    // Without word wrap Up and Down leave the rich-text editor; Enter makes a new line; Escape cancels. The
    // scenarios give no column this editor.
    {KindFamily::RichText, "rich text", "TSCEF", false, ".* r* l* u d .* .* . .* .* .* .* .* .*",
     ".* r* l* u d .* .* . .* .* .* .* .* .*", ".*", ".*", nullptr, nullptr},
    {KindFamily::UnicodeEdit, "unicode edit", "NTSCEF", true, ". r* l* u d .* .* . .* .* .* .* .* .*",
     "r* r* l* u d .* .* . .* .* .* .* .* .*", "+*", "f*", "anpudkk.kkkkkk", "anpudkk.kkkkkk"},
    // The Unicode memo keeps Enter and the arrows: only Tab and Escape leave it.
    {KindFamily::UnicodeMemo, "unicode memo", "TSCEF", true, ".* r* l* .* .* .* .* . .* .* .* .* .* .*",
     ".* r* l* .* .* .* .* . .* .* .* .* .* .*", ".*", ".*", "knpkkkk.kkkkkk", "knpkkkk.kkkkkk"},
    {KindFamily::UnicodeCombo, "unicode combo", "NTSCELF", true, ". r* l* u d .* .* . . . .* . .* .",
     "r* r* l* u d .* .* . . . .* . .* .", "+*", "f*", "anpudkk...k.k.", "anpudkk...k.k."},
    {KindFamily::UnicodeListCombo, "unicode list combo", "NTSCELF", true, ". r* l* .* .* l r . .* .* .* .* .* .*",
     "r* r* l* .* .* l r . .* .* .* .* .* .*", "+*", "f*", "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {KindFamily::DropDown, "drop-down", "NTSCELF", true, ". r* l* u d .* .* . . . .* .* .* .*",
     "r* r* l* u* d* .* .* . .* .* .* .* .* .*", "+*", "f*", "anpudkk...kkkk", "anpudkk.kkkkkk"},
    // The colour picker: Home leaves it too, End stays with its list.
    {KindFamily::ColourDropDown, "colour drop-down", "NTSCELF", true, ". r* l* u d .* .* . . . . .* . .*",
     "r* r* l* u* d* .* .* . .* .* .* .* .* .*", "+*", "f*", "anpudkk....k.k", "anpudkk.kkkkkk"},
    // No editor of its own: no keys, no ways out.
    {KindFamily::NoEditor, "no editor", "", true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    // The program's editor: it ends with a click (its own Tab handling is walked by the key tests).
    {KindFamily::EditLink, "program's editor", "C", true, ". r* l*", nullptr, nullptr, nullptr, nullptr, nullptr},
    // An editor of a family of its own, until its family is made here: it is held to the ways out every editor
    // gives; what its keys do is for its family's row to say (the key tests report the kind until then).
    {KindFamily::Unknown, "an editor of its own", "NTSCEF", true, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
};

// The family's row; null for a family the table does not have.
inline const FamilyKeys* KeysOfFamily(KindFamily family) {
  for (const FamilyKeys& keys : kFamilyKeys) {
    if (keys.family == family) return &keys;
  }
  return nullptr;
}
inline const FamilyKeys* KeysOf(TEditorType kind) { return KeysOfFamily(FamilyOf(kind)); }

// A row's cells, one entry per key ("r*", ".", ...); none for a row without them.
inline std::vector<std::string> SplitKeyCells(const char* cells) {
  std::vector<std::string> parts;
  const std::string text = cells != nullptr ? cells : "";
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = text.find(' ', from);
    parts.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return parts;
}

// The kind's editor takes the way out (a letter of the ways out above).
inline bool LeavesBy(TEditorType kind, char way) {
  const FamilyKeys* keys = KeysOf(kind);
  return keys != nullptr && keys->exits[0] != '\0' && std::string(keys->exits).find(way) != std::string::npos;
}

// The two tellings of the keys agree: a key the outcomes say moves the cell moves it there in the cells, a key
// the editor keeps leaves it open on the same cell, and one that ends the edit where it is leaves the same cell.
constexpr bool CellAgreesWithOutcome(const char* cell, int length, char outcome) {
  if (length > 1 && cell[0] == '=') return CellAgreesWithOutcome(cell + 1, length - 1, outcome);
  const char at = cell[0];
  const bool open = length == 2 && cell[1] == '*';
  switch (outcome) {
    case 'k': return at == '.' && open;
    case 'a': case '.': case 's': case 'L': case 'R': return at == '.';
    case 'n': return at == 'r' || at == '.';
    case 'p': return at == 'l' || at == '.';
    case 'u': case 'd': case 'l': case 'r': case 'U': case 'D': case 'F': case 'E': return at == outcome;
    default: return false;
  }
}
constexpr bool KeyTellingsAgree(const char* cells, const char* outcomes) {
  if (cells == nullptr || outcomes == nullptr) return true;
  int key = 0;
  int from = 0;
  for (int i = 0;; ++i) {
    if (cells[i] == ' ' || cells[i] == '\0') {
      if (outcomes[key] == '\0' || !CellAgreesWithOutcome(cells + from, i - from, outcomes[key])) return false;
      ++key;
      from = i + 1;
      if (cells[i] == '\0') break;
    }
  }
  return outcomes[key] == '\0' && key == kEditorKeyTotal;
}
constexpr bool FamilyKeysAgree() {
  for (const FamilyKeys& keys : kFamilyKeys) {
    if (!KeyTellingsAgree(keys.cells, keys.outcomes)) return false;
  }
  return true;
}
static_assert(FamilyKeysAgree(), "each family's keys, told as cells and as outcomes, say the same");

}  // namespace ui::testing
