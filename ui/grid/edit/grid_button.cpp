#include "ui/grid/edit/grid_button.h"

#include <string>

#include "framework/controls/custom_control.h"
#include "framework/controls/messages.h"
#include "ui/grid/edit/editor_host.h"

namespace ui {

TGridButton::TGridButton(fw::TComponent* AOwner) : fw::TButton(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridButton::TakeEllipsisValue() {
  // Only a value the handler changed is written: the caption is the cell's text as shown (a 16-bit text's
  // characters, a text without its tags), and writing it back unchanged would change what the cell holds.
  const std::string shown = Caption();
  const std::string value = host_->EllipsClick(shown);
  if (value == shown) return;
  SetCaption(value);
  host_->SetCellText(host_->CurrentCell().Col, host_->CurrentCell().Row, Caption(), TCellWrite::Plain);
}

void TGridButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  if (Button == fw::mbLeft && host_ != nullptr) TakeEllipsisValue();
  fw::TButton::MouseUp(Button, Shift, X, Y);
}

void TGridButton::KeyUp(WORD& Key, fw::TShiftState) {
  if (Key != VK_SPACE) return;
  if (host_ != nullptr) TakeEllipsisValue();
  if (CanFocus()) SetFocus();
  Repaint();
}

void TGridButton::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ != nullptr && host_->EditorKey(Key, Shift, *this)) return;
  fw::TButton::KeyDown(Key, Shift);
}

TEditorKeyUse TGridButton::KeyUse(WORD key, fw::TShiftState) {
  switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_ESCAPE:
      return TEditorKeyUse::Leave;
    case VK_TAB:
      return host_->EditorWantsTab() ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
    default:
      // Enter, which presses it, is never asked (the kind's row makes it the button's).
      return TEditorKeyUse::Own;
  }
}

void TGridButton::ShowAgain(TShownAgain why) {
  if (why == TShownAgain::Cancelled) host_->RestoreValueBeforeEdit();
}

void TGridButton::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    const WPARAM key = Message.WParam;
    // Tab too where the grid moves between cells by it: the form would take it out of the grid.
    const bool tab = key == VK_TAB && host_ != nullptr && host_->EditorWantsTab();
    if (tab || key == VK_ESCAPE || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      Message.Result = 1;
      return;
    }
  }
  fw::TButton::Dispatch(Message);
}

void TGridButton::DoExit() {
  if (host_ != nullptr) host_->CloseEditor();
  fw::TButton::DoExit();
}

}  // namespace ui
