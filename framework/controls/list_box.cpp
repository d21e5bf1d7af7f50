/*
 * Wraps the Win32 LISTBOX class and turns the user's moves of the selection into Click calls.
 * Input messages pass through WndProc, which runs them under selectionWatch_ so that a changed
 * ItemIndex can be noticed; the window's own notifications come back through Dispatch as
 * CN_COMMAND. Busy decides which of the two routes reports a change. The scroll width is kept in
 * the object and sent to the window whenever there is one.
 */
#include "framework/controls/list_box.h"

namespace fw {

namespace {
const ListMessages kListBoxMessages{LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL};

// The input messages with which a user may move the selection.
bool MayMoveSelection(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_TIMER:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_MOUSEWHEEL: return true;
    default: return false;
  }
}
}  // namespace

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomListControl(AOwner, kListBoxMessages) {
  SetBoundsFields(0, 0, 121, 97);
}

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TCustomListControl::CreateParams(Params);
  CreateSubClass(Params, "LISTBOX");
  Params.Style |= LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL;
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The extent belongs to the window, so a width set before the window existed, or kept across a
// recreation, is sent again here.
void TCustomListBox::CreateWnd() {
  TCustomListControl::CreateWnd();
  if (scrollWidth_ > 0) SendMessageA(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(scrollWidth_), 0);
}

void TCustomListBox::SetScrollWidth(int value) {
  value = value < 0 ? 0 : value;
  if (scrollWidth_ == value) return;
  scrollWidth_ = value;
  if (HandleAllocated()) SendMessageA(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(value), 0);
}

int TCustomListBox::TopIndex() {
  return HandleAllocated() ? static_cast<int>(SendMessageA(Handle(), LB_GETTOPINDEX, 0, 0)) : 0;
}

void TCustomListBox::SetTopIndex(int value) {
  if (HandleAllocated()) SendMessageA(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(value), 0);
}

// LBN_SELCHANGE can arrive while the inherited call is still running; Dispatch then finds the
// watch busy and leaves the report to this run, so one input gives one Click.
void TCustomListBox::WndProc(TMessage& Message) {
  if (!MayMoveSelection(Message.Msg) || !HandleAllocated()) {
    TCustomListControl::WndProc(Message);
    return;
  }
  selectionWatch_.Run([&] { TCustomListControl::WndProc(Message); }, [this] { Click(); });
}

void TCustomListBox::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_COMMAND) {
    switch (HIWORD(Message.WParam)) {
      case LBN_SELCHANGE:
        // Inside a user's input the input's run reports the change it made, when it made one.
        if (!selectionWatch_.Busy()) Click();
        break;
      case LBN_DBLCLK: DblClick(); break;
      default: break;
    }
    return;
  }
  TCustomListControl::Dispatch(Message);
}

}  // namespace fw
