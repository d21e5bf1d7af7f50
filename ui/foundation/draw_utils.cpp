/*
 * Paints control faces, gradients and bitmaps on a canvas the caller supplies, and does the colour
 * arithmetic behind them. DrawMirrorGradient and DrawButtonBackground may split their area into
 * halves and hand each to DrawBandedGradient, which paints overlapping solid rectangles. The combo
 * and spin routines first cut the button out of the right edge, while the push button takes the
 * whole rectangle; all three then branch on the look: DrawThemed for the system theme,
 * FrameControl for classic and flat, or plain shapes in the colours StateColours picks. Pen and
 * brush settings carry over from step to step, so the order of drawing matters.
 */
#include "ui/foundation/draw_utils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/rtl/arith.h"
#include "ui/foundation/theme_library.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

// RGB keeps only the low byte of each value, so the channels must already lie within 0-255: 256
// would come out as 0. Callers that can leave the range clamp first.
fw::TColor MakeRGB(int r, int g, int b) { return static_cast<fw::TColor>(RGB(r, g, b)); }

// Rectangle and Polygon outline with the pen and fill with the brush, so giving both one colour
// makes a solid shape without a visible edge.
void SetPenAndBrush(fw::TCanvas* canvas, fw::TColor colour) {
  canvas->Brush()->SetColor(colour);
  canvas->Pen()->SetColor(colour);
}

// LineTo leaves out the end pixel, so callers pass an end one past the last pixel they want: a
// line from y = 2 to y = 27 paints rows 2 to 26.
void Line(fw::TCanvas* canvas, int x1, int y1, int x2, int y2) {
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// Polygon closes the figure from the last point back to the first, so three points are enough.
void Triangle(fw::TCanvas* canvas, fw::TPoint a, fw::TPoint b, fw::TPoint c) {
  const std::array<fw::TPoint, 3> points{a, b, c};
  canvas->Polygon(points);
}

// The fill, border and text of a state (another state value gives none).
const fw::TColor* StateColours(const TControlFaceColors& colors, std::uint8_t state) {
  // The result points at the fill inside the caller's colors, and DrawButtonFace and
  // DrawSpinButtons read the border as element 1 after it. The fill and border of each state must
  // therefore stay next to each other, in that order, in TControlFaceColors.
  switch (state) {
    case fsNormal: return &colors.NormalFill;
    case fsHot: return &colors.HotFill;
    case fsDown: return &colors.DownFill;
    case fsDisabled: return &colors.DisabledFill;
    default: return nullptr;
  }
}

void DrawThemed(HWND handle, HDC dc, const wchar_t* themeClass, int part, int state, const RECT& rect) {
  // Draws nothing unless all three theme functions are present; the caller gets no sign of it and
  // no other look is drawn instead.
  if (ThemeLib.OpenThemeData == nullptr || ThemeLib.DrawThemeBackground == nullptr ||
      ThemeLib.CloseThemeData == nullptr) {
    return;
  }
  // The theme is opened and closed around each drawing, so no handle outlives the call.
  HTHEME theme = ThemeLib.OpenThemeData(handle, themeClass);
  ThemeLib.DrawThemeBackground(theme, dc, part, state, &rect, nullptr);
  ThemeLib.CloseThemeData(theme);
}

void FrameControl(fw::TCanvas* canvas, fw::TRect rect, UINT type, UINT state) {
  // DrawFrameControl takes a pointer to a changeable RECT, so it is given a local copy.
  RECT r = rect.ToRECT();
  DrawFrameControl(canvas->Handle(), &r, type, state);
}

}  // namespace

// ColorToRGB comes first because a TColor may name a system colour, which has no channels to halve
// until it is resolved. The division drops the remainder, so 255 becomes 127.
fw::TColor HalveColor(fw::TColor Color) {
  const COLORREF rgb = fw::ColorToRGB(Color);
  return MakeRGB(GetRValue(rgb) / 2, GetGValue(rgb) / 2, GetBValue(rgb) / 2);
}

