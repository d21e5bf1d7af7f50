// OnEditChange counted against the changes of the open editor's text, as the cell events are counted against the
// cells' changes. Each key (its press and release) and each mouse message a user sends is one input; around it the
// editor is read as it shows (the window's text; a date picker's date):
// - an input into an open editor of a kind that tells its text's changes (the text editor, spin, combo, edit with
//   a button without a unit, date picker and drop-down kinds; the Unicode combos their wheel steps only) tells one
//   OnEditChange where it left the editor showing another text than it found, and none where it left the same
//   text (Backspace at the start, Delete at the end, a character the kind refuses); the event sees the text the
//   editor shows;
// - Escape, which puts the cell's own value back, and the other kinds tell none;
// - an input that closes the editor, or closes it and opens one again, tells none (what the editor makes of its
//   value as it is left is no change of the user's); one that opens an editor tells none, but a typed character
//   that opens it, which may tell the character's text;
// - no OnEditChange comes outside a user's input: a program's step that opens, fills, writes under or closes an
//   editor tells none;
// - within one edit each OnEditChange tells a text other than the one told before it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/grid/core/editor_type.h"

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

class EditChangeChecks {
 public:
  enum class Input {
    Key,        // a key that types no character
    Character,  // a key that types a character (it may open an editor on the current cell)
    Escape,     // Escape: the cell's own value goes back into an editor it leaves open
    Mouse,      // a mouse button or move
    Wheel,      // a notch of the wheel
  };

  // Chains onto OnEditChange and OnGetEditorType (the handlers bound before keep running after the check).
  void Install(TVxStringGrid* grid);
  // Around one input of the user's; what: the input as the problem names it.
  void BeginInput(Input input);
  void EndInput(const std::string& what);
  // The first problem since the last call, empty when every OnEditChange told a change.
  std::string Problem();

 private:
  // The open editor as it shows: the cell it edits (real column, display row) and its text (none where it shows
  // none the events tell).
  struct Shown {
    bool open = false;
    TEditorType kind = edNormal;
    int col = -1;
    int row = -1;
    std::optional<std::string> text;
    HWND window = nullptr;
    // The text is the one OnEditChange tells (a date picker tells its date in the program's format instead).
    bool textTold = false;
    // The edited cell's stored text (its merged area's base cell's).
    std::string cellText;
  };
  Shown Read() const;
  static bool Tells(TEditorType kind, Input input);
  void EditChanged(const std::string& text);
  void Note(const std::string& problem);

  TVxStringGrid* grid_ = nullptr;
  bool inInput_ = false;
  Input input_ = Input::Key;
  Shown before_;
  // Whether the grid ended an edit during the input (OnEditingDone).
  bool editEnded_ = false;
  // What the input's OnEditChange events told.
  std::vector<std::string> told_;
  // The last text told in the edit under way; none once an editor opens.
  std::optional<std::string> lastTold_;
  std::string problem_;
};

}  // namespace ui::scenarios
