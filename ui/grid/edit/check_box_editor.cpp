// The check-box editor: its press, Space, and what the keys that end its edit are to it.
#include "ui/grid/edit/check_box_editor.h"

#include <windows.h>

#include "framework/controls/messages.h"
#include "ui/grid/edit/editor_host.h"

namespace ui {

TGridCheckBox::TGridCheckBox(fw::TComponent* AOwner)
    : fw::TCheckBox(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridCheckBox::RebuildWindow() { RecreateWnd(); }

void TGridCheckBox::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_LBUTTONDOWN) ToggleChecked();
  fw::TCheckBox::WndProc(Message);
}

void TGridCheckBox::Dispatch(fw::TMessage& Message) {
  // The press and Space toggle the state themselves: the button's own click notice would toggle it again.
  if (Message.Msg == fw::CN_COMMAND && HIWORD(Message.WParam) == BN_CLICKED) return;
  fw::TCheckBox::Dispatch(Message);
  // Enter, the arrows and, where the grid moves between cells by Tab, Tab end the edit here; the form would take
  // them as its own dialog keys (a Tab would leave the grid).
  if (host_ != nullptr && Message.Msg == fw::CM_WANTSPECIALKEY) {
    switch (Message.WParam) {
      case VK_RETURN: case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        Message.Result = 1;
        break;
      case VK_TAB:
        if (host_->EditorWantsTab()) Message.Result = 1;
        break;
      default:
        break;
    }
  }
}

void TGridCheckBox::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Once per press: the keyboard's repeats of a held Space toggle nothing.
  if (Key == VK_SPACE && !KeyPresses().Repeating()) ToggleChecked();
  if (host_ != nullptr && host_->EditorKey(Key, Shift, *this)) return;
  fw::TCheckBox::KeyDown(Key, Shift);
}

TEditorKeyUse TGridCheckBox::KeyUse(WORD key, fw::TShiftState) {
  switch (key) {
    case VK_RETURN: case VK_UP: case VK_DOWN:
      return TEditorKeyUse::Leave;
    case VK_TAB:
      return host_->EditorWantsTab() ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_LEFT: case VK_RIGHT:
      return TEditorKeyUse::Stay;
    default:
      // Escape cancels nothing: the toggles are told as they happen.
      return TEditorKeyUse::Own;
  }
}

void TGridCheckBox::DoExit() {
  if (host_ != nullptr) host_->CloseEditor();
  fw::TCheckBox::DoExit();
}

}  // namespace ui