fw::TColor BrightenColor(fw::TColor Color, int Percent) {
  const COLORREF rgb = fw::ColorToRGB(Color);
  // Dividing by 100.0 keeps the fraction until the rounding. With Percent 50 a channel of 200
  // gives 300 and is cut to 255; with -25 it gives 150. A channel of 0 stays 0 whatever the
  // percentage.
  auto channel = [Percent](int c) { return std::clamp(RoundToInt(c + c * Percent / 100.0), 0, 255); };
  return MakeRGB(channel(GetRValue(rgb)), channel(GetGValue(rgb)), channel(GetBValue(rgb)));
}

fw::TColor ColorAtPosition(fw::TColor Color, fw::TColor ColorTo, int Min, int Max, int Position) {
  // Equal Min and Max would make the division below divide by zero.
  if (ColorTo == fw::clNone || Max == Min) return Color;
  const COLORREF c = fw::ColorToRGB(Color);
  const COLORREF d = fw::ColorToRGB(ColorTo);
  auto channel = [&](int from, int to) {
    // Each channel moves by its share of the whole distance: from 0 to 200 with Min 0, Max 100 and
    // Position 25 it gives 50. The clamp holds positions beyond the range within a valid channel.
    return std::clamp(from + RoundToInt(static_cast<double>(to - from) / (Max - Min) * Position), 0, 255);
  };
  return MakeRGB(channel(GetRValue(c), GetRValue(d)), channel(GetGValue(c), GetGValue(d)),
                 channel(GetBValue(c), GetBValue(d)));
}

void DrawBandedGradient(fw::TCanvas* Canvas, fw::TColor FromColor, fw::TColor ToColor, int Steps, fw::TRect Rect,
                        bool Horizontal) {
  int left = Rect.Left, right = Rect.Right, top = Rect.Top, bottom = Rect.Bottom;
  if (top == bottom) return;
  // The top and bottom may come in either order, and the bands are then painted from the smaller
  // value down. Left and right are taken as given.
  if (bottom < top) std::swap(top, bottom);
  // With one colour missing there is nothing to blend, so the whole rectangle is painted in the
  // colour that is there.
  if (FromColor == fw::clNone || ToColor == fw::clNone) {
    const fw::TColor only = FromColor == fw::clNone && ToColor != fw::clNone ? ToColor : FromColor;
    SetPenAndBrush(Canvas, static_cast<fw::TColor>(fw::ColorToRGB(only)));
    Canvas->Rectangle(left, top, right, bottom);
    return;
  }
  const COLORREF c1 = fw::ColorToRGB(FromColor);
  const COLORREF c2 = fw::ColorToRGB(ToColor);
  // The extent is one less than the size because the last band starts on the last pixel row or
  // column.
  const int extent = Horizontal ? right - left - 1 : bottom - top - 1;
  // More steps than pixels would only paint bands over each other, and the lower limit of 1 keeps
  // the divisions by Steps valid. A rectangle one row high thus gets two bands on the same row,
  // and ToColor, painted last, stays.
  Steps = std::min(Steps, extent);
  if (Steps <= 0) Steps = 1;
  const double band = static_cast<double>(extent) / Steps;
  for (int i = 0; i <= Steps; ++i) {
    // The first band has exactly FromColor and the last, at i == Steps, exactly ToColor; those
    // between are interpolated, so no clamp is needed.
    auto channel = [&](int a, int b) { return a + RoundToInt(static_cast<double>(i) * (b - a) / Steps); };
    SetPenAndBrush(Canvas, MakeRGB(channel(GetRValue(c1), GetRValue(c2)), channel(GetGValue(c1), GetGValue(c2)),
                                   channel(GetBValue(c1), GetBValue(c2))));
    const int offset = static_cast<std::uint16_t>(fw::Trunc(i * band));
    // Each band is made long enough to reach the start of the next, so rounding leaves no gaps,
    // and the next band paints over the overlap. With top 0, bottom 11 and 5 steps, extent is 10
    // and band 2: bands start at 0, 2, 4, 6, 8 and 10, each 3 long, and the last is cut at 11.
    const int size = static_cast<int>(fw::Trunc(band + 1));
    if (Horizontal) {
      Canvas->Rectangle(left + offset, top, std::min(right, left + offset + size), bottom);
    } else {
      Canvas->Rectangle(left, top + offset, right, std::min(bottom, top + offset + size));
    }
  }
}

