// TEditorKeySide: a cell editor control's side of the ways out of its edit, and what it says of a key and hands
// back. The edit cycle (TEditorHost::EditorKey, edit/editor_keys.cpp) decides for every kind which keys end an
// edit, take its value, cancel it or move on. GUI thread only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"

namespace ui {

// What a key pressed in an open editor is to the edit cycle, as the control says (TEditorKeySide::KeyUse).
enum class TEditorKeyUse : std::uint8_t {
  Own,    // the control's: it uses it (an open list's keys, a spin's Up and Down, a memo's arrows) or passes it on
  Leave,  // the value is taken and the edit ends; an arrow or Tab goes on as the grid's key, Enter as Enter
  Stay,   // the value is taken and the edit ends on the cell, the key going no further
};

// The value a control hands back as a key takes it: the edit cycle writes it into the cell and has it checked.
struct TEditorValue {
  enum class Form : std::uint8_t {
    None,              // the control stores nothing (a check box, a button): nothing is taken
    Text,              // `text`, the cell's text
    KindWriteBack,     // the kind writes its value back itself (more than a text: a colour, a memo's lines)
    Wide,              // `wide`, checked as a wide value (left unchanged, the cell's text is)
    WideWrittenFirst,  // `wide`, written into the cell before it is checked
  };
  Form form = Form::None;
  std::string text;
  std::wstring wide;
};

// Why the edit cycle has a control show the cell's value again.
enum class TShownAgain : std::uint8_t {
  Refused,       // the check refused the value an Enter or an arrow took: the control shows the value it left
  RefusedByTab,  // the same by Tab: the caret at the end instead of the text selected
  Taken,         // a changed value was taken: the control shows what the cell now holds
  Kept,          // an unchanged value was taken: the cell keeps its own text
  Cancelled,     // Escape: the control shows the value before the edit (the cell's text)
};

// Whether a cell editor's control claims `key` from its form (its answer to fw::CM_WANTSPECIALKEY), so that the key
// reaches its KeyDown and the edit cycle: Enter and Escape, and Tab where the grid moves between cells by it
// (`tabWanted`: TEditorHost::EditorWantsTab). The push button and the check box claim their own sets.
inline bool ClaimsEditorKey(WPARAM key, bool tabWanted) {
  return key == VK_RETURN || key == VK_ESCAPE || (key == VK_TAB && tabWanted);
}

// A control's side of the ways out of its edit. Which keys end an edit, take its value, cancel it or move on
// is the edit cycle's to decide for every kind (TEditorHost::EditorKey); the control only says which keys it
// uses itself, hands back its value and shows what the cycle gives it back.
class TEditorKeySide {
 public:
  // What `key` is to the control in its state now; the edit cycle asks only of the keys that may end an edit
  // (Enter, Tab, Escape, the arrows, the page keys, Home and End), and never of an Enter the kind's row makes the
  // control's own (a line break, a press: TEditorKindRow::enter).
  virtual TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) = 0;
  // Its value as the cell takes it.
  virtual TEditorValue HandBack() = 0;
  // Shows the cell's value again (TShownAgain says which).
  virtual void ShowAgain(TShownAgain why) = 0;
  // What the control makes of its value before it is taken (digits still typed into a field); heard quietly.
  virtual void Settle() {}
  // Held while the edit cycle does a key that is not the control's own, leaving included (what the editor made
  // of its text, told where the key left the same edit open).
  virtual fw::PairedScope KeyRun() { return {}; }
  // Held while the edit cycle settles and takes the value for `key` (a change told once, before the edit ends).
  virtual fw::PairedScope TakeRun(WORD /*key*/) { return {}; }
  // Held while the edit cycle hides the control for a key (a combo's open list closing quietly).
  virtual fw::PairedScope LeavingRun(WORD /*key*/) { return {}; }
  // The editor opens again on the cell `key` left current, where the navigation advances and edits on Enter.
  virtual bool EditsAgainAfterKey(WORD /*key*/) const { return false; }

 protected:
  ~TEditorKeySide() = default;
};

}  // namespace ui
