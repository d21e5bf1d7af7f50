// What each key pressed in an open cell editor does, by editor kind: which keys the editor keeps, which end
// the edit where it is and which move the current cell, as the grid gives them (goTabs on, lists closed,
// CursorWalkEditor and LineFeedOnEnter off). The scenarios check every such key after it was pressed.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <iterator>

#include "tests/ui_grid/editor_kind_families.h"
#include "ui/grid/core/editor_type.h"

namespace ui::scenarios {

// The keys checked, in the order of the outcome strings below.
struct EditorKey {
  WORD key;
  bool shift;
  bool ctrl;
};
inline constexpr EditorKey kEditorKeys[] = {
    {VK_RETURN, false, false}, {VK_TAB, false, false},  {VK_TAB, true, false},   {VK_UP, false, false},
    {VK_DOWN, false, false},   {VK_LEFT, false, false}, {VK_RIGHT, false, false}, {VK_ESCAPE, false, false},
    {VK_PRIOR, false, false},  {VK_NEXT, false, false}, {VK_HOME, false, false},  {VK_END, false, false},
    {VK_HOME, false, true},    {VK_END, false, true},
};
inline constexpr int EditorKeyCount() { return static_cast<int>(std::size(kEditorKeys)); }
inline constexpr int EditorKeyIndex(WORD key, bool shift, bool ctrl) {
  for (int i = 0; i < EditorKeyCount(); ++i) {
    if (kEditorKeys[i].key == key && kEditorKeys[i].shift == shift && kEditorKeys[i].ctrl == ctrl) return i;
  }
  return -1;
}

// One character per key:
//   k  the editor keeps it: the same cell stays current and edited
//   .  the edit ends and the cell stays current (an editor may open again on it where the grid reopens one)
//   s  the cell stays current (the editor's own handling; the edit may end or not)
//   a  Enter: with AdvanceOnEnter the edit goes on to another cell, without it as "."
//   n  Tab, p  Shift+Tab: on to the next (previous) tab stop
//   u d l r  one cell up, down, left, right (when that cell is a plain normal one)
//   U D  a page up, down
//   L R  the text editor's Left and Right: one cell left (right) when the caret is at the start (end) of the
//        text with nothing selected, else kept
//   F E  Ctrl+Home, Ctrl+End: towards the first (last) cell: no row or column further on (back)
// The second string holds with AdvanceOnEnter (and AdvanceAutoEdit): the combo and drop-down editors then open
// the editor again on the cell a navigation key left current.
// A family's kinds are the grid's table's rows of the family (tests/ui_grid/editor_kind_families.h).
struct EditorKeyFamily {
  testing::KindFamily family;
  const char* plain;
  const char* advancing;
};

using testing::KindFamily;
inline constexpr EditorKeyFamily kEditorKeyFamilies[] = {
    // The text editor: Home and End move the caret; the others leave through the framework's editor.
    {KindFamily::Text, "anpudLR.UDkkFE", "anpudLR.UDkkFE"},
    // The spin editors step on Up, Down and the page keys and jump to a limit on Home and End.
    {KindFamily::Spin, "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    {KindFamily::EditableCombo, "anpudkk...kkkk", "anpudkk.kkkkkk"},
    // The list combo: Left and Right leave it; Up, Down, the page keys, Home and End choose an item.
    {KindFamily::ListCombo, "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {KindFamily::EditWithButton, "anpudkk...kkkk", "anpudkk...kkkk"},
    // The push button passes the arrows to the grid; Enter clicks it.
    {KindFamily::PushButton, "kssudlr.kkkkkk", "kssudlr.kkkkkk"},
    {KindFamily::CheckBox, "assud..s..k.k.", "assud..s..k.k."},
    {KindFamily::DatePicker, "anpkkkk...k.k.", "anpkkkk...k.k."},
    {KindFamily::DateTimePicker, "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    {KindFamily::UnicodeEdit, "anpudkk.kkkkkk", "anpudkk.kkkkkk"},
    // The Unicode memo keeps Enter and the arrows: only Tab and Escape leave it.
    {KindFamily::UnicodeMemo, "knpkkkk.kkkkkk", "knpkkkk.kkkkkk"},
    {KindFamily::UnicodeCombo, "anpudkk...k.k.", "anpudkk...k.k."},
    {KindFamily::UnicodeListCombo, "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {KindFamily::DropDown, "anpudkk...kkkk", "anpudkk.kkkkkk"},
    // The colour picker: Home leaves it too, End stays with its list.
    {KindFamily::ColourDropDown, "anpudkk....k.k", "anpudkk.kkkkkk"},
};

constexpr bool OutcomesCoverEveryKey() {
  for (const EditorKeyFamily& family : kEditorKeyFamilies) {
    for (const char* outcomes : {family.plain, family.advancing}) {
      int length = 0;
      while (outcomes[length] != '\0') ++length;
      if (length != EditorKeyCount()) return false;
    }
  }
  return true;
}
static_assert(OutcomesCoverEveryKey(), "one outcome per key");

// The outcome of the key (an index into kEditorKeys) in the kind's editor; '?' for a kind of no family here.
inline char EditorKeyOutcome(TEditorType kind, int key, bool advancing) {
  const KindFamily of = testing::FamilyOf(kind);
  for (const EditorKeyFamily& family : kEditorKeyFamilies) {
    if (family.family == of) return (advancing ? family.advancing : family.plain)[key];
  }
  return '?';
}

}  // namespace ui::scenarios
