// TGridCombo: the string grid's combo cell editor (editable and list-only kinds). It completes typed text
// from its items and the grid's LookupItems, steps its selection with the wheel, and hands the keys that
// end, move or cancel an edit to the grid; its changes reach the grid's OnEditChange, OnComboChange and
// OnComboObjectChange. Made by the grid at construction, owned and parented by it. GUI thread only.
#pragma once

#include <string>
#include <utility>

#include "framework/classes/heard_value.h"
#include "ui/grid/edit/combo_list_opening.h"
#include "ui/grid/edit/editor_key_side.h"
#include "ui/controls/styled_combo_box.h"

namespace ui {

class TEditorHost;

class TGridCombo : public TAsgComboBox, private TEditorKeySide {
 public:
  explicit TGridCombo(fw::TComponent* AOwner);

  // The list as wide as its widest item in the grid's font (room for a scroll bar when one is expected).
  void FitDropDownWidth();
  // The value the editor opened on (its item and the text of it, or its own text where no item is chosen),
  // heard without an event; the second form names a value from before the opening changed it.
  void HearOpeningValue();
  void HearOpeningValue(int AItemIndex, const std::string& ASelection);
  // The one place the grid's OnComboChange and OnComboObjectChange are raised from: for the current cell, item
  // and text, where these differ from the value heard last (no change, no event).
  void ReportComboValue();
  // The combo's own change handling, as when the user changed its text.
  void RunChange() { Change(); }

  // Enter in the editor.
  fw::TNotifyEvent OnReturnKey;

  void Dispatch(fw::TMessage& Message) override;
  void WndProc(fw::TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void Change() override;
  void DoEnter() override;
  void DoExit() override;
  void ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override;

 private:
  // Once a message dropped or closed the list of the editor in use: the text the list opened on stays where
  // the user made no move in it, and the text then shown (and the list combo's item) is told where it differs
  // from the one told last (the item the window puts back as its list is given up included).
  void ListToggled();
  // The grid's OnComboChange and OnComboObjectChange for the current cell, item and text.
  void FireComboChange(int AItemIndex, const std::string& ASelection);
  // Completes the text from the first item (then lookup item) that begins with the typed part.
  void DoLookup();
  void WheelStep(fw::TMessage& Message);
  // Puts the caret before the character under the mouse of the click that started the edit.
  void PlaceCaretAtClick();
  // Its ways out: Enter, Tab and Escape; Left and Right while it lists, Up, Down and the page keys while it
  // edits (End then moves in its text); its value is its text. Its open list closes quietly as it is left, and
  // the editor opens again on the cell a key but Left and Right left current where Enter advances and edits.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Text, Text(), {}}; }
  void ShowAgain(TShownAgain why) override;
  fw::PairedScope TakeRun(WORD key) override;
  fw::PairedScope LeavingRun(WORD key) override;
  bool EditsAgainAfterKey(WORD key) const override { return key != VK_LEFT && key != VK_RIGHT; }

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
  bool lookupEnabled_ = true;
  TComboListOpening<std::string> listOpening_;
  fw::THeardValue<std::pair<int, std::string>> heardValue_;
};

}  // namespace ui
