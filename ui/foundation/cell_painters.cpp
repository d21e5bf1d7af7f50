/*
 * Turns a value into integer pixel geometry and paints it straight onto the caller's canvas, one
 * routine for each kind of cell. Order matters inside the routines: later calls paint over earlier
 * ones, and the pie's flood fill needs its outline drawn first. Pen, brush and font settings are
 * largely left as the last step set them, so a caller sets its own again before it goes on
 * drawing. The misspelling line is the one painter that needs a window, a short-lived edit control
 * that tells where the characters stand.
 */
#include "ui/foundation/cell_painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/format.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A negative amount shrinks the rectangle: -2 takes two pixels off each side.
fw::TRect Grown(const fw::TRect& r, int by) { return fw::TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// The value through the format: an integer for a format with "d" or "u" in it, a float otherwise, and
// the float when the integer is refused. A format that takes neither gives no text.
std::string FormatValue(const std::string& format, double value) {
  // The letters are looked for anywhere in the format, not just after a percent sign: "%.1f done"
  // is tried with an integer first and gets the float only if that raises.
  if (format.find_first_of("du") != std::string::npos) {
    try {
      return fw::Format(format, {static_cast<std::int64_t>(fw::Round(value))});
    } catch (const fw::Exception&) {
    }
  }
  try {
    return fw::Format(format, {value});
  } catch (const fw::Exception&) {
    return std::string();
  }
}

void Polygon(fw::TCanvas* canvas, const std::vector<fw::TPoint>& points) { canvas->Polygon(points); }

// Even indices lie on the outer ellipse, odd ones at a third of its radii, 36 degrees apart and
// clockwise from the top, since the cosine is subtracted from y. In a 60 by 60 box at 0, 0 index 0
// is (30, 0) and index 5, at 180 degrees, is (30, 40).
std::vector<fw::TPoint> StarPoints(int X, int Y, int Width, int Height, std::initializer_list<int> indices) {
  const int cx = X + Width / 2, cy = Y + Height / 2;
  std::vector<fw::TPoint> points;
  for (int k : indices) {
    const double a = k * 36 * kPi / 180;
    const double rx = (k % 2 == 0) ? Width / 2 : (Width / 2) / 3.0;
    const double ry = (k % 2 == 0) ? Height / 2 : (Height / 2) / 3.0;
    points.push_back({cx + RoundToInt(std::sin(a) * rx), cy - RoundToInt(std::cos(a) * ry)});
  }
  return points;
}

}  // namespace

void DrawProgressBar(fw::TCanvas* Canvas, fw::TRect Rect, fw::TColor Color, fw::TColor CompleteFontColor,
                     fw::TColor UnCompleteColor, fw::TColor UnCompleteFontColor, double Value, int MarginX,
                     int MarginY, int Min, int Max, const std::string& Format, fw::TColor BorderColor,
                     bool ShiftTextDown) {
  const fw::TColor remembered = Canvas->Brush()->Color();
  Canvas->Brush()->SetColor(Color);
  Canvas->Pen()->SetColor(Color);
  Canvas->Font()->SetColor(CompleteFontColor);

  std::string text;
  int percentage = 0;
  // Min and Max count only with a Format: Value 75 in a range of 50 to 150 fills 25 per cent.
  // Without one, Value itself is the percentage.
  if (!Format.empty()) {
    text = FormatValue(Format, Value);
    // An empty range shows the bar empty.
    percentage = Max != Min ? RoundToInt((Value - Min) * 100 / (Max - Min)) : 0;
  } else {
    text = std::to_string(RoundToInt(Value)) + "%";
    percentage = RoundToInt(Value);
  }
  // Only the bar is held to 0 to 100. The text already comes from the unclamped Value, so 130
  // without a Format reads "130%" over a full bar.
  percentage = std::clamp(percentage, 0, 100);

  Rect = fw::TRect{Rect.Left + MarginX, Rect.Top + MarginY, Rect.Right - MarginX, Rect.Bottom - MarginY};
  const fw::TRect done{Rect.Left, Rect.Top, Rect.Left + RoundToInt((Rect.Right - Rect.Left) * percentage / 100.0),
                       Rect.Bottom};
  const fw::TSize size = Canvas->TextExtent(text);
  const int x = Rect.Left + (Rect.Right - Rect.Left - size.cx) / 2;
  const int y = ShiftTextDown ? Rect.Top + (Rect.Bottom - Rect.Top + size.cy) / 2
                              : Rect.Top + (Rect.Bottom - Rect.Top - size.cy) / 2;
  // The same text is drawn twice at the same x and y, each time clipped to one part of the bar, so
  // a character lying across done.Right changes colour there. No other call brings the two fill
  // colours into the bar.
  Canvas->TextRect(done, x, y, text);
  Canvas->Brush()->SetColor(UnCompleteColor);
  Canvas->Pen()->SetColor(UnCompleteColor);
  Canvas->Font()->SetColor(UnCompleteFontColor);
  Canvas->TextRect(fw::TRect{done.Right, Rect.Top, Rect.Right, Rect.Bottom}, x, y, text);

  Canvas->Brush()->SetColor(BorderColor);
  // Two rings go around the bar, one and two pixels outside it, the outer one in the brush colour
  // found on entry. Rect grows even when BorderColor is clNone, so the outer ring keeps its place.
  Rect = Grown(Rect, 1);
  if (BorderColor != fw::clNone) Canvas->FrameRect(Rect);
  Canvas->Brush()->SetColor(remembered);
  Rect = Grown(Rect, 1);
  Canvas->FrameRect(Rect);
}

