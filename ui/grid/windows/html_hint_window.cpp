// The grid's hint window: HTML or one line of wide text, measured, placed inside the nearest monitor and
// painted with a 3D frame.
#include "ui/grid/windows/html_hint_window.h"

#include "framework/controls/messages.h"
#include "framework/graphics/canvas_scope.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/screenmetrics.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/grid_platform.h"

namespace ui {

// One string is shared by all hint windows. It is read while measuring and again while painting,
// so a change between the two paints a text in another font than the one it was sized for.
std::string GridHintFontName;

namespace {

// The widest a hint is measured at when it shows.
constexpr int kActivateWidth = 1008;
// The cell-text kind of an encoded Unicode text.
constexpr std::uint8_t kUnicodeText = 5;
// Measuring and painting share these flags, so the measured size fits what is drawn. DT_NOPREFIX
// keeps an "&" in the text as a character instead of an underline mark.
constexpr UINT kWideTextFlags = DT_SINGLELINE | DT_NOPREFIX;

// The order of the two locals matters: destruction runs backwards, so the DC gets its old pen back
// before this pen is deleted. GDI does not delete a pen that is still selected.
void PenLine(HDC dc, fw::TColor color, const POINT* points, int count) {
  const fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, fw::ColorToRGB(color)));
  const fw::SelectedObject selected(dc, pen.Get());
  Polyline(dc, points, count);
}

}  // namespace

// GDI leaves out the last point of a polyline, which is why the lower line aims one pixel above
// the top. For a rectangle 0, 0, 100, 20 the upper line runs (0, 18), (0, 0), (99, 0) and the
// lower one (0, 19), (99, 19), (99, -1), so the top-right pixel takes the bottom-right colour.
void DrawFrame3DOnDC(const RECT& r, fw::TColor topLeft, fw::TColor bottomRight, HDC dc) {
  const POINT upper[3] = {{r.left, r.bottom - 2}, {r.left, r.top}, {r.right - 1, r.top}};
  PenLine(dc, topLeft, upper, 3);
  const POINT lower[3] = {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}};
  PenLine(dc, bottomRight, lower, 3);
}

THTMLHintWindow::THTMLHintWindow(fw::TComponent* AOwner) : fw::THintWindow(AOwner) {}

// The base fills the parameters first, and the changes go on top of them. The system border is
// dropped because Paint draws its own frame. The class style belongs to a window class, hence the
// separate class name. The drop shadow needs Windows 5.1 or later.
void THTMLHintWindow::CreateParams(fw::TCreateParams& Params) {
  fw::THintWindow::CreateParams(Params);
  Params.Style &= ~static_cast<DWORD>(WS_BORDER);
  Params.WinClassName = "Trelvik.HTMLHintWindow";
  const TWindowsVersion version = GridWindowsVersion();
  if (version.Major > 5 || (version.Major == 5 && version.Minor >= 1)) Params.ClassStyle |= CS_DROPSHADOW;
}

// The name is set after the font, since SetFont would otherwise put the window's own font name
// back.
void THTMLHintWindow::SelectHintFont(fw::TCanvas* canvas) {
  canvas->SetFont(Font());
  if (!GridHintFontName.empty()) canvas->Font()->SetName(GridHintFontName);
}

// Works on the screen's DC, so the hint needs no window yet. The decoded text goes to wide only
// for a Unicode text; for any other, wide is left untouched.
SIZE THTMLHintWindow::MeasureText(const std::string& text, int maxWidth, std::wstring* wide) {
  fw::WindowDC screen(nullptr);
  fw::TCanvas canvas;
  fw::CanvasDCScope scope(&canvas, screen.Get());
  if (CellTextType(text, true) == kUnicodeText) {
    std::wstring decoded;
    DecodeUnicodeText(text, decoded);
    SelectHintFont(&canvas);
    RECT r{0, 0, maxWidth, 0};
    // DT_CALCRECT draws nothing and only adjusts the rectangle. For a single line it moves the
    // right edge to the text's end, so maxWidth does not limit a Unicode hint.
    DrawTextExW(canvas.Handle(), decoded.data(), static_cast<int>(decoded.size()), &r, kWideTextFlags | DT_CALCRECT,
                nullptr);
    if (wide != nullptr) *wide = decoded;
    return SIZE{r.right - r.left, r.bottom - r.top};
  }
  canvas.SetFont(Font());
  THTMLTextParams params;
  params.Text = text;
  params.Bounds = fw::TRect{0, 0, maxWidth, 4096};
  params.MeasureOnly = true;
  DrawHTMLText(&canvas, params);
  return SIZE{params.TextWidth, params.TextHeight};
}

