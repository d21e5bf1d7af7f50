/*
 * Keeps a parentless pop-up in step with screen rectangles: the bounds fields and the visible flag
 * are stored directly, while Win32 calls move, show and hide the window.
 */
#include "ui/grid/view/grid_focus_window.h"

namespace ui {

TGridFocusWindow::TGridFocusWindow(fw::TComponent* AOwner) : fw::TCustomControl(AOwner) {
  SetBounds(0, 0, 0, 0);
  SetColor(fw::clRed);
  StoreVisible(false);
}

void TGridFocusWindow::CreateParams(fw::TCreateParams& Params) {
  fw::TCustomControl::CreateParams(Params);
  // Assigned, not added to the inherited style, so WS_CHILD and WS_VISIBLE cannot remain and the
  // window is created hidden.
  Params.Style = WS_POPUP | WS_DISABLED;
  Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  Params.WndParent = nullptr;
  Params.WinClassName = "Trelvik.GridFocusWindow";
}

void TGridFocusWindow::MoveTo(const fw::TRect& screenRect) {
  // MoveFocusWindow compares these fields with the next frame to skip needless moves, so they must
  // follow each placement.
  SetBoundsFields(screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height());
  SetWindowPos(Handle(), nullptr, screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height(),
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void TGridFocusWindow::ShowAt(const fw::TRect& screenRect) {
  SetBoundsFields(screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height());
  SetWindowPos(Handle(), HWND_TOPMOST, screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  StoreVisible(true);
}

void TGridFocusWindow::HideWindow() {
  StoreVisible(false);
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

}  // namespace ui