void DrawProgressPie(fw::TCanvas* Canvas, const fw::TRect& Rect, fw::TColor Color, int Percentage, bool SeedAbove) {
  // The flood fill below stops at exactly this grey, so the pen colour and the fill's border
  // colour have to change together.
  Canvas->Pen()->SetColor(0x808080);
  Canvas->Pen()->SetWidth(1);
  Canvas->Ellipse(Rect);
  const int w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
  const int cx = Rect.Left + w / 2, cy = Rect.Top + h / 2;
  Canvas->MoveTo(cx, Rect.Top);
  Canvas->LineTo(cx, cy);
  // Sine goes to x and cosine is subtracted from y, so 25 per cent points to three o'clock. The
  // hand is half a pixel longer than half the box, to meet the outline: a gap there would let the
  // fill run out.
  const double angle = Percentage / 100.0 * 2 * kPi;
  Canvas->LineTo(cx + RoundToInt((w + 1) * 0.5 * std::sin(angle)), cy - RoundToInt((h + 1) * 0.5 * std::cos(angle)));
  Canvas->Brush()->SetColor(Color);
  // At 0 both hands coincide just as they do at 100, and a fill from inside would take the whole
  // circle.
  if (Percentage != 0) Canvas->FloodFill(cx + 1, SeedAbove ? Rect.Top - 2 : Rect.Top + 2, 0x808080, fw::fsBorder);
}

void DrawRangeIndicator(fw::TCanvas* Canvas, fw::TRect Rect, int Value, int Range, bool ShowValue,
                        fw::TColor NegativeColor, fw::TColor PositiveColor) {
  Rect = Grown(Rect, -2);
  const int half = (Rect.Right - Rect.Left) / 2;
  int v = std::max(std::min(Value, Range), -Range);
  if (Range > 0) {
    // The length keeps the sign of v. A box 104 wide has half = 50 after the shrinking, so -30 in
    // a Range of 60 gives -25 and a bar from 25 to 50.
    const int length = RoundToInt(static_cast<double>(v) * half / Range);
    if (v < 0) {
      Canvas->Brush()->SetColor(NegativeColor);
      Canvas->Pen()->SetColor(NegativeColor);
      Canvas->Rectangle(Rect.Left + half + length, Rect.Top, Rect.Left + half, Rect.Bottom);
    } else {
      Canvas->Brush()->SetColor(PositiveColor);
      Canvas->Pen()->SetColor(PositiveColor);
      Canvas->Rectangle(Rect.Left + half, Rect.Top, Rect.Left + half + length, Rect.Bottom);
    }
  } else {
    v = Value;  // no range: nothing to clamp to, no bar
  }
  if (ShowValue) {
    // The clamped number is shown: 150 with a Range of 100 reads 100.
    const std::string text = std::to_string(v);
    Canvas->Brush()->SetStyle(fw::bsClear);
    const int x = Rect.Left + (Rect.Right - Rect.Left - Canvas->TextWidth(text)) / 2;
    Canvas->TextRect(Rect, x, Rect.Top, text);
  }
}

