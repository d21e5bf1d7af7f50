// The check-box editor: its press, Space and the keys that end its edit, which it hands to the grid's editor
// host.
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
  if (Key == VK_SPACE) ToggleChecked();
  if (Key == VK_TAB && host_ != nullptr && host_->EditorWantsTab()) {
    Key = 0;
    host_->LeaveEditorByTab(Shift.Contains(fw::ssShift));
    return;
  }
  switch (Key) {
    case VK_RETURN: case VK_PRIOR: case VK_NEXT: case VK_END:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
      break;
    default:
      fw::TCheckBox::KeyDown(Key, Shift);
      return;
  }
  if (host_ == nullptr) return;
  const WORD key = Key;
  Key = 0;
  host_->Leave(key == VK_RETURN ? TEditorExit::Advance : TEditorExit::Stay);
  if (key == VK_UP || key == VK_DOWN) {
    WORD moved = key;
    host_->GridKeyDown(moved, Shift);
  }
}

void TGridCheckBox::DoExit() {
  // A write-back under way is hiding this editor already.
  if (host_ != nullptr && !host_->WritingBack()) host_->CloseEditor();
  fw::TCheckBox::DoExit();
}

}  // namespace ui
