/*
 * Builds a small borderless popup, cuts it to one of four arrow outlines once its handle exists,
 * and fills it with one colour. It starts hidden, and ShowAt both places and reveals it.
 */
#include "ui/grid/io/arrow_window.h"

#include <windows.h>

#include "framework/graphics/brush.h"
#include "framework/graphics/pen.h"

namespace ui {

namespace {

// The outlines use coordinates 0 to 10, hence 11 pixels each way.
constexpr int kArrowSize = 11;

constexpr POINT kArrowShapes[4][7] = {
    {{5, 0}, {10, 5}, {7, 5}, {7, 9}, {3, 9}, {3, 5}, {0, 5}},  // up
    {{3, 0}, {7, 0}, {7, 4}, {9, 4}, {5, 8}, {1, 4}, {3, 4}},   // down
    {{0, 3}, {0, 7}, {4, 7}, {4, 10}, {8, 5}, {4, 0}, {4, 3}},  // right
    {{0, 5}, {4, 10}, {4, 7}, {8, 7}, {8, 3}, {4, 3}, {4, 0}},  // left
};

}  // namespace

TArrowWindow::TArrowWindow(fw::TComponent* AOwner, int Direction) : fw::TPanel(AOwner), direction_(Direction) {
  SetColor(0x00FF00);
  SetVisible(false);
  SetBounds(0, 0, kArrowSize, kArrowSize);
}

// Replaces the styles after the base has filled them; as a popup, the window takes its position in
// screen coordinates.
void TArrowWindow::CreateParams(fw::TCreateParams& Params) {
  fw::TPanel::CreateParams(Params);
  Params.Style = WS_POPUP;
  Params.ExStyle = 0;
}

void TArrowWindow::CreateWnd() {
  fw::TPanel::CreateWnd();
  // An unknown direction would index past the table, so that window stays a full square.
  if (direction_ < 0 || direction_ > 3) return;
  HRGN region = CreatePolygonRgn(kArrowShapes[direction_], 7, WINDING);
  // The window owns the region from here on.
  if (region != nullptr && SetWindowRgn(Handle(), region, TRUE) == 0) DeleteObject(region);
}

void TArrowWindow::ShowAt(int screenX, int screenY) {
  SetWindowPos(Handle(), HWND_TOP, screenX, screenY, kArrowSize, kArrowSize, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TArrowWindow::HideArrow() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

bool TArrowWindow::ArrowShown() { return HandleAllocated() && IsWindowVisible(Handle()) != FALSE; }

// Paints the whole rectangle; the window region clips it to the arrow.
void TArrowWindow::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->Pen()->SetColor(Color());
  const fw::TRect r = ClientRect();
  Canvas()->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace ui
