// Painting the grid button: the face (flat, non-flat or the visual style's), the 16-band gradients, the
// drop-down arrow, and the glyph and caption laid out along the button.
#include <windows.h>

#include <algorithm>
#include <array>

#include "framework/controls/win_control.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/settings/grid_button.h"
#include "ui/grid/settings/grid_button_layout.h"

namespace ui {

namespace {

constexpr int kBands = 16;

// Shift 0 gives red, 8 green and 16 blue.
int Channel(COLORREF rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Fills rect in color with a frame in border, or in color itself when border is unset.
void SolidFace(fw::TCanvas* canvas, fw::TColor color, fw::TColor border, const fw::TRect& r, bool rounded) {
  canvas->Brush()->SetStyle(fw::bsSolid);
  canvas->Brush()->SetColor(color);
  // Rectangle and RoundRect outline with the pen, so an unset border takes the fill colour and the
  // outline disappears into it.
  canvas->Pen()->SetColor(border == kColorNotSet ? color : border);
  if (rounded) {
    canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 8, 8);
  } else {
    canvas->Rectangle(r);
  }
}

void RoundedFrame(fw::TCanvas* canvas, fw::TColor border, const fw::TRect& r) {
  // The clear brush leaves the fill already painted inside the frame untouched.
  canvas->Brush()->SetStyle(fw::bsClear);
  canvas->Pen()->SetColor(border);
  canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 8, 8);
}

// A fill with or without its "To" colour.
void Face(fw::TCanvas* canvas, fw::TColor from, fw::TColor to, fw::TColor border, const fw::TRect& r, bool rounded) {
  if (to == kColorNotSet) {
    SolidFace(canvas, from, border, r, rounded);
    return;
  }
  // The gradient's own frame is square, so a rounded face draws it without one and adds the
  // rounded frame afterwards.
  DrawButtonGradient(canvas, from, to, rounded ? kColorNotSet : border, r);
  if (rounded && border != kColorNotSet) RoundedFrame(canvas, border, r);
}

}  // namespace

TGradientBand GradientBand(fw::TColor fromRGB, fw::TColor toRGB, int height, int index) {
  TGradientBand band;
  std::array<int, 3> channels{};
  for (int c = 0; c < 3; ++c) {
    const int start = Channel(static_cast<COLORREF>(fromRGB), 8 * c);
    const int end = Channel(static_cast<COLORREF>(toRGB), 8 * c);
    // From 0 to 160, band 8 gets 80 and band 15 gets 150: the first band has the start colour
    // exactly, while the last stops a sixteenth short of the end colour.
    channels[static_cast<size_t>(c)] =
        start + static_cast<int>(fw::Round(static_cast<double>(index) * (end - start) / kBands));
  }
  band.Color = static_cast<fw::TColor>(RGB(channels[0], channels[1], channels[2]));
  band.Top = static_cast<int>(fw::Round(static_cast<double>(index) * height / kBands));
  // The extra pixel overlaps the next band and closes gaps left by rounding. At height 23 band 1
  // runs from 1 to 3 and band 15 from 22 to 24, which DrawButtonGradient cuts back to the
  // rectangle.
  band.Bottom = band.Top + static_cast<int>(fw::Round(static_cast<double>(height) / kBands)) + 1;
  return band;
}

void DrawButtonGradient(fw::TCanvas* canvas, fw::TColor from, fw::TColor to, fw::TColor border, const fw::TRect& rect) {
  // System colours such as clBtnFace are resolved first, since the bands are computed from real
  // red, green and blue values.
  const fw::TColor fromRGB = static_cast<fw::TColor>(fw::ColorToRGB(from));
  const fw::TColor toRGB = static_cast<fw::TColor>(fw::ColorToRGB(to));
  canvas->Brush()->SetStyle(fw::bsSolid);
  for (int i = 0; i < kBands; ++i) {
    const TGradientBand band = GradientBand(fromRGB, toRGB, rect.Height(), i);
    canvas->Pen()->SetColor(band.Color);
    canvas->Brush()->SetColor(band.Color);
    canvas->Rectangle(rect.Left, rect.Top + band.Top, rect.Right, std::min(rect.Top + band.Bottom, rect.Bottom));
  }
  if (border == kColorNotSet) return;
  canvas->Brush()->SetStyle(fw::bsClear);
  canvas->Pen()->SetColor(border);
  canvas->Rectangle(rect);
}