void DrawProgressLevels(fw::TCanvas* Canvas, const fw::TRect& Rect, int Value, const TProgressLevelsLook& Look) {
  const bool vertical = Look.Vertical;
  int size = vertical ? Rect.Bottom - Rect.Top : Rect.Right - Rect.Left;
  const fw::TColor outline = Look.ShowBorder ? Look.BorderColor : Look.Color;
  Canvas->Brush()->SetStyle(fw::bsSolid);
  Canvas->Brush()->SetColor(Look.Color);
  Canvas->Pen()->SetColor(outline);
  Canvas->Rectangle(Rect);
  // Leaves out the one-pixel outline at both ends; filled parts start at offset 1 or 2 to stay
  // inside it.
  size -= 2;

  // A part from `start` to `end` pixels along the bar (from its left, or from its bottom when vertical),
  // `inset` pixels in from the sides.
  auto part = [&](int start, int end, int inset) {
    if (!vertical) return fw::TRect{Rect.Left + start, Rect.Top + inset, Rect.Left + end, Rect.Bottom - inset};
    return fw::TRect{Rect.Left + inset, Rect.Bottom - end, Rect.Right - inset, Rect.Bottom - start};
  };
  // A gradient is painted as two halves with the colours exchanged, which mirror each other at
  // half the height of r, in a vertical bar too.
  auto paint = [&](const fw::TRect& r, fw::TColor color, fw::TColor colorTo) {
    if (r.IsEmpty()) return;
    if (Look.ShowGradient) {
      const int middle = r.Top + (r.Bottom - r.Top) / 2;
      DrawBandedGradient(Canvas, colorTo, color, Look.Steps, fw::TRect{r.Left, r.Top, r.Right, middle}, false);
      DrawBandedGradient(Canvas, color, colorTo, Look.Steps, fw::TRect{r.Left, middle, r.Right, r.Bottom}, false);
    } else {
      Canvas->Brush()->SetStyle(fw::bsSolid);
      Canvas->Brush()->SetColor(color);
      Canvas->FillRect(r);
    }
  };

  if (Value > 0) {
    if (Look.Stacked) {
      // With size 100 and levels 70 and 90, Value 95 gives a = 70, b = 20 and c = 5. The third
      // segment takes Level3Color; Level2Color plays no part when stacked.
      const int a =
          Value < Look.Level1Perc ? RoundToInt(Value / 100.0 * size) : RoundToInt(Look.Level1Perc / 100.0 * size);
      paint(part(1, 1 + a, 1), Look.Level0Color, Look.Level0ColorTo);
      if (Value >= Look.Level1Perc) {
        const int b = Value < Look.Level2Perc ? RoundToInt(size * (Value - Look.Level1Perc) / 100.0)
                                              : RoundToInt(size * (Look.Level2Perc - Look.Level1Perc) / 100.0);
        paint(part(1 + a, 1 + a + b, 1), Look.Level1Color, Look.Level1ColorTo);
        if (Value >= Look.Level2Perc) {
          // At 100 the last segment takes what is left, as rounded lengths need not add up: size
          // 52 with levels 70 and 90 rounds to 36, 10 and 5, one pixel short, while the
          // subtraction gives 6.
          const int c = Value == 100 ? size - (a + b) : RoundToInt(size * (Value - Look.Level2Perc) / 100.0);
          paint(part(1 + a + b, 1 + a + b + c, 1), Look.Level3Color, Look.Level3ColorTo);
        }
      }
    } else {
      // Level2Color holds from Level2Perc to 99. With the default levels, 69, 70, 90 and 100 take
      // the colours of levels 0, 1, 2 and 3.
      fw::TColor color = Look.Level2Color, colorTo = Look.Level2ColorTo;
      if (Value < Look.Level1Perc) {
        color = Look.Level0Color;
        colorTo = Look.Level0ColorTo;
      } else if (Value < Look.Level2Perc) {
        color = Look.Level1Color;
        colorTo = Look.Level1ColorTo;
      } else if (Value > 99) {
        color = Look.Level3Color;
        colorTo = Look.Level3ColorTo;
      }
      if (Look.CompletionSmooth) {
        paint(part(1, 1 + RoundToInt(Value / 100.0 * size), 1), color, colorTo);
      } else {
        // Blocks are seven pixels long with gaps of two, a step of nine. For m = 50 the first runs
        // from 2 to 9, four more end at 18, 27, 36 and 45, and the remaining 5 give a short one
        // from 47 to 51.
        const int m = RoundToInt(static_cast<double>(Value) * size / 100);
        if (m < 10) {
          if (m > 1) paint(part(2, m + 1, 2), color, colorTo);
        } else {
          int right = 9;
          paint(part(2, right, 2), color, colorTo);
          for (int block = 0; block < m / 9 - 1; ++block) {
            paint(part(right + 2, right + 9, 2), color, colorTo);
            right += 9;
          }
          // A remainder of 1 or 2 falls into the gap or leaves a single pixel, so nothing is drawn
          // for it.
          if (m % 9 > 2) paint(part(right + 2, right + m % 9 + 1, 2), color, colorTo);
        }
        Canvas->Brush()->SetStyle(fw::bsClear);
      }
    }
  }

  if (Look.ShowPercentage) {
    const std::string text = std::to_string(Value) + "%";
    if (Look.Font != nullptr) {
      Canvas->Font()->SetName(Look.Font->Name());
      Canvas->Font()->SetSize(Look.Font->Size());
      Canvas->Font()->SetStyle(Look.Font->Style());
    }
    // The colour comes from the look's FontColor; Look.Font gives only name, size and style.
    Canvas->Font()->SetColor(Look.FontColor);
    Canvas->Brush()->SetStyle(fw::bsClear);
    const fw::TSize extent = Canvas->TextExtent(text);
    const int midX = Rect.Left + (Rect.Right - Rect.Left) / 2;
    const int midY = Rect.Top + (Rect.Bottom - Rect.Top) / 2;
    if (!vertical) {
      Canvas->TextOut(midX - extent.cx / 2, midY - extent.cy / 2, text);
    } else {
      // The same font turned through 90 degrees, reading upwards.
      LOGFONTA logFont{};
      GetObjectA(Canvas->Font()->Handle(), sizeof(logFont), &logFont);
      // Tenths of a degree, counter-clockwise.
      logFont.lfEscapement = 900;
      logFont.lfOrientation = 900;
      HFONT turned = CreateFontIndirectA(&logFont);
      HDC dc = Canvas->Handle();
      HGDIOBJ old = SelectObject(dc, turned);
      const int oldMode = SetBkMode(dc, TRANSPARENT);
      const COLORREF oldColour = SetTextColor(dc, fw::ColorToRGB(Look.FontColor));
      // Turned text starts at its lower end with its top facing left, so half the height goes off
      // x and half the width onto y: an extent of 30 by 12 starts 6 left of the middle and 15
      // below it.
      TextOutA(dc, midX - extent.cy / 2, midY + extent.cx / 2, text.c_str(), static_cast<int>(text.size()));
      SetTextColor(dc, oldColour);
      SetBkMode(dc, oldMode);
      // GDI does not delete a font that is still selected into a DC, so the old one goes back
      // first.
      SelectObject(dc, old);
      DeleteObject(turned);
    }
  }

  // The outline is drawn again over whatever the text covered; the clear brush keeps the inside.
  Canvas->Pen()->SetColor(outline);
  Canvas->Brush()->SetStyle(fw::bsClear);
  Canvas->Rectangle(Rect);
}