// Returns the bare text size, without the margins that ActivateHint adds, and leaves the stored
// sizes and wide text alone.
fw::TRect THTMLHintWindow::CalcHintRect(int MaxWidth, const std::string& AHint, void*) {
  const SIZE size = MeasureText(AHint, MaxWidth, nullptr);
  return fw::TRect{0, 0, size.cx, size.cy};
}

// Only the rectangle's top-left corner is used; the size is measured afresh here. The caption,
// sizes and wide text stored on the way are what Paint draws from later.
void THTMLHintWindow::ActivateHint(fw::TRect Rect, const std::string& AHint) {
  SetCaption(AHint);
  const bool unicode = CellTextType(AHint, true) == kUnicodeText;
  const SIZE size = MeasureText(AHint, kActivateWidth, unicode ? &wideCaption_ : nullptr);
  textWidth_ = size.cx;
  textHeight_ = size.cy;
  const int width = textWidth_ + (unicode ? 8 : 16);
  const int height = textHeight_ + 4;
  int left = Rect.Left;
  int top = Rect.Top;
  const RECT monitor = fw::NearestMonitor(POINT{Rect.Left, Rect.Top}).Bounds;
  // With a monitor ending at 1920, a 200 pixel wide hint at 1800 would end at 2000, so it moves to
  // 1718 and ends at 1918.
  if (left + width > monitor.right) left = monitor.right - 2 - width;
  if (top + height > monitor.bottom) top = monitor.bottom - 2 - height;
  SetBounds(left, top, width, height);
  // SetBounds has already set the size, so SWP_NOSIZE makes the two zeros ignored. SWP_NOACTIVATE
  // leaves the focus where it is.
  SetWindowPos(Handle(), HWND_TOPMOST, left, top, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSIZE);
  StoreVisible(true);
  Invalidate();
}

void THTMLHintWindow::Dispatch(fw::TMessage& Message) {
  fw::THintWindow::Dispatch(Message);
  if (Message.Msg == fw::CM_TEXTCHANGED) Invalidate();
}

// The kind of the caption picks the branch, as it did in ActivateHint, but a Unicode text is drawn
// from the stored decoded copy.
void THTMLHintWindow::Paint() {
  fw::TCanvas* canvas = Canvas();
  const fw::TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  DrawFrame3DOnDC(RECT{client.Left, client.Top, client.Right, client.Bottom}, fw::cl3DLight,
                  fw::cl3DDkShadow, canvas->Handle());
  fw::TRect r{client.Left + 4, 0, client.Right - 4, 0};
  // Centres the text vertically: 13 pixels of text in a client area 17 high start 2 pixels down.
  // The bottom gets 8 spare pixels, which do not shift the text because it is laid out from the
  // top.
  r.Top = client.Top + (client.Height() - textHeight_) / 2;
  r.Bottom = r.Top + textHeight_ + 8;
  canvas->Brush()->SetColor(Color());
  if (CellTextType(Caption(), true) == kUnicodeText) {
    SelectHintFont(canvas);
    RECT area{r.Left, r.Top, r.Right, r.Bottom};
    SetBkMode(canvas->Handle(), TRANSPARENT);
    DrawTextExW(canvas->Handle(), wideCaption_.data(), static_cast<int>(wideCaption_.size()), &area, kWideTextFlags,
                nullptr);
    return;
  }
  canvas->SetFont(Font());
  THTMLTextParams params;
  params.Text = Caption();
  params.Bounds = r;
  params.ThemeWindow = Handle();
  DrawHTMLText(canvas, params);
}

}  // namespace ui
