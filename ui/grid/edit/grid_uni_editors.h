#pragma once
// The grid's 16-bit cell editors on the Unicode controls: TGridUniEdit (edUniEdit), TGridUniMemo
// (edUniMemo), TGridUniEditBtn (edUniEditBtn) and TGridUniCombo (edUniComboEdit, edUniComboList). Leaving
// one writes its wide text back through the grid (the edit part keeps the text) and leaves
// a single blank in the control. The edits validate the wide text on the keys that leave the cell; the
// memo keeps Enter and the arrows; the combo steps through its items with the wheel and completes typed
// text from its own items.
#include <string>

#include "framework/classes/heard_value.h"
#include "ui/dropdown/unicode/uni_edit.h"
#include "ui/dropdown/unicode/uni_edit_btn.h"
#include "ui/dropdown/unicode/uni_flat_combo.h"
#include "ui/grid/edit/combo_list_opening.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

class TGridUniEdit : public TAsgUniEdit, private TEditorKeySide {
 public:
  explicit TGridUniEdit(fw::TComponent* AOwner);
  // Makes the window anew before the grid shows the editor.
  void RebuildWindow() { RecreateWnd(); }
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void DoExit() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;

 private:
  // Its ways out: Enter, Tab, Escape, Up and Down; its value is its wide text.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Wide, {}, Text()}; }
  void ShowAgain(TShownAgain why) override;
  // The grid's editor host, the edit cycle as the editor sees it (the owner is the grid).
  TEditorHost* host_ = nullptr;
};

class TGridUniMemo : public TAsgUniMemo, private TEditorKeySide {
 public:
  explicit TGridUniMemo(fw::TComponent* AOwner);
  void RebuildWindow() { RecreateWnd(); }
  void Dispatch(fw::TMessage& Message) override;

 protected:
  // Enter makes a new line even where the window counts as part of a dialog.
  void CreateParams(fw::TCreateParams& Params) override;
  void DoExit() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;

 private:
  // Its ways out: Tab and Escape (Enter makes a new line, the arrows move in it); its value is its wide text,
  // written into the cell before it is checked.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::WideWrittenFirst, {}, Text()}; }
  void ShowAgain(TShownAgain why) override;
  fw::PairedScope LeavingRun(WORD key) override;
  // The grid's editor host, the edit cycle as the editor sees it (the owner is the grid).
  TEditorHost* host_ = nullptr;
};

class TGridUniEditBtn : public TAsgUniEditBtn, private TEditorKeySide {
 public:
  explicit TGridUniEditBtn(fw::TComponent* AOwner);
  void RebuildWindow() { RecreateWnd(); }
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void DoExit() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;

 private:
  // Its ways out: Enter, Tab, Escape, Up and Down; its value is its wide text, written into the cell before it
  // is checked.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::WideWrittenFirst, {}, Text()}; }
  void ShowAgain(TShownAgain why) override;
  // The grid's editor host, the edit cycle as the editor sees it (the owner is the grid).
  TEditorHost* host_ = nullptr;
};

class TGridUniCombo : public TASGUniComboBox, private TEditorKeySide {
 public:
  explicit TGridUniCombo(fw::TComponent* AOwner);
  void RebuildWindow() { RecreateWnd(); }
  // Widens the dropped list to its widest item (measured on the grid's canvas).
  void FitDropDownWidth();
  // Completes the text up to the caret from the combo's own items.
  void AutoComplete();
  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

  // The item the editor opened on, heard without an event.
  void HearOpeningValue() { heardIndex_.Heard(ItemIndex()); }

  fw::TNotifyEvent OnReturnKey;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override;

 private:
  // Once a message dropped or closed the list of the editor in use: the text the list opened on stays where the
  // user made no move in it, and the list combo's item is told where it differs from the one told last.
  void ListToggled();
  // The one place the grid's OnComboChange and OnComboObjectChange are raised from: where the item differs from
  // the one heard last (no change, no event).
  void ReportComboValue(fw::TObject* Sender);
  void FireComboChange(fw::TObject* Sender, int index);
  // Its ways out: Enter, Tab and Escape; Left and Right while it lists, the page keys, End, Up and Down while
  // it edits; its value is its wide text.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Wide, {}, Text()}; }
  void ShowAgain(TShownAgain why) override;
  fw::PairedScope TakeRun(WORD key) override;
  // The grid's editor host, the edit cycle as the editor sees it (the owner is the grid).
  TEditorHost* host_ = nullptr;
  bool autoCompleteArmed_ = true;
  TComboListOpening<std::wstring> listOpening_;
  fw::THeardValue<int> heardIndex_;
};

}  // namespace ui