void DrawShape(fw::TCanvas* Canvas, int X, int Y, int Width, int Height, std::uint8_t Shape, fw::TColor BrushColor,
               fw::TColor PenColor) {
  if (Shape > 18) return;
  Canvas->Brush()->SetColor(BrushColor);
  Canvas->Pen()->SetColor(PenColor);
  // These shapes are as wide as they are high and stay at X, Y instead of being centred: a 30 by
  // 20 box gives 20 by 20 at its left.
  if (Shape == 1 || Shape == 11 || Shape == 12) Width = Height = std::min(Width, Height);
  const int w2 = Width / 2, h2 = Height / 2;
  switch (Shape) {
    case 1:
    case 10: Canvas->Ellipse(X, Y, X + Width, Y + Height); break;
    case 2: Polygon(Canvas, {{X + Width, Y}, {X + Width, Y + Height}, {X, Y + h2}}); break;
    case 3: Polygon(Canvas, {{X, Y}, {X, Y + Height}, {X + Width, Y + h2}}); break;
    case 4: Polygon(Canvas, {{X, Y + Height}, {X + Width, Y + Height}, {X + w2, Y}}); break;
    case 5: Polygon(Canvas, {{X, Y}, {X + Width, Y}, {X + w2, Y + Height}}); break;
    // Using 2 * w2 instead of Width keeps both halves equal: a width of 11 spans 10.
    case 6: Polygon(Canvas, {{X, Y + h2}, {X + w2, Y}, {X + 2 * w2, Y + h2}, {X + w2, Y + 2 * h2}}); break;
    case 7: Canvas->Rectangle(X + w2, Y, X + w2 + 1, Y + Height); break;
    case 8: Canvas->Rectangle(X, Y + h2, X + Width, Y + h2 + 1); break;
    case 9:
    case 12: Canvas->RoundRect(X, Y, X + Width, Y + Height, 10, 10); break;
    case 13: Polygon(Canvas, StarPoints(X, Y, Width, Height, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})); break;
    // The top tip, the inner corner at the bottom and the points up the left side: the left half
    // of the star.
    case 18: Polygon(Canvas, StarPoints(X, Y, Width, Height, {0, 5, 6, 7, 8, 9})); break;
    case 14:
    case 15: {
      // An even width puts the tip exactly midway: 21 becomes 20, q is 5 and the shaft runs from 5
      // to 15. Up and down differ only in swapping tip and tail.
      Width -= Width % 2;
      const int q = Width / 4, mid = Y + Height / 2;
      const int tip = Shape == 14 ? Y : Y + Height, tail = Shape == 14 ? Y + Height : Y;
      Polygon(Canvas, {{X, mid}, {X + Width / 2, tip}, {X + Width, mid}, {X + q * 3, mid}, {X + q * 3, tail},
                       {X + q, tail}, {X + q, mid}});
      break;
    }
    case 16:
    case 17: {
      // The same arrow lying on its side, so here the height is made even and quartered.
      Height -= Height % 2;
      const int q = Height / 4, mid = X + Width / 2;
      const int tip = Shape == 16 ? X : X + Width, tail = Shape == 16 ? X + Width : X;
      Polygon(Canvas, {{tip, Y + Height / 2}, {mid, Y}, {mid, Y + q}, {tail, Y + q}, {tail, Y + q * 3},
                       {mid, Y + q * 3}, {mid, Y + Height}});
      break;
    }
    // Reached by shapes 0 and 11, the latter already made square above.
    default: Canvas->Rectangle(X + 1, Y + 1, X + Width - 1, Y + Height - 1); break;
  }
}

