// The editor kinds, each described once: its row in the table of editor_kinds.cpp names the kind's editor
// (an object of its own, ui/grid/edit/kinds/, made for each grid through the maker the row names), which keys
// it takes, the name a cell stream stores, what Enter does in its editor, its look in a cell that is not edited,
// which changes it tells, what a cell takes from typing into it, and whether the grid's own text editor serves it
// (and masks it).
// Every decision that depends on the kind asks its row; nothing else names a list of kinds.
//
// Adding a kind (docs/guides/editor-kind.md): append it to TEditorType (ui/grid/core/editor_type.h; the ordinal
// is stored); its row and its maker's declaration go into editor_kinds.cpp. A text kind needs no more: its row
// names the text editor's maker and a typing rule. Any other kind's editor is a class in a file of its own under
// ui/grid/edit/kinds/, derived from TKindEditor (kind_editor.h) or from its family's base there.
// The table does not build until the row is there, in its place, with a maker.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"

namespace ui {

class TEditorHost;
class TKindEditor;

// The characters a kind takes, as it is typed or pasted into its edit.
enum class TTypingRule : std::uint8_t {
  Free,             // anything
  Numeric,          // digits, a leading minus
  PositiveNumeric,  // digits
  Float,            // digits, one decimal separator, a leading minus
  PositiveFloat,    // digits, one decimal separator
  Capital,          // typed in capitals; pasted as it is
  Upper,            // in capitals, typed or pasted
  Lower,            // in small letters, typed or pasted
  MixedCase,        // each word with a capital first letter
  ValidChars,       // only the grid's ValidChars
};

// How a cell of the kind looks while it is not edited, when the control look asks for its buttons always.
enum class TEditorLook : std::uint8_t { Plain, ComboButton, SpinButtons };

// Which changes of the open editor's value the kind tells through OnEditChange.
enum class TChangesTold : std::uint8_t {
  Value,       // each change of the value it shows (its text; a date picker's date), a user's key, click or wheel
  WheelSteps,  // only the item a step of the mouse wheel chooses (the Unicode combos)
  None,        // none: it holds no value, or its own events tell its changes (a unit button's, a date and time's)
};

// What Enter does in the kind's editor. The edit cycle hands Enter to the control where it is the control's own.
enum class TEnterKey : std::uint8_t {
  Ends,         // takes the value and ends the edit (on to the next cell with Navigation.AdvanceOnEnter)
  EndsOrBreak,  // as Ends; with Navigation.LineFeedOnEnter a line break's character typed into it stays (the free
                //   text kinds of the grid's text editor)
  LineBreak,    // types a line break: the multi-line editors
  Clicks,       // presses the control (the form hands a focused push button Enter as a press)
  Program,      // the program's editor takes it as its own control does (the edit link)
  NoEditor,     // nothing: the kind shows no editor of its own
};

// What the edited cell takes from characters typed into the kind's editor, once the edit ends.
enum class TTypedEntry : std::uint8_t {
  AsTyped,  // the characters its typing rule lets in, as typed (cased as the rule says)
  Chosen,   // what the control makes of them: an item, a step, a picked or worked-out value
  Date,     // a date, written in the program's short date format; or the cell keeps its text, or is emptied
  Time,     // a whole time (two digits to each part); or the cell keeps its text, or is emptied
  Wide,     // 16-bit text as typed, held in the cell's encoding of it
  Nothing,  // nothing: the kind shows no editor, the cell keeps its text
};

// Where an editor is laid and what opened it: the shown cell, its rectangle and the colour it takes, the kind
// shown, the character typed on the cell that opened it (0: none), and the press on an always-shown spin button
// that opened it (+1 up, -1 down, 0 none), which the spin editor takes as its first step.
struct TEditorPlace {
  TDisplCol col;
  TDisplRow row;
  fw::TRect cell;
  fw::TColor color;
  TEditorType kind = edNormal;
  char typed = 0;
  int spinPress = 0;
};

// A kind's editor for one grid, made through its row.
using TKindMaker = std::unique_ptr<TKindEditor>(TEditorHost& host);

struct TEditorKindRow {
  TEditorType kind;
  // The name a cell stream writes and reads.
  const char* storedName;
  // Edited in the grid's own text editor, which stores its text as it is typed (no behaviour of its own).
  bool textEditor;
  TTypingRule typing;
  TEnterKey enter;
  TEditorLook look;
  TChangesTold told;
  TTypedEntry typed;
  // Makes the kind's editor for a grid.
  TKindMaker* make;
  // The text editor shows its text masked, on one line.
  bool masked = false;
};

// The kind's row; a value outside the list (a program's cast) has a row that edits nothing.
const TEditorKindRow& EditorKind(TEditorType kind);
bool IsTextEditorKind(TEditorType kind);
// The stored names in the kinds' order (a cell stream's list of the property's values).
const std::vector<std::string>& EditorKindNames();

}  // namespace ui
