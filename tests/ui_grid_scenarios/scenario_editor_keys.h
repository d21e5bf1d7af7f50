// What each key pressed in an open cell editor does, by editor kind: which keys the editor keeps, which end
// the edit where it is and which move the current cell, as the grid gives them (goTabs on, lists closed,
// CursorWalkEditor and LineFeedOnEnter off), read from the families' one table. The scenarios check every such
// key after it was pressed.
#pragma once

#include <windows.h>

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

static_assert(EditorKeyCount() == testing::kEditorKeyTotal, "the keys of the families' table, in its order");

// The outcome of the key (an index into kEditorKeys) in the kind's editor, as the families' one table tells it
// (tests/ui_grid/editor_kind_families.h; the second telling holds with AdvanceOnEnter and AdvanceAutoEdit); '?'
// for a kind of no family there or one the scenarios give no column.
inline char EditorKeyOutcome(TEditorType kind, int key, bool advancing) {
  const testing::FamilyKeys* keys = testing::KeysOf(kind);
  if (keys == nullptr || keys->outcomes == nullptr) return '?';
  return (advancing ? keys->outcomesAdvancing : keys->outcomes)[key];
}

}  // namespace ui::scenarios
