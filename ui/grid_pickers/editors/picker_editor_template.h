#pragma once
// TGridPickerEditor<TBase>: what the grid's nine drop-down cell editors share, over the drop-down control
// each one is built on. The editor binds the control to the grid that owns it, reports its text changes
// as the grid's OnEditChange (once per user action, with the text the action leaves), keeps Enter, Escape
// and Tab for itself, validates the value on the keys that leave the cell and hands the navigation keys to
// the grid; Escape puts the cell's text back.
//
// Key down, for a navigation key (the others go to the drop-down as they are):
//   - Escape: the edit is cancelled (nothing is written back), the edit text becomes the cell's raw text,
//     the editor is hidden, the grid takes the focus;
//   - Enter, Up and Down (those the editor validates on): the entry is finished first (FinishEntry), as it
//     is for Tab and for the focus leaving the cell; the kind writes a changed value back into the cell in its
//     own form (a colour's name, a memo's lines) and the text the cell took is validated (an unchanged one
//     leaves the cell's own text, which is validated); a refused value stays in the edit, all selected, and
//     the key is consumed; an accepted one stays in the cell as the validation left it;
//   - Tab, while the grid wants it: validated the same way; with goTabs the grid then moves to the next
//     cell itself, without it the grid is sent a Tab;
//   - with the list open the editor is hidden first (the value it shows goes to the cell through the grid's
//     write-back and check), and the page and arrow keys go no further: the current cell stays, and a page key
//     pressed in the pop-up is taken before the pop-up's own control could page; with the list closed End and
//     Alt+Down stay with the drop-down, and the page and arrow keys go to the grid before the drop-down could
//     page or step its closed value;
//   - the grid's editor navigation ends the edit and moves the current cell; with AdvanceOnEnter and
//     AdvanceAutoEdit the new cell's editor opens;
//   - a key that leaves this editor open after all tells what its text became on the way (OnEditChange, where it
//     differs from the text told last).
// The drop-downs whose edit takes no typing pass no key but Enter and Escape on to the key events; the
// editor hands its other navigation keys (and every editor its page keys and its closed arrow keys) to its
// key-down itself, so they leave the cell as well. The focus
// moving into the editor's own pop-up does not end the edit; any other loss of the focus does (the
// write-back).
//
// Each named editor (picker_editor_wrappers.h) fills in its differences through the protected hooks.
// The owning grid is remembered at construction (none when the owner is not a grid: then the editor is
// the plain drop-down). GUI thread only.
#include <windows.h>

#include <string>

#include "framework/classes/component.h"
#include "framework/controls/control_types.h"
#include "framework/controls/messages.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

template <class TBase>
class TGridPickerEditor : public TBase, private TEditorKeySide {
 public:
  explicit TGridPickerEditor(fw::TComponent* AOwner);

  // The editor host of the grid that owns the editor; null when the owner is no grid.
  TEditorHost* OwnerHost() const { return host_; }

  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;
  void AfterConstruction() override;

 protected:
  // The grid hears of the editor's changes once the editor is made (the value it starts with is no change), one
  // report per action of the user's, with the text the action leaves.
  void Change() override;
  void DoExit() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DropDownFormKeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) override;

  // ---- the differences between the editors ----
  // The keys that leave the cell or move it (Alt+Down is never one: it opens the list).
  virtual bool IsNavigationKey(WORD Key, fw::TShiftState Shift);
  // Enter and Escape are claimed always, not only as the drop-down claims them.
  virtual bool WantsEnterAndEscape() { return false; }
  // The caret goes under the mouse when the grid asks for it as the editor gets the focus.
  virtual bool PositionsCaretOnFocus() { return false; }
  // Work that must be done before the text is read, whichever way the edit ends with its value (Enter, Tab,
  // the keys that validate, the focus going elsewhere): the cell holds one text for one entry.
  virtual void FinishEntry() {}
  // Escape shows the cell's text again this way as the editor closes (the cancelled edit writes nothing).
  virtual void RestoreCellText(const std::string& Text) { this->SetTextDirect(Text); }

 private:
  // Its ways out: its navigation keys (End and Alt+Down are its own while its list is closed; with the list
  // open a page key or an arrow ends the edit on the cell). The kind writes its value back; a key that leaves
  // the edit open tells what the editor made of its text meanwhile (KeyRun).
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::KindWriteBack, {}, {}}; }
  void ShowAgain(TShownAgain why) override;
  void Settle() override { FinishEntry(); }
  fw::PairedScope KeyRun() override;
  bool EditsAgainAfterKey(WORD) const override { return true; }
  // One message: the navigation keys an editor-disabled drop-down would drop, then the drop-down's handling.
  void HandleEditorMessage(fw::TMessage& Message);
  // A page key, Home or End pressed in the open pop-up is the editor's as it is in the edit: it ends the edit
  // with the value the pop-up shows, and the pop-up's own control, hidden by then, neither pages nor moves to
  // an end (a track bar's End would tell a value the edit never took). True when the key was taken (it is no
  // key then).
  bool PopupEndingKeyTaken(WORD& Key, fw::TShiftState Shift);
  void PlaceCaretAtMouse();
  // The window taking the focus from the editor is its pop-up or lies in it.
  bool FocusGoesToPopup() const;

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
  bool made_ = false;
  // While the editor loses the focus: the window that takes it.
  HWND focusTarget_ = nullptr;
};

}  // namespace ui