void TVxGridButton::Paint() {
  fw::TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  fw::TRect r = ClientRect();
  // Painting also brings state_ into line with Enabled(). Disabling drops a press in progress, so
  // its release no longer clicks; enabling again rebuilds the state from down_.
  if (!Enabled()) {
    state_ = stDisabled;
    tracking_ = false;
  } else if (state_ == stDisabled) {
    state_ = down_ && groupIndex_ != 0 ? stExclusive : stUp;
  }
  // Comes after the step above so that a checked button looks pressed again as soon as it is
  // enabled.
  if (Enabled() && style_ == tasCheck && down_) state_ = stPressed;
  const bool hot = mouseIn_ && Enabled();
  // PaintFace shrinks r to the inside of the border, and everything below is placed in what
  // remains.
  PaintFace(canvas, r, hot);

  const bool pressed = state_ == stPressed;
  const bool groupDown = state_ == stExclusive && down_;
  // The checked fill for a down button of a group. A flat button under the mouse keeps the face
  // PaintFace has just drawn.
  if (groupDown && !(flat_ && hot)) Face(canvas, colorChecked_, colorCheckedTo_, kColorNotSet, r, false);
  fw::TPoint offset{0, 0};
  if (!flat_ && (pressed || down_)) offset = fw::TPoint{1, 1};
  // A flat button's content rises one pixel up and left under the mouse, which makes room for the
  // shadow PaintContent draws beneath the glyph.
  if (flat_ && hot && shaded_ && !pressed) offset = fw::TPoint{-1, -1};

  if (dropDownButton_) {
    const int middle = (r.Top + r.Bottom) / 2;
    // With r.Right at 21 the arrow runs from x 13 to 17 with its tip at 15, inside the 12 pixels
    // cut off below.
    const std::array<fw::TPoint, 3> arrow{fw::TPoint{r.Right - 8, middle - 1}, fw::TPoint{r.Right - 4, middle - 1},
                                          fw::TPoint{r.Right - 6, middle + 1}};
    canvas->Pen()->SetColor(Font()->Color());
    canvas->Brush()->SetColor(Font()->Color());
    canvas->Brush()->SetStyle(fw::bsSolid);
    canvas->Polygon(arrow);
    // Glyph and caption are then laid out in the rest of the button only.
    r.Right -= kGridButtonDropDownWidth;
  }
  PaintContent(canvas, r, offset, hot);
}

void TVxGridButton::PaintFace(fw::TCanvas* canvas, fw::TRect& r, bool hot) {
  const bool pressed = state_ == stPressed;
  if (flat_) {
    // Rounded corners need a one pixel inset; the frame drawn below grows the rectangle by one
    // again to sit on the original edge.
    if (BorderDownColor == kColorNotSet || rounded_) r = fw::TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (!hot) {
      if (style_ == tasCheck && down_) {
        Face(canvas, colorChecked_, colorCheckedTo_, BorderDownColor, r, false);
      } else {
        if (colorTo_ != kColorNotSet) {
          DrawButtonGradient(canvas, Color(), colorTo_,
                             rounded_ ? kColorNotSet : (down_ ? BorderDownColor : borderColor_), r);
        } else {
          canvas->Brush()->SetStyle(fw::bsSolid);
          canvas->Brush()->SetColor(Color());
          canvas->FillRect(r);
        }
        if (borderColor_ != kColorNotSet) {
          if (rounded_) {
            RoundedFrame(canvas, borderColor_, fw::TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1});
          } else {
            canvas->Brush()->SetStyle(fw::bsClear);
            canvas->Pen()->SetColor(borderColor_);
            canvas->Rectangle(r);
          }
        }
      }
    } else {
      fw::TColor from = ColorHot;
      fw::TColor to = ColorHotTo;
      fw::TColor border = BorderHotColor;
      // A checked button shows its checked colours under the mouse, but switches to the pressed
      // colours while a press is being tracked.
      if (style_ == tasCheck && down_ && !tracking_) {
        from = colorChecked_;
        to = colorCheckedTo_;
        border = BorderDownColor;
      } else if (pressed) {
        from = ColorDown;
        to = ColorDownTo;
        border = BorderDownColor;
      }
      Face(canvas, from, to, border, r, rounded_);
      if (dropDownButton_) {
        // The dividing line falls back to the fill's start colour when no border is set.
        canvas->Pen()->SetColor(border == kColorNotSet ? from : border);
        canvas->MoveTo(r.Right - kGridButtonDropDownWidth, r.Top);
        canvas->LineTo(r.Right - kGridButtonDropDownWidth, r.Bottom);
      }
    }
    r = fw::TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    return;
  }
  RECT face = r.ToRECT();
  const bool sunken = pressed || down_;
  bool themed = false;
  // The theme functions are pointers that may be null, so each is tested before use. Whatever
  // condition fails, the classic frame below is drawn instead.
  if (AutoXPStyle && IsWinXPOrLater() && comCtl6_ && ThemeLib.IsThemeActive && ThemeLib.IsThemeActive() &&
      ThemeLib.OpenThemeData && ThemeLib.DrawThemeBackground && ThemeLib.CloseThemeData && Parent() != nullptr) {
    // A null handle means there is no theme data for buttons, and themed stays false.
    if (HTHEME theme = ThemeLib.OpenThemeData(Parent()->Handle(), L"button")) {
      // A sunken button looks pressed even under the mouse.
      const int stateId = sunken ? 3 : (hot ? 2 : 1);
      ThemeLib.DrawThemeBackground(theme, canvas->Handle(), 1, stateId, &face, nullptr);
      ThemeLib.CloseThemeData(theme);
      themed = true;
    }
  }
  if (!themed) {
    ::DrawFrameControl(canvas->Handle(), &face, DFC_BUTTON,
                       DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (sunken ? DFCS_PUSHED : 0));
  }
  // DFCS_ADJUSTRECT changes only the copy in face, so the content area is inset by the same two
  // pixels with either kind of frame.
  r = fw::TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
}

