// The editor kinds, each described once: its row in the table of editor_kinds.cpp says how its editor is laid
// over the cell and filled, how its value is read and written back, which keys it takes, the name a cell
// stream stores, its look in a cell that is not edited, and whether the grid's own text editor serves it (and
// masks it).
// Every decision that depends on the kind asks its row; nothing else names a list of kinds.
//
// Adding a kind: append it to TEditorType (ui/grid/core/editor_type.h; the ordinal is stored) and move
// kEditorKindCount to it. Its editor's show, store and value steps go into a file of its own as members of
// TGridEditing (declared beside the others in grid_editing.h); a TEditorBehaviour naming them and the kind's
// row go into editor_kinds.cpp. A text kind needs no steps: its row names the text editor and a typing rule.
// The table does not build until the row is there, in its place, with every step; nor does the walk over
// every kind in the tests until the kind has its row there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/dropdown_editor_creators.h"

namespace fw {
class TWinControl;
}

namespace ui {

class TGridEditing;
class TVxCustomDropDown;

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

// Where an editor is laid: the shown cell, its rectangle and the colour it takes.
struct TEditorPlace {
  TDisplCol col;
  TDisplRow row;
  fw::TRect cell;
  fw::TColor color;
};

// A drop-down kind's own steps, around the steps every drop-down editor takes (made by the creator the library
// above the grid registers, styled, laid over the cell, focused; its value written back when it changed). A
// null step does nothing.
struct TDropDownSteps {
  // The creator that makes its editor.
  TDropDownEditorKind editor;
  // A new editor's own set-up.
  void (TGridEditing::*made)(TVxCustomDropDown* editor);
  // Before the program's editor properties are asked: what the editor takes from the cell's colour.
  void (TGridEditing::*beforeProps)(TVxCustomDropDown* editor, fw::TColor color);
  // After them: what follows the properties the handler set.
  void (TGridEditing::*afterProps)(TVxCustomDropDown* editor);
  // Filled from the shown cell (display column, the current row) and its text.
  void (TGridEditing::*fill)(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  // Once shown and focused.
  void (TGridEditing::*shown)(TVxCustomDropDown* editor);
  // Its changed value written back into the cell.
  void (TGridEditing::*store)(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  // Takes the grid's style number when the grid's style changes; else only as it is made and shown.
  bool followsGridStyle;
};

// The editor of a kind, as members of the grid's editing part: laid over the cell, filled and focused; its
// value written back when the edit ends (nothing when it is left unchanged or cancelled); and the value it
// holds, as the write-back would store it (what an edit's change is measured by).
struct TEditorBehaviour {
  void (TGridEditing::*show)(const TEditorPlace& place);
  void (TGridEditing::*store)(TRealCol col, TDisplRow row);
  std::string (TGridEditing::*value)();
  // The spin, date and time editors note the value they opened with themselves (before a spin button's
  // first step); the others' is read once they are shown.
  bool notesOwnOpeningValue;
  // The control whose text the grid stores into the cell as it changes (an edit left unchanged or cancelled
  // puts the cell's own text back when it ends); null: the value is stored when the edit ends.
  fw::TWinControl* (TGridEditing::*storedAsTyped)() const;
  // A drop-down kind's own steps (its show and store are the drop-down editors' shared ones); null for the
  // other kinds.
  const TDropDownSteps* dropDown = nullptr;
};

struct TEditorKindRow {
  TEditorType kind;
  // The name a cell stream writes and reads.
  const char* storedName;
  // Edited in the grid's own text editor, which stores its text as it is typed (no behaviour of its own).
  bool textEditor;
  TTypingRule typing;
  // With Navigation.LineFeedOnEnter, Enter types a line break in the text editor.
  bool enterAddsLine;
  TEditorLook look;
  const TEditorBehaviour* behaviour;
  // The text editor shows its text masked, on one line.
  bool masked = false;
};

// The kind's row; a value outside the list (a program's cast) has a row that edits nothing.
const TEditorKindRow& EditorKind(TEditorType kind);
bool IsTextEditorKind(TEditorType kind);
// The stored names in the kinds' order (a cell stream's list of the property's values).
const std::vector<std::string>& EditorKindNames();

}  // namespace ui
