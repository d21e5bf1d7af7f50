/*
 * Sizes, places and paints a pop-up hint, and splits hint texts at the bar character. CalcHintRect
 * and Paint share their margins, text flags and line-break handling, so the text wraps in the
 * window as it was measured. The caption holds the text as given, and its line breaks are
 * normalized on each use. Showing and hiding go directly through the window handle, with the
 * stored visible flag updated alongside.
 */
#include "framework/controls/hint_window.h"

#include <algorithm>

#include "framework/controls/draw_text.h"
#include "framework/graphics/canvas_scope.h"
#include "framework/services/screenmetrics.h"

namespace fw {

namespace {

constexpr int kMarginX = 3;
constexpr int kMarginY = 2;

// Hints break lines with a carriage return alone as well; DrawText wants CR LF or LF.
std::string NormalizeLineBreaks(const std::string& text) {
  std::string normalized;
  for (size_t i = 0; i < text.size(); ++i) {
    normalized += text[i];
    // "a\rb" becomes "a\r\nb", a CR at the very end gains its LF too, and an existing CR LF is
    // left alone.
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) normalized += '\n';
  }
  return normalized;
}

}  // namespace

// Without a bar, find gives npos and the whole hint is returned, as GetLongHint does; "Save|Saves
// the file" gives "Save" here.
std::string GetShortHint(const std::string& Hint) { return Hint.substr(0, Hint.find('|')); }

std::string GetLongHint(const std::string& Hint) {
  const size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  StoreVisible(false);
  SetParentFont(false);
  SetColor(clInfoBk);
  Font()->SetColor(clInfoText);
  controlStyle_.Exclude(csSetCaption).Include(csOpaque);
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // Assigned, not added: the styles the base class chose are replaced, while the class style below
  // keeps its bits.
  Params.Style = WS_POPUP | WS_BORDER;
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  Params.WndParent = nullptr;
  Params.ClassStyle |= CS_SAVEBITS;
  Params.WinClassName = "Trelvik.HintWindow";
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint, void*) {
  WindowDC screen(nullptr);
  TCanvas canvas;
  CanvasDCScope scope(&canvas, screen.Get());
  canvas.SetFont(Font());
  const int border = 2 * GetSystemMetrics(SM_CXBORDER);
  // The text may use what margins and border leave: with a border of 2 in all, a MaxWidth of 200
  // wraps at 192, and a text of 100 by 13 then gives a window of 108 by 19. The wrap width never
  // falls below 1.
  const TSize text =
      MeasureCanvasText(&canvas, NormalizeLineBreaks(AHint), std::max(MaxWidth - 2 * kMarginX - border, 1), kTextFlags);
  return Rect(0, 0, text.cx + 2 * kMarginX + border, text.cy + 2 * kMarginY + border);
}

void THintWindow::ActivateHint(TRect Rect, const std::string& AHint) {
  // Kept on the monitor.
  const RECT area = NearestMonitor(POINT{Rect.Left, Rect.Top}).WorkArea;
  // Right and bottom are corrected first, left and top last, so a hint larger than the work area
  // keeps its top-left corner in view. Example: with the area's right edge at 1920, a hint from
  // 1900 to 2000 moves to 1820 to 1920.
  if (Rect.Right > area.right) Rect = Rect.Offset(area.right - Rect.Right, 0);
  if (Rect.Bottom > area.bottom) Rect = Rect.Offset(0, area.bottom - Rect.Bottom);
  if (Rect.Left < area.left) Rect = Rect.Offset(area.left - Rect.Left, 0);
  if (Rect.Top < area.top) Rect = Rect.Offset(0, area.top - Rect.Top);
  SetCaption(AHint);
  SetBoundsRect(Rect);
  SetWindowPos(Handle(), HWND_TOPMOST, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  StoreVisible(true);
  Invalidate();
}

void THintWindow::ReleaseHandle() {
  StoreVisible(false);
  // The handle is tested first because there is nothing to hide without a window; an existing one
  // is hidden, not destroyed.
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  canvas->SetFont(Font());
  DrawCanvasText(canvas, NormalizeLineBreaks(Caption()),
                 Rect(kMarginX, kMarginY, client.Right - kMarginX, client.Bottom - kMarginY), kTextFlags);
}

}  // namespace fw