void DrawMirrorGradient(fw::TCanvas* Canvas, fw::TRect Rect, fw::TColor Color, fw::TColor ColorTo,
                        fw::TColor MirrorColor, fw::TColor MirrorColorTo, bool Vertical, fw::TColor BorderColor,
                        bool BorderSidesOnly, bool Fill) {
  // Without Fill or a start colour the inside is left as it is, and only the border below can be
  // drawn.
  if (Fill && Color != fw::clNone) {
    if (MirrorColor == fw::clNone && ColorTo == fw::clNone) {
      Canvas->Brush()->SetStyle(fw::bsSolid);
      Canvas->Brush()->SetColor(Color);
      Canvas->Pen()->SetColor(Color);
      Canvas->Pen()->SetWidth(1);
      Canvas->Pen()->SetStyle(fw::psSolid);
      // Rect is this routine's own copy, but the added row stays in it, so a border drawn below
      // also reaches one row lower than it does after a gradient.
      Rect.Bottom += 1;
      Canvas->FillRect(Rect);
    } else if (MirrorColor == fw::clNone) {
      // A vertical gradient changes colour down the rectangle, which is the Horizontal = false
      // case of DrawBandedGradient, hence the negation.
      DrawBandedGradient(Canvas, Color, ColorTo, 128, Rect, !Vertical);
    } else if (Vertical) {
      // Both halves share the middle as edge, so they meet without a gap, and an odd pixel goes to
      // the mirror half: a top of 0 and a bottom of 21 give rows 0 to 9 and 10 to 20.
      const int middle = Rect.Top + (Rect.Bottom - Rect.Top) / 2;
      DrawBandedGradient(Canvas, Color, ColorTo, 128, fw::TRect{Rect.Left, Rect.Top, Rect.Right, middle}, false);
      DrawBandedGradient(Canvas, MirrorColor, MirrorColorTo, 128, fw::TRect{Rect.Left, middle, Rect.Right, Rect.Bottom},
                         false);
    } else {
      const int middle = Rect.Left + (Rect.Right - Rect.Left) / 2;
      DrawBandedGradient(Canvas, Color, ColorTo, 128, fw::TRect{Rect.Left, Rect.Top, middle, Rect.Bottom}, true);
      DrawBandedGradient(Canvas, MirrorColor, MirrorColorTo, 128, fw::TRect{middle, Rect.Top, Rect.Right, Rect.Bottom},
                         true);
    }
  }
  if (BorderColor == fw::clNone) return;
  if (BorderSidesOnly) {
    Canvas->Pen()->SetColor(BorderColor);
    Line(Canvas, Rect.Left, Rect.Top, Rect.Left, Rect.Bottom);
    // The right edge of a rectangle lies outside it, so the last column inside is Right - 1.
    Line(Canvas, Rect.Right - 1, Rect.Top, Rect.Right - 1, Rect.Bottom);
  } else {
    // FrameRect draws with the brush, not with the pen, so the border colour goes to the brush
    // here.
    Canvas->Brush()->SetColor(BorderColor);
    Canvas->FrameRect(Rect);
  }
}

