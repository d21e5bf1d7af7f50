// What each key pressed in an open cell editor does, by editor kind: which keys the editor keeps, which end
// the edit where it is and which move the current cell, as the grid gives them (goTabs on, lists closed,
// CursorWalkEditor and LineFeedOnEnter off). The scenarios check every such key after it was pressed.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <iterator>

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
struct EditorKeyFamily {
  TEditorType kinds[12];
  int count;
  const char* plain;
  const char* advancing;
};

inline constexpr EditorKeyFamily kEditorKeyFamilies[] = {
    // The text editor: Home and End move the caret; the others leave through the framework's editor.
    {{edNormal, edNumeric, edPositiveNumeric, edFloat, edPositiveFloat, edCapital, edMixedCase, edPassword,
      edLowerCase, edUpperCase, edValidChars}, 11,
     "anpudLR.UDkkFE",
     "anpudLR.UDkkFE"},
    // The spin editors step on Up, Down and the page keys and jump to a limit on Home and End.
    {{edSpinEdit, edFloatSpinEdit, edTimeSpinEdit, edDateSpinEdit}, 4, "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    {{edComboEdit}, 1, "anpudkk...kkkk", "anpudkk.kkkkkk"},
    // The list combo: Left and Right leave it; Up, Down, the page keys, Home and End choose an item.
    {{edComboList}, 1, "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {{edEditBtn, edNumericEditBtn, edFloatEditBtn, edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn}, 6,
     "anpudkk...kkkk",
     "anpudkk...kkkk"},
    // The push button passes the arrows to the grid; Enter clicks it.
    {{edButton}, 1, "kssudlr.kkkkkk", "kssudlr.kkkkkk"},
    {{edCheckBox}, 1, "assud..s..k.k.", "assud..s..k.k."},
    {{edDateEdit, edDateEditUpDown, edTimeEdit}, 3, "anpkkkk...k.k.", "anpkkkk...k.k."},
    {{edDateTimeEdit}, 1, "anpkkkk.kkkkkk", "anpkkkk.kkkkkk"},
    {{edUniEdit, edUniEditBtn}, 2, "anpudkk.kkkkkk", "anpudkk.kkkkkk"},
    // The Unicode memo keeps Enter and the arrows: only Tab and Escape leave it.
    {{edUniMemo}, 1, "knpkkkk.kkkkkk", "knpkkkk.kkkkkk"},
    {{edUniComboEdit}, 1, "anpudkk...k.k.", "anpudkk...k.k."},
    {{edUniComboList}, 1, "anpkklr.kkkkkk", "anpkklr.kkkkkk"},
    {{edTrackbarDropDown, edMemoDropDown, edCalculatorDropDown, edTimePickerDropDown, edDetailDropDown,
      edGridDropDown, edImagePickerDropDown, edVxGridDropDown}, 8,
     "anpudkk...kkkk",
     "anpudkk.kkkkkk"},
    // The colour picker: Home leaves it too, End stays with its list.
    {{edColorPickerDropDown}, 1, "anpudkk....k.k", "anpudkk.kkkkkk"},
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

// The outcome of the key (an index into kEditorKeys) in the kind's editor; '?' for a kind of no family.
inline constexpr char EditorKeyOutcome(TEditorType kind, int key, bool advancing) {
  for (const EditorKeyFamily& family : kEditorKeyFamilies) {
    for (int i = 0; i < family.count; ++i) {
      if (family.kinds[i] == kind) return (advancing ? family.advancing : family.plain)[key];
    }
  }
  return '?';
}

}  // namespace ui::scenarios