void DrawErrorUnderline(fw::TWinControl* Parent, fw::TCanvas* Canvas, const std::string& Text, const fw::TRect& Rect,
                        int YOffset, int Start, int Length) {
  auto* edit = fw::Create<fw::TEdit>(Parent);
  POINT from{}, to{};
  try {
    edit->SetParent(Parent);
    edit->SetVisible(false);
    edit->SetBounds(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    edit->SetText(Text);
    HWND window = edit->Handle();
    const int length = static_cast<int>(Text.size());
    // The answer packs x into the low word and y into the high one, relative to the edit control;
    // Rect's corner is added when drawing.
    auto position = [window](int index) {
      const auto packed = static_cast<DWORD>(SendMessageA(window, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0));
      return POINT{static_cast<LONG>(LOWORD(packed)), static_cast<LONG>(HIWORD(packed))};
    };
    if (Start < length) {
      from = position(Start);
    } else {
      from = position(length);
      from.x += 4;
    }
    // Here the end is the left edge of the last marked character; a stretch that reaches the end
    // of the text gets four pixels more and the starting height.
    if (Start + Length < length) {
      to = position(Start + Length - 1);
    } else {
      to = position(length - 1);
      to.x += 4;
      to.y = from.y;
    }
  } catch (...) {
    // Without this a failure would leave the hidden control behind in Parent.
    edit->Free();
    throw;
  }
  edit->Free();
  Canvas->Pen()->SetColor(fw::clRed);
  Canvas->Pen()->SetWidth(2);
  int x = from.x, d = 3;
  Canvas->MoveTo(Rect.Left + x, Rect.Top + from.y + YOffset + 3);
  // Each stroke goes three pixels right while d swaps between 0 and 3. From 10 to 20 the strokes
  // end at 13, 16, 19 and 22, and the closing one after the loop at 25, which carries the line
  // under the last character.
  while (to.x >= x) {
    d = d == 3 ? 0 : 3;
    Canvas->LineTo(Rect.Left + x + 3, Rect.Top + to.y + YOffset + d);
    x += 3;
  }
  d = d == 3 ? 0 : 3;
  Canvas->LineTo(Rect.Left + x + 3, Rect.Top + to.y + YOffset + d);
}

}  // namespace ui
