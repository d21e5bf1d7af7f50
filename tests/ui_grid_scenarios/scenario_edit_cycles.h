// The edit cycles of the grid scenarios: an editor opened on a cell one way, typed into or not, and left one
// way, again and again, so that every editor kind is opened again after every way of leaving it. What a cycle
// must leave in its cell: an unchanged exit the text from before byte for byte, Escape the same, and a stored
// exit from an empty cell the typed text in the kind's form (below).
#pragma once

#include <windows.h>

#include <iterator>
#include <string>

#include "ui/grid/core/editor_type.h"

namespace ui::scenarios {

// How a cycle opens the editor of the current cell.
enum class WayIn { F2, TypedChar, DoubleClick, Program, Count };
// How it leaves it.
enum class WayOut { Enter, Tab, ShiftTab, Click, Escape, FocusLost, Count };

inline constexpr const char* kWayInNames[] = {"F2", "typed-char", "double-click", "program"};
inline constexpr const char* kWayOutNames[] = {"Enter", "Tab", "Shift+Tab", "click", "Escape", "focus-lost"};
static_assert(std::size(kWayInNames) == static_cast<size_t>(WayIn::Count));
static_assert(std::size(kWayOutNames) == static_cast<size_t>(WayOut::Count));

// The keys a cycle presses inside its open editor, one character each: '<' Left, '>' Right, '^' Up, '_' Down,
// '[' Home, ']' End, '~' Delete; any other character is typed.
inline constexpr char kEditKeyTokens[] = "<>^_[]~<>^_a7";
inline constexpr WORD EditKeyOfToken(char token) {
  switch (token) {
    case '<': return VK_LEFT;
    case '>': return VK_RIGHT;
    case '^': return VK_UP;
    case '_': return VK_DOWN;
    case '[': return VK_HOME;
    case ']': return VK_END;
    case '~': return VK_DELETE;
    default: return 0;
  }
}

// The sample text the program writes into the cycle's cell before the opening (EditAt's c: 2 or 6), in the
// kind's own form: a date, a time, a number, words.
std::string CycleSampleText(TEditorType kind, int which);

// What a kind stores for characters typed into its editor opened on an empty cell:
enum class StoredForm {
  Exact,       // the characters as typed
  Completed,   // a list of rows that completes what is typed: the first row that starts with the characters (case
               // aside), which the editor shows before it is left, or the characters as typed where none does
  Upper,       // upper-cased
  Lower,       // lower-cased
  Proper,      // each word's first letter upper-cased, the rest lower-cased
  Wide,        // as typed, through the cell's encoding of 16-bit text
  FirstLine,   // as typed, then line ends at most (a memo writes each line with its end)
  Consistent,  // the kind's own form (a number, a time): a text that is not empty, and the same one whichever way
               // the editor was left
  ListRow,     // a list-only editor: one of the list rows (scenario_list_rows.h), or, where the row it shows was
               // not changed (the first one, shown for a text none of its rows is), the cell's own text
  NotTyped,    // typing does not set the value (a list, a picker, a check box): no stored form is checked
};

struct TypedForm {
  const char* typed;      // the characters a cycle types
  StoredForm form;
  bool openingCharKept;  // a character typed on the cell opens the editor and goes on into it
};

// The kind's row of the table; NotTyped for a kind the table does not name.
TypedForm TypedFormOf(TEditorType kind);

// The text the kind must store for `typed` (the characters that reached the editor) under an Exact .. FirstLine
// form; false when the stored text is not that. Consistent and NotTyped are the runner's.
bool StoredAsTyped(StoredForm form, const std::string& typed, const std::string& stored);

}  // namespace ui::scenarios