void DrawButtonBackground(fw::TCanvas* Canvas, fw::TColor Color, fw::TColor ColorTo, fw::TColor MirrorColor,
                          fw::TColor MirrorColorTo, fw::TColor TopLineColor, fw::TColor BottomLineColor,
                          fw::TColor BorderColor, fw::TColor CornerColor, fw::TColor OuterCornerColor, fw::TRect Rect,
                          std::uint8_t Position) {
  // The frame is drawn inside these shifted edges: for a Rect of 0, 0, 100, 30 they are L = 0, T =
  // 0, R = 99 and B = 28. As lines stop before R, the last column painted is 98 and the lowest row
  // is 28.
  const int L = Rect.Left, T = Rect.Top, R = Rect.Right - 1, B = Rect.Bottom - 2;
  const int mid = T + (B - T) / 2;
  // Only an end segment gets side lines and rounded corners; on its inner sides a segment runs
  // straight into its neighbour.
  const bool leftEnd = Position == bpStandalone || Position == bpLeft;
  const bool rightEnd = Position == bpStandalone || Position == bpRight;

  // The inner highlight goes first: the upper half of the inner outline in TopLineColor, the lower
  // half in BottomLineColor, changing at mid. The corner pixels set later must cover its ends.
  Canvas->Pen()->SetColor(TopLineColor);
  Line(Canvas, L, T + 1, R, T + 1);
  if (leftEnd) Line(Canvas, L + 1, T + 1, L + 1, mid);
  if (rightEnd) Line(Canvas, R - 2, T + 1, R - 2, mid);

  Canvas->Pen()->SetColor(BottomLineColor);
  Line(Canvas, L, B - 1, R, B - 1);
  if (leftEnd) Line(Canvas, L + 1, mid, L + 1, B - 1);
  if (rightEnd) Line(Canvas, R - 2, mid, R - 2, B - 1);

  // A rounded side keeps two columns free for the border and the inner line; an open side keeps
  // none, so the border lines and the fill reach the segment's edge.
  const int leftInset = (Position == bpRight || Position == bpMiddle) ? 0 : 2;
  const int rightInset = (Position == bpLeft || Position == bpMiddle) ? 0 : 2;

  Canvas->Pen()->SetColor(BorderColor);
  Line(Canvas, L + leftInset, T, R - rightInset, T);
  Line(Canvas, L + leftInset, B, R - rightInset, B);
  if (rightEnd) Line(Canvas, R - 1, T + 2, R - 1, B - 1);
  if (leftEnd) Line(Canvas, L, T + 2, L, B - 1);

  // The corner pixels come after the lines because (L + 1, T + 1) and (L + 1, B - 1) lie on the
  // inner outline and must replace it; the others fill places the shortened border lines left
  // free. The outermost pixel gets its own colour, so that it can blend into the background.
  if (leftEnd) {
    for (const auto& [x, y] :
         {std::pair{L + 1, T}, {L + 1, T + 1}, {L, T + 1}, {L + 1, B}, {L + 1, B - 1}, {L, B - 1}}) {
      Canvas->SetPixels(x, y, CornerColor);
    }
    Canvas->SetPixels(L, T, OuterCornerColor);
    Canvas->SetPixels(L, B, OuterCornerColor);
  }
  if (rightEnd) {
    for (const auto& [x, y] :
         {std::pair{R - 2, T}, {R - 2, T + 1}, {R - 1, T + 1}, {R - 2, B}, {R - 2, B - 1}, {R - 1, B - 1}}) {
      Canvas->SetPixels(x, y, CornerColor);
    }
    Canvas->SetPixels(R - 1, T, OuterCornerColor);
    Canvas->SetPixels(R - 1, B, OuterCornerColor);
  }

  // The fill starts inside the border and the inner outline and so may be painted last without
  // touching them. In the 100 by 30 example a standalone button is filled over columns 2 to 96 and
  // rows 2 to 26.
  const fw::TRect inner{L + leftInset, T + 2, R - rightInset, B - 1};
  // ColorTo is asked first, so without it the mirror colours have no effect and the fill is flat.
  if (ColorTo == fw::clNone) {
    SetPenAndBrush(Canvas, Color);
    Canvas->FillRect(inner);
  } else if (MirrorColor == fw::clNone) {
    DrawBandedGradient(Canvas, Color, ColorTo, 16, inner, false);
  } else {
    const int half = inner.Top + (inner.Bottom - inner.Top) / 2;
    DrawBandedGradient(Canvas, Color, ColorTo, 16, fw::TRect{inner.Left, inner.Top, inner.Right, half}, false);
    DrawBandedGradient(Canvas, MirrorColor, MirrorColorTo, 16, fw::TRect{inner.Left, half, inner.Right, inner.Bottom},
                       false);
  }
}

