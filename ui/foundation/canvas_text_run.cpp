/*
 * Measures and draws one line of text on a device context, following DrawText's DT_ flags. The
 * constructor turns the raw text into the shown characters, their advances and the position to
 * underline. Draw places that result, or a copy shortened by Ellipsised, in an area. Widths are
 * measured with the font selected at construction, so the same font must be selected when drawing.
 */
#include "ui/foundation/canvas_text_run.h"

#include <algorithm>

#include "framework/graphics/gdi_handles.h"

namespace ui {

namespace {

constexpr char kRunEllipsis[] = "...";

// Where each character of Text ends, measured from its start.
std::vector<INT> CharacterEnds(HDC dc, const std::string& text) {
  std::vector<INT> ends(text.size());
  if (text.empty()) return ends;
  SIZE size{};
  // With no fit count requested, the maximum width of 0 is ignored and every character is
  // measured.
  GetTextExtentExPointA(dc, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &size);
  return ends;
}

std::vector<INT> Advances(const std::vector<INT>& ends) {
  std::vector<INT> advances(ends.size());
  for (std::size_t i = 0; i < ends.size(); ++i) advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
  return advances;
}

int Sum(const std::vector<INT>& advances, std::size_t count) {
  int sum = 0;
  for (std::size_t i = 0; i < count && i < advances.size(); ++i) sum += advances[i];
  return sum;
}

}  // namespace

TCanvasTextRun::TCanvasTextRun(HDC DC, const std::string& Text, UINT Flags) : dc_(DC) {
  std::string& shown = shown_.text;
  shown.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] != '&' || (Flags & DT_NOPREFIX) != 0) {
      shown += Text[i];
      continue;
    }
    if (i + 1 == Text.size()) break;  // a lone "&" at the end shows nothing
    ++i;
    // "a&bc" shows "abc" with index 1 underlined, while "&&" shows a plain "&". With several
    // prefixes the last one counts.
    if (Text[i] != '&') shown_.underlined = static_cast<int>(shown.size());
    shown += Text[i];
  }
  const bool tabs = (Flags & DT_EXPANDTABS) != 0 && shown.find('\t') != std::string::npos;
  if (tabs) std::replace(shown.begin(), shown.end(), '\t', ' ');
  shown_.advances = Advances(CharacterEnds(dc_, shown));
  if (tabs) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    // Tab stops lie eight average characters apart; the minimum of 1 keeps the division below
    // valid.
    const int stop = std::max(1, 8 * static_cast<int>(metrics.tmAveCharWidth));
    int x = 0;
    for (std::size_t i = 0; i < Text.size() && i < shown.size(); ++i) {
      if (Text[i] == '\t' && shown[i] == ' ') shown_.advances[i] = (x / stop + 1) * stop - x;
      x += shown_.advances[i];
    }
  }
  shown_.width = Sum(shown_.advances, shown_.advances.size());
  width_ = shown_.width;
}

TCanvasTextRun::TShown TCanvasTextRun::Ellipsised(int Room) const {
  const std::vector<INT> dots = Advances(CharacterEnds(dc_, kRunEllipsis));
  const int dotsWidth = Sum(dots, dots.size());
  TShown cut;
  std::size_t kept = 0;
  int width = 0;
  // With room 50, dots 9 wide and characters of 10, four are kept: 40 + 9 fits, 50 + 9 does not.
  // If not even one fits, the dots stand alone.
  while (kept < shown_.advances.size() && width + shown_.advances[kept] + dotsWidth <= Room) {
    width += shown_.advances[kept];
    ++kept;
  }
  cut.text = shown_.text.substr(0, kept) + kRunEllipsis;
  cut.advances.assign(shown_.advances.begin(), shown_.advances.begin() + static_cast<std::ptrdiff_t>(kept));
  cut.advances.insert(cut.advances.end(), dots.begin(), dots.end());
  cut.width = width + dotsWidth;
  // An underlined character that was cut away loses its line.
  cut.underlined = shown_.underlined < static_cast<int>(kept) ? shown_.underlined : -1;
  return cut;
}

int TCanvasTextRun::LineHeight(UINT Flags) const {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc_, &metrics);
  return metrics.tmHeight + ((Flags & DT_EXTERNALLEADING) != 0 ? metrics.tmExternalLeading : 0);
}

void TCanvasTextRun::Draw(const fw::TRect& Area, UINT Flags) const {
  if (shown_.text.empty() || Area.Right <= Area.Left || Area.Bottom <= Area.Top) return;
  const bool cut = (Flags & DT_END_ELLIPSIS) != 0 && width_ > Area.Right - Area.Left;
  const TShown ellipsised = cut ? Ellipsised(Area.Right - Area.Left) : TShown{};
  const TShown& shown = cut ? ellipsised : shown_;

  int x = Area.Left;
  // Right wins over centre. Centred text wider than the area starts left of it and is clipped on
  // both sides: 140 in 100 starts at -20.
  if ((Flags & DT_RIGHT) != 0) x = Area.Right - shown.width;
  else if ((Flags & DT_CENTER) != 0) x = Area.Left + (Area.Right - Area.Left - shown.width) / 2;
  const int height = LineHeight(Flags);
  int y = Area.Top;
  if ((Flags & DT_BOTTOM) != 0) y = Area.Bottom - height;
  else if ((Flags & DT_VCENTER) != 0) y = Area.Top + (Area.Bottom - Area.Top - height) / 2;

  // Clipped by a region, not by ExtTextOut's rectangle alone: the platform may draw a font's underline and
  // strike-out outside that rectangle.
  const fw::GdiObject<HPEN> pen(shown.underlined >= 0 ? CreatePen(PS_SOLID, 1, GetTextColor(dc_)) : nullptr);
  // Declared after the pen, so it is destroyed first and the pen is no longer selected when it is
  // deleted.
  const fw::SavedDCState saved(dc_);
  IntersectClipRect(dc_, Area.Left, Area.Top, Area.Right, Area.Bottom);
  const RECT clip = Area.ToRECT();
  const UINT options = ETO_CLIPPED | ((Flags & DT_RTLREADING) != 0 ? ETO_RTLREADING : 0U);
  // x and y are the text's top left corner, whatever alignment the caller had set.
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ExtTextOutA(dc_, x, y, options, &clip, shown.text.data(), static_cast<UINT>(shown.text.size()),
              shown.advances.data());

  if (shown.underlined < 0) return;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc_, &metrics);
  const int lineY = y + metrics.tmAscent + 1;
  const int from = x + Sum(shown.advances, static_cast<std::size_t>(shown.underlined));
  SelectObject(dc_, pen.Get());  // the saved state puts the canvas's pen back
  MoveToEx(dc_, from, lineY, nullptr);
  // The line is as wide as the character's advance.
  LineTo(dc_, from + shown.advances[static_cast<std::size_t>(shown.underlined)], lineY);
}

}  // namespace ui
