// TGridCheckBox: the editor of edCheckBox cells, made with the grid by its kind (owned by the grid, a child of it,
// hidden and disabled between edits). It shows the cell's text as its caption and starts unchecked; a press of the
// left button or of Space (once, however long Space is held) toggles it (each toggle reported through the grid's
// CheckBoxClick). Enter, Page Up, Page Down, End and the arrow keys end the edit: the grid hides it and takes the
// focus, Enter then advances to the next cell and Up and Down move the grid's cursor. Losing the focus ends the
// edit too. GUI thread only.
#pragma once

#include "framework/controls/check_box.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

class TGridCheckBox : public fw::TCheckBox, private TEditorKeySide {
 public:
  // AOwner: the grid.
  explicit TGridCheckBox(fw::TComponent* AOwner);
  // Makes the window again (before every show).
  void RebuildWindow();
  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DoExit() override;

 private:
  void ToggleChecked() { SetChecked(!Checked()); }
  // Its ways out: it stores nothing (each toggle is told as it happens).
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {}; }
  void ShowAgain(TShownAgain) override {}

  // The grid's editor host; null for an owner that is no grid.
  TEditorHost* host_;
};

}  // namespace ui
