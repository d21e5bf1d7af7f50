#pragma once
// The grid's push-button cell editor (edButton): captioned with the cell's text, a click or Space takes
// the grid's ellipsis value for the caption and writes it into the current cell where it changed. The arrow
// keys close the button and move on in the grid; Escape closes it and puts the value before the edit back.
#include "framework/controls/button.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

class TGridButton : public fw::TButton, private TEditorKeySide {
 public:
  // AOwner: the grid.
  explicit TGridButton(fw::TComponent* AOwner);
  void RebuildWindow() { RecreateWnd(); }
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void DoExit() override;

 private:
  void TakeEllipsisValue();
  // Its ways out: the arrows, Tab and Escape; it stores nothing (a click writes its value at once), and Escape
  // puts the value before the edit back into the cell.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {}; }
  void ShowAgain(TShownAgain why) override;

  // The grid's editor host; null for an owner that is no grid.
  TEditorHost* host_;
};

}  // namespace ui
