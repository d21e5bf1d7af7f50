/*
 * One entry point sorts an edit part's messages: keys go to a handler the caller supplies, focus
 * changes go to the caller's base handling and are then told to the combo. Other messages are
 * handed back untouched.
 */
#include "ui/controls/combo_edit_part.h"

#include "framework/controls/messages.h"

namespace ui {

bool ComboOwnsWindow(fw::TWinControl* combo, HWND window) {
  return window != nullptr && combo->HandleAllocated() &&
         (window == combo->Handle() || IsChild(combo->Handle(), window));
}

bool RouteEditPartKey(fw::TMessage& Message, const std::function<void(WORD& key, bool down)>& handle) {
  WORD key = static_cast<WORD>(Message.WParam);
  handle(key, Message.Msg == WM_KEYDOWN);
  if (key == 0) {
    Message.Result = 0;
    return true;
  }
  Message.WParam = key;
  return false;
}

void FollowEditPartFocus(fw::TWinControl* combo, const fw::TMessage& Message) {
  // WParam names the window losing the focus in WM_SETFOCUS and the one gaining it in
  // WM_KILLFOCUS, so one test serves both directions. A null window counts as outside the combo.
  if (ComboOwnsWindow(combo, reinterpret_cast<HWND>(Message.WParam))) return;
  if (Message.Msg == WM_SETFOCUS) {
    if (fw::TWinControl* top = fw::GetTopParent(combo)) {
      top->Perform(fw::CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(combo));
    }
    combo->Perform(fw::CM_ENTER);
  } else {
    combo->Perform(fw::CM_EXIT);
    combo->Invalidate();
  }
}

bool RouteEditPartMessage(fw::TWinControl* combo, fw::TMessage& Message,
                          const std::function<void(WORD& key, bool down)>& handle, const std::function<void()>& base) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return RouteEditPartKey(Message, handle);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      base();
      FollowEditPartFocus(combo, Message);
      return true;
    default:
      return false;
  }
}

}  // namespace ui
