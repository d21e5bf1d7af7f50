#pragma once
// The grid's edit-with-button editors: TGridEditBtn (edEditBtn, edNumericEditBtn, edFloatEditBtn) and
// TGridUnitEditBtn (edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn). Their button asks the
// grid's OnEllipsClick for a new value; they filter characters by the kind they edit as, hand the keys
// that end or move an edit to the grid (validating on the way) and write back when they lose the focus.
#include <string>

#include "ui/controls/unit_edit_with_button.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

class TGridEditBtn : public TAsgEditBtn, private TEditorKeySide {
 public:
  // AOwner: the grid.
  explicit TGridEditBtn(fw::TComponent* AOwner);

  // The button's click ends the edit once the value is taken.
  bool StopEditAfterClick = false;
  // The kind it edits as, whose typing rule filters the characters typed (its kind sets it as it shows it).
  TEditorType EditsAs = edEditBtn;

  // OnClickBtn: the text becomes the grid's ellipsis value, all selected.
  void EllipsButtonClick(fw::TObject* Sender);
  void Dispatch(fw::TMessage& Message) override;
  void WndProc(fw::TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DblClick() override;
  void Change() override;
  void DoExit() override;

 private:
  // Right at the end or Left at the start of the text moves to the neighbouring cell.
  bool CursorWalk(WORD Key);
  void Lookup();
  void Paste();
  // Its ways out: Enter, Tab, Escape, Up, Down and the page keys; its value is its text.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Text, Text(), {}}; }
  void ShowAgain(TShownAgain why) override;

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
  bool lookupEnabled_ = true;
  int selStartAtKeyDown_ = 0;
};

class TGridUnitEditBtn : public TAsgUnitEditBtn, private TEditorKeySide {
 public:
  explicit TGridUnitEditBtn(fw::TComponent* AOwner);

  // The kind it edits as, as the edit with a button's.
  TEditorType EditsAs = edUnitEditBtn;

  void EllipsButtonClick(fw::TObject* Sender);
  void Dispatch(fw::TMessage& Message) override;
  void WndProc(fw::TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DoExit() override;

 private:
  // Its ways out, as the edit with a button's; its value is its text with its unit.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Text, GetTextWithUnit(), {}}; }
  void ShowAgain(TShownAgain why) override;

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
};

}  // namespace ui