void TVxGridButton::PaintContent(fw::TCanvas* canvas, const fw::TRect& area, fw::TPoint offset, bool hot) {
  const bool pressed = state_ == stPressed;
  const bool asPressed = pressed || (down_ && groupIndex_ != 0);
  // The glyph for the state.
  fw::TBitmap* glyph = &glyph_;
  // A state without a bitmap of its own falls back to the normal glyph.
  if (!Enabled()) {
    if (!glyphDisabled_.Empty()) glyph = &glyphDisabled_;
  } else if (asPressed || down_) {
    if (!glyphDown_.Empty()) glyph = &glyphDown_;
  } else if (hot && !glyphHot_.Empty()) {
    glyph = &glyphHot_;
  }
  const std::string caption = showCaption_ ? Caption() : std::string();
  UINT textFlags = DT_CENTER | DT_VCENTER;
  if (UseRightToLeftReading()) textFlags |= DT_RTLREADING;
  fw::TSize textSize{0, 0};
  if (!caption.empty()) {
    // DT_CALCRECT only measures, using the font Paint has set. The size isn't limited to the area,
    // so a long caption can come out wider than the button.
    RECT measure{0, 0, area.Width(), 0};
    ::DrawTextA(canvas->Handle(), caption.c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE | textFlags);
    textSize = fw::TSize{measure.right - measure.left, measure.bottom - measure.top};
  }
  // An empty glyph counts as 0 by 0, which makes the layout drop the spacing.
  const fw::TSize glyphSize = glyph->Empty() ? fw::TSize{0, 0} : fw::TSize{glyph->Width(), glyph->Height()};
  const TButtonContent content =
      LayoutButtonContent(area, glyphSize, textSize, layout_, margin_, spacing_, offset, UseRightToLeftAlignment());
  const fw::TPoint glyphAt = caption.empty() ? fw::TPoint{0, 0} : content.Glyph;
  // The silhouette was made from glyph_, so it would not match a hot, down or disabled bitmap.
  const bool shadowed = shaded_ && hot && !pressed && !shadow_.Empty() && glyph == &glyph_;
  if (!glyph->Empty()) {
    if (shadowed) {
      // On a flat button with a caption, a glyph laid out at 4,4 is lifted to 3,3 and its shadow
      // falls at 5,5.
      const fw::TPoint shadowAt = caption.empty() ? fw::TPoint{0, 0} : fw::TPoint{glyphAt.X + 2, glyphAt.Y + 2};
      canvas->Draw(shadowAt.X, shadowAt.Y, &shadow_);
    }
    glyph->SetTransparent(true);
    canvas->Draw(glyphAt.X, glyphAt.Y, glyph);
  }
  if (caption.empty()) return;
  fw::TRect text = content.Caption;
  // Undoes the lift of -1,-1 that the layout applied, so only the glyph appears to rise and the
  // caption stays still.
  if (flat_ && shaded_ && hot && !asPressed && !down_) text = text.Offset(1, 1);
  canvas->Brush()->SetStyle(fw::bsClear);
  RECT box = text.ToRECT();
  if (!Enabled()) {
    // A disabled caption looks engraved: a highlight copy one pixel down and right is drawn first,
    // then the shadow-coloured text over it.
    RECT raised = text.Offset(1, 1).ToRECT();
    ::SetTextColor(canvas->Handle(), fw::ColorToRGB(fw::clBtnHighlight));
    ::SetBkMode(canvas->Handle(), TRANSPARENT);
    ::DrawTextA(canvas->Handle(), caption.c_str(), -1, &raised, DT_SINGLELINE | textFlags);
    ::SetTextColor(canvas->Handle(), fw::ColorToRGB(fw::clBtnShadow));
  } else {
    ::SetTextColor(canvas->Handle(), fw::ColorToRGB(Font()->Color()));
  }
  ::SetBkMode(canvas->Handle(), TRANSPARENT);
  ::DrawTextA(canvas->Handle(), caption.c_str(), -1, &box, DT_SINGLELINE | textFlags);
}

}  // namespace ui