void DrawComboButton(fw::TCanvas* Canvas, HWND Handle, fw::TRect Rect, std::uint8_t Kind, std::uint8_t State,
                     const TControlFaceColors& Colors) {
  // The button is 17 wide and ends two pixels before the right edge: with Right = 100 it covers 81
  // up to 98, one pixel in from the top and bottom.
  Rect.Left = Rect.Right - 17;
  Rect = fw::TRect{Rect.Left - 2, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 1};
  switch (Kind) {
    case fkThemed:
      DrawThemed(Handle, Canvas->Handle(), L"combobox", 1, State == fsDisabled ? 4 : 1, Rect.ToRECT());
      break;
    case fkClassic:
    case fkFlat:
      FrameControl(Canvas, Rect, DFC_SCROLL,
                   DFCS_SCROLLCOMBOBOX | (State == fsDisabled ? DFCS_INACTIVE : 0) | (Kind == fkFlat ? DFCS_FLAT : 0));
      break;
    case fkCustom: {
      // The custom look is three pixels narrower than the others, 14 wide. The pen then takes the
      // fill colour, so the rectangle shows no border and the line in NormalBorder is the only
      // separator. For another state value the brush keeps the colour it came with.
      Rect.Left += 3;
      if (const fw::TColor* state = StateColours(Colors, State)) Canvas->Brush()->SetColor(state[0]);
      Canvas->Pen()->SetColor(Canvas->Brush()->Color());
      Canvas->Rectangle(Rect);
      Canvas->Pen()->SetColor(Colors.NormalBorder);
      Line(Canvas, Rect.Left + 1, Rect.Top, Rect.Left + 1, Rect.Bottom);
      SetPenAndBrush(Canvas, Colors.NormalText);
      // The tip lies three pixels below the base, so the arrow points down. Its place is fixed
      // from the top-left corner and does not follow the height.
      Triangle(Canvas, {Rect.Left + 5, Rect.Top + 8}, {Rect.Left + 11, Rect.Top + 8}, {Rect.Left + 8, Rect.Top + 11});
      break;
    }
    default:
      break;
  }
}

void DrawButtonFace(fw::TCanvas* Canvas, HWND Handle, fw::TRect Rect, std::uint8_t Kind, std::uint8_t State,
                    const TControlFaceColors& Colors) {
  // Both tables are indexed by state in the order normal, hot, down, disabled, so they must follow
  // TFaceState. The flat values are the classic ones with 0x4000 added.
  static constexpr UINT kClassic[4] = {0x10, 0x1010, 0x210, 0x110};
  static constexpr UINT kFlat[4] = {0x4010, 0x5010, 0x4210, 0x4110};
  switch (Kind) {
    case fkThemed:
      // Theme states count from 1 and the states here from 0, so fsDown (2) is passed as 3. A
      // value beyond the four draws as state 1.
      DrawThemed(Handle, Canvas->Handle(), L"button", 1, State < 4 ? State + 1 : 1, Rect.ToRECT());
      break;
    case fkClassic:
    case fkFlat:
      // The check keeps the state within the four entries of the tables; any other state draws
      // nothing.
      if (State < 4) FrameControl(Canvas, Rect, DFC_BUTTON, (Kind == fkFlat ? kFlat : kClassic)[State]);
      break;
    case fkCustom:
      if (const fw::TColor* state = StateColours(Colors, State)) {
        Canvas->Brush()->SetColor(state[0]);
        Canvas->Pen()->SetColor(state[1]);
      }
      Canvas->Rectangle(Rect);
      break;
    default:
      break;
  }
}

void DrawSpinButtons(fw::TCanvas* Canvas, HWND Handle, fw::TRect Rect, std::uint8_t Kind, std::uint8_t State,
                     const TControlFaceColors& Colors) {
  // The pair is 15 wide and moved one pixel left and up: a Rect with Right 100, Top 1 and Bottom
  // 23 gives columns 84 to 98, rows 0 to 21 and mid = 11.
  Rect.Left = Rect.Right - 15;
  Rect = Rect.Offset(-1, -1);
  const int mid = Rect.Top + (Rect.Bottom - Rect.Top) / 2;
  const fw::TRect up{Rect.Left, Rect.Top, Rect.Right, mid};
  switch (Kind) {
    case fkThemed: {
      const int state = State == fsDisabled ? 4 : 1;
      DrawThemed(Handle, Canvas->Handle(), L"spin", 1, state, up.ToRECT());
      DrawThemed(Handle, Canvas->Handle(), L"spin", 2, state,
                 fw::TRect{Rect.Left, mid, Rect.Right, Rect.Bottom}.ToRECT());
      break;
    }
    case fkClassic:
    case fkFlat: {
      const UINT extra = (State == fsDisabled ? DFCS_INACTIVE : 0) | (Kind == fkFlat ? DFCS_FLAT : 0);
      FrameControl(Canvas, up, DFC_SCROLL, DFCS_SCROLLUP | extra);
      // The lower button starts one row below mid, leaving a free row between the two; the themed
      // buttons meet at mid instead.
      FrameControl(Canvas, fw::TRect{Rect.Left, mid + 1, Rect.Right, Rect.Bottom}, DFC_SCROLL, DFCS_SCROLLDOWN | extra);
      break;
    }
    case fkCustom: {
      if (const fw::TColor* state = StateColours(Colors, State)) {
        Canvas->Brush()->SetColor(state[0]);
        Canvas->Pen()->SetColor(state[1]);
      }
      Canvas->Rectangle(up);
      Canvas->Rectangle(fw::TRect{Rect.Left, mid + 1, Rect.Right, Rect.Bottom});
      // The arrows are black in every state, and this replaces the state's colours, so it must
      // follow the two rectangles.
      SetPenAndBrush(Canvas, fw::clBlack);
      const int L = Rect.Left, T = Rect.Top;
      Triangle(Canvas, {L + 5, T + 5}, {L + 9, T + 5}, {L + 7, T + 3});
      Triangle(Canvas, {L + 5, mid + 2}, {L + 9, mid + 2}, {L + 7, mid + 4});
      break;
    }
    default:
      break;
  }
}

