/*
 * A borderless-of-parent popup that shows a caption over the background of the grid's cell 0,0;
 * callers set Grid and the caption, then move, show or hide it in screen coordinates.
 */
#include "ui/grid/io/header_drag_button.h"

#include <windows.h>

#include "framework/graphics/brush.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/string_grid.h"

namespace ui {

THeaderDragButton::THeaderDragButton(fw::TComponent* AOwner) : fw::TCustomControl(AOwner) {
  SetColor(fw::clBtnFace);
  SetVisible(false);
}

void THeaderDragButton::SetCaption(const std::string& value) {
  caption_ = value;
  // Without a window there is nothing to repaint; the first paint reads the stored caption.
  if (HandleAllocated()) Invalidate();
}

void THeaderDragButton::CreateParams(fw::TCreateParams& Params) {
  fw::TCustomControl::CreateParams(Params);
  // Replaces the inherited style whole, so no child style remains to clip the window to a parent.
  Params.Style = WS_POPUP | WS_BORDER;
  Params.ClassStyle |= CS_SAVEBITS;
}

void THeaderDragButton::MoveTo(int screenX, int screenY, bool show) {
  // SWP_NOSIZE makes Windows ignore the size passed here; with show false, a hidden window moves
  // but stays hidden.
  SetWindowPos(Handle(), HWND_TOP, screenX, screenY, Width(), Height(),
               SWP_NOACTIVATE | SWP_NOSIZE | (show ? SWP_SHOWWINDOW : 0));
}

void THeaderDragButton::HideButton() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void THeaderDragButton::Paint() {
  const fw::TRect r = ClientRect();
  if (Grid != nullptr)
    Grid->PaintCellBackground(Canvas(), TDisplCol{0}, fw::TGridDrawState{fw::gdFixed}, r, TDisplRow{0});
  Canvas()->Brush()->SetStyle(fw::bsClear);
  SetBkMode(Canvas()->Handle(), TRANSPARENT);
  // Only a closing tag selects HTML: "<b>Qty</b>" is rendered, while "a<br>b" is drawn literally
  // on one line.
  if (caption_.find("</") == std::string::npos) {
    RECT area = r.ToRECT();
    DrawTextA(Canvas()->Handle(), caption_.c_str(), static_cast<int>(caption_.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    return;
  }
  THTMLTextParams params;
  params.Text = caption_;
  params.Bounds = r;
  params.ImageList = Grid != nullptr ? Grid->GridImages() : nullptr;
  params.ShadowColor = 0x808080;
  params.LinkColor = 0xFF0000;
  DrawHTMLText(Canvas(), params);
}

}  // namespace ui
