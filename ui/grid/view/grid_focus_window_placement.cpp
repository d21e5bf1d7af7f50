// The focus window around the edited cell: built from a blurred rounded-rectangle mask when an editor
// shows, moved along by the thread hook while windows move, hidden when the edit is validated.
#include <windows.h>

#include "framework/graphics/gdi_handles.h"
#include "ui/grid/windows/grid_focus_hook.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/alpha_mask.h"
#include "ui/grid/view/focus_helper.h"
#include "ui/grid/view/grid_focus_window.h"

namespace ui {

namespace {

// The frame reaches this far outside the cell on each side; the window is the cell plus 9 pixels.
constexpr int kFrameOffset = 4;
constexpr int kFrameGrowth = 9;
constexpr fw::TColor kFrameColor = 0xFDD397;
constexpr std::uint8_t kFrameOpacity = 230;

fw::TRect ToScreen(HWND window, const fw::TRect& rect) {
  POINT topLeft{rect.Left, rect.Top};
  ::ClientToScreen(window, &topLeft);
  return fw::TRect{topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()};
}

fw::TRect FrameAround(const fw::TRect& screenCell) {
  return fw::TRect{screenCell.Left - kFrameOffset, screenCell.Top - kFrameOffset,
                   screenCell.Left - kFrameOffset + screenCell.Width() + kFrameGrowth,
                   screenCell.Top - kFrameOffset + screenCell.Height() + kFrameGrowth};
}

}  // namespace

void TVxStringGrid::ShowFocusWindow(const fw::TRect& rect) {
  TGridFocusWindow* const focusWindow = painter_->FocusWindow();
  if (focusWindow == nullptr || !HandleAllocated()) return;
  const int width = rect.Width() + kFrameGrowth;
  const int height = rect.Height() + kFrameGrowth;
  focusWindow->HideWindow();
  focusWindow->SetBounds(focusWindow->Left(), focusWindow->Top(), width, height);

  fw::TBitmap alpha;
  CreateRoundRectMask(&alpha, width, height, 3, 5, 4);
  fw::TBitmap color;
  color.SetPixelFormat(fw::pf24bit);
  color.SetSize(width, height);
  color.Canvas()->Brush()->SetColor(kFrameColor);
  color.Canvas()->FillRect(fw::TRect{0, 0, width, height});
  TGridAlphaMask mask;
  mask.SetMask(&alpha, &color);
  mask.Opacity = kFrameOpacity;
  const HWND window = focusWindow->Handle();
  ApplyLayeredMask(window, &mask);

  // Only a frame of the window shows: the cell's own area is cut out.
  fw::GdiObject<HRGN> outer(::CreateRectRgn(0, 0, width, height));
  fw::GdiObject<HRGN> inner(::CreateRectRgn(kFrameOffset, kFrameOffset, kFrameOffset + rect.Width(),
                                            kFrameOffset + rect.Height()));
  HRGN frame = ::CreateRectRgn(0, 0, 0, 0);
  ::CombineRgn(frame, outer.Get(), inner.Get(), RGN_XOR);
  // The window owns its region once it took it.
  if (::SetWindowRgn(window, frame, FALSE) == 0) ::DeleteObject(frame);

  const FlagScope moving = painter_->FocusWindowMove();
  focusWindow->ShowAt(FrameAround(ToScreen(Handle(), rect)));
}

void TVxStringGrid::MoveFocusWindow() {
  TGridFocusWindow* const focusWindow = painter_->FocusWindow();
  if (focusWindow == nullptr || painter_->MovingFocusWindow() || !HandleAllocated() ||
      !focusWindow->HandleAllocated()) {
    return;
  }
  const fw::TRect screen = FrameAround(ToScreen(Handle(), CellRectEx(Col(), Row())));
  if (screen.Left == focusWindow->Left() && screen.Top == focusWindow->Top() &&
      screen.Width() == focusWindow->Width() && screen.Height() == focusWindow->Height()) {
    return;
  }
  const FlagScope moving = painter_->FocusWindowMove();
  focusWindow->MoveTo(screen);
}

void TVxStringGrid::HideFocusWindow() {
  if (FocusWindowGrid() == this) SetFocusWindowGrid(nullptr);
  if (TGridFocusWindow* const focusWindow = painter_->FocusWindow()) focusWindow->HideWindow();
}

void TVxStringGrid::PlaceFocusHelper() {
  if (!FocusHelper()->Enabled || painter_->FocusWindow() == nullptr) return;
  SetFocusWindowGrid(this);
  ShowFocusWindow(CellRectEx(Col(), Row()));
}

void TVxStringGrid::SetFocusHelper(TFocusHelper* value) { FocusHelper()->Assign(value); }

}  // namespace ui