void DrawTransparentBitmap(fw::TCanvas* Canvas, fw::TBitmap* Bitmap, fw::TColor Color, const fw::TRect& Rect) {
  const int w = Bitmap->Width(), h = Bitmap->Height();
  // The replacement is done on a copy, so the caller's bitmap keeps its pixels. BrushCopy puts the
  // brush colour wherever the source has the colour of its pixel (0, 0), so that pixel must belong
  // to the background.
  fw::TBitmap copy;
  copy.SetSize(w, h);
  copy.Canvas()->Brush()->SetColor(Color);
  const fw::TRect whole{0, 0, w, h};
  copy.Canvas()->BrushCopy(whole, Bitmap, whole, Bitmap->Canvas()->Pixels(0, 0));
  // Only the left and top of Rect are used; the size comes from the bitmap, so a smaller Rect does
  // not clip it.
  Canvas->CopyRect(fw::TRect{Rect.Left, Rect.Top, Rect.Left + w, Rect.Top + h}, copy.Canvas(), whole);
}

void DrawBitmapResource(fw::TCanvas* Canvas, fw::TColor Color, const fw::TRect& Rect, const std::string& ResourceName) {
  fw::TBitmap bitmap;
  // A null module name gives the module of the running executable, so a resource held in a DLL is
  // not found here.
  bitmap.LoadFromResourceName(GetModuleHandleA(nullptr), ResourceName);
  DrawTransparentBitmap(Canvas, &bitmap, Color, Rect);
}

void DrawSmallTriangle(fw::TCanvas* Canvas, int X, int Y, fw::TColor Color) {
  SetPenAndBrush(Canvas, Color);
  // X is the middle of the top edge and the tip points down: X = 10, Y = 5 gives the corners (7,
  // 5), (13, 5) and (10, 8).
  Triangle(Canvas, {X - 3, Y}, {X + 3, Y}, {X, Y + 3});
}

void FillRectColor(fw::TCanvas* Canvas, const fw::TRect& Rect, fw::TColor Color) {
  // FillRect uses the brush alone, so the pen keeps its colour.
  Canvas->Brush()->SetColor(Color);
  Canvas->FillRect(Rect);
}

void DrawLineColor(fw::TCanvas* Canvas, fw::TColor Color, int X1, int Y1, int X2, int Y2) {
  Canvas->Pen()->SetColor(Color);
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
}

bool CallUpdateLayeredWindow(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                             COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags) {
  using Function = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);
  // The module handle is only looked up, which adds no reference, so there is nothing to free
  // afterwards.
  auto function = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("USER32.DLL"), "UpdateLayeredWindow")));
  // A missing function counts as success, so false means that the function was called and failed.
  if (function == nullptr) return true;
  return function(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pblend, dwFlags) != FALSE;
}

bool CallSetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
  using Function = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  auto function = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("USER32.DLL"), "SetLayeredWindowAttributes")));
  if (function == nullptr) return true;
  return function(hwnd, crKey, bAlpha, dwFlags) != FALSE;
}

}  // namespace ui
