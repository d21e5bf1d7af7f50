/*
 * Draws a button's face, picture and caption with GDI+ and keeps the settings that shape them.
 * Draw chooses the picture, turns the layout for vertical text, fills the optional shadow and the
 * face, measures the caption, places the picture relative to it and draws the caption last. The
 * order matters: the shadow shrinks the size the later steps use, and the picture's final place
 * can move the caption's rectangle. Font changes and Assign report through Changed, which stays
 * silent while updateCount_ is not 0.
 */
#include "ui/foundation/gdip_button.h"

#include <algorithm>

#include "framework/graphics/bitmap.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/color_conversions.h"
#include "ui/foundation/gdip_values.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

StringAlignment AlignmentOf(fw::TAlignment alignment) {
  switch (alignment) {
    case fw::taLeftJustify: return StringAlignmentNear;
    case fw::taRightJustify: return StringAlignmentFar;
    default: return StringAlignmentCenter;
  }
}

// A vertical gradient of three opaque shades over a rectangle, filling a path.
void FillShades(TGPGraphics* graphics, TGPGraphicsPath* path, const GpRectF& over, const fw::TColor (&shades)[3],
                const float (&positions)[3]) {
  // The two end colours only serve to create the brush; the three shades set below replace them.
  // The positions must start at 0 and end at 1, as GDI+ requires.
  TGPLinearGradientBrush brush(over, ColorToARGB(shades[0]), ColorToARGB(shades[2]), LinearGradientModeVertical);
  brush.SetGammaCorrection(TRUE);
  const ARGB colours[3] = {ColorToARGB(shades[0]), ColorToARGB(shades[1]), ColorToARGB(shades[2])};
  brush.SetInterpolationColors(colours, positions, 3);
  graphics->FillPath(&brush, path);
}

}  // namespace

// Maps a layout to its place once the caption runs vertically. Left and right depend on the side
// the button is on, top and bottom do not, and a layout without a picture side comes back
// unchanged.
TGDIPButtonLayout TurnedLayout(TGDIPButtonLayout layout, bool leftSide) {
  switch (layout) {
    case blPictureLeft: return leftSide ? blPictureBottom : blPictureTop;
    case blPictureRight: return leftSide ? blPictureTop : blPictureBottom;
    case blPictureBottom: return blPictureRight;
    case blPictureTop: return blPictureLeft;
    default: return layout;
  }
}

TGDIPButton::TGDIPButton() : font_(fw::Create<fw::TFont>()) {
  font_->SetName("Tahoma");
  // Changed holds back OnChange during an update, but OnFontChange is called regardless.
  font_->OnChange = [this](fw::TObject*) {
    Changed();
    if (OnFontChange) OnFontChange(this);
  };
}

TGDIPButton::~TGDIPButton() { fw::FreeAndNil(font_); }

void TGDIPButton::Assign(fw::TPersistent* Source) {
  auto* s = dynamic_cast<TGDIPButton*>(Source);
  // A null source, another type or the button itself changes nothing. The picture container, the
  // image list and the handlers stay the target's own.
  if (s == nullptr || s == this) return;
  font_->Assign(s->font_);
  layout_ = s->layout_;
  spacing_ = s->spacing_;
  shiftDown_ = s->shiftDown_;
  alignment_ = s->alignment_;
  pictureAlignment_ = s->pictureAlignment_;
  focusColor_ = s->focusColor_;
  simpleLayout_ = s->simpleLayout_;
  glowPercentage_ = s->glowPercentage_;
  Changed();
}

void TGDIPButton::Changed() {
  if (updateCount_ == 0 && OnChange) OnChange(this);
}

bool TGDIPButton::IsFontStored() {
  // The font counts as stored unless a handler says otherwise.
  bool stored = true;
  if (OnIsFontStored) OnIsFontStored(this, stored);
  return stored;
}

void TGDIPButton::Notification(fw::TComponent* Owner, fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Owner == nullptr || Owner->ComponentState().Contains(fw::csDestroying)) return;
  if (Operation != fw::opRemove) return;
  // These components are only borrowed, so the pointers are dropped on removal; otherwise
  // TakePicture would use a destroyed object.
  if (AComponent != nullptr && AComponent == pictureContainer_) pictureContainer_ = nullptr;
  if (AComponent != nullptr && AComponent == imageList_) imageList_ = nullptr;
}

// A given ColorDown wins; clNone asks for a darker shade of Color, with hue and saturation kept
// and the value cut to 70 percent, so a grey of 200 becomes 140.
fw::TColor TGDIPButton::DownColor(fw::TColor Color, fw::TColor ColorDown) {
  if (ColorDown != fw::clNone) return ColorDown;
  const COLORREF rgb = fw::ColorToRGB(Color);
  double h, s, v, r, g, b;
  RGBToHSV(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), h, s, v);
  HSVToRGB(h, s, v * 0.7, r, g, b);
  auto channel = [](double value) { return std::clamp(RoundToInt(value), 0, 255); };
  return static_cast<fw::TColor>(RGB(channel(r), channel(g), channel(b)));
}

void TGDIPButton::TakePicture(TVxGDIPPicture& picture, TVxGDIPPicture* given, int imageIndex,
                              const std::string& name) {
  // Later sources replace earlier ones: an image from the list beats a named picture, which beats
  // the given one. An index out of range or an empty bitmap leaves the earlier choice.
  picture.Assign(given);
  if (pictureContainer_ != nullptr && !name.empty()) picture.Assign(pictureContainer_->FindPicture(name));
  if (imageList_ != nullptr && imageIndex >= 0 && imageIndex < imageList_->Count()) {
    fw::TBitmap bitmap;
    imageList_->GetBitmap(imageIndex, &bitmap);
    if (!bitmap.Empty()) picture.Assign(&bitmap);
  }
}

void TGDIPButton::DrawGlassFace(TGPGraphics* Graphics, int X, int Y, int W, int H, int IX, int IY, fw::TColor K,
                                bool Bevel, fw::TColor BevelColor, TFillRoundingType RoundingType) {
  // With H 60, m is 30 and q is 10, so the plain band below covers rows 20 to 40 around the
  // middle. It is painted first and the gradients go over it.
  const int m = H / 2;
  const int q = H / 6;
  const int g = glowPercentage_;
  const fw::TRect glass{X + IX, Y + IY, X + W - IX - 1, Y + m};
  {
    TGPSolidBrush band(ColorToARGB(LightenColor(K, -40)));
    Graphics->FillRectangle(&band, MakeRect(GpReal(X + IX), GpReal(Y + m - q), GpReal(W - 2 * IX - 1), GpReal(2 * q)));
  }
  {
    auto bottom = CreateGlassBottomPath(glass, rounding_, q);
    // The glow percentage scales the lightening. Multiplying before dividing matters in integers:
    // 220 * 50 / 100 is 110, whereas 50 / 100 alone would be 0.
    const fw::TColor shades[3] = {LightenColor(K, -40 * g / 100), LightenColor(K, 100 * g / 100),
                                  LightenColor(K, 220 * g / 100)};
    // The gradient starts one row above the band because the brush tiles: rows outside its
    // rectangle would take shades from the opposite end.
    FillShades(Graphics, bottom.get(),
               MakeRect(GpReal(X + IX - 1), GpReal(Y + m - q - 1), GpReal(W - 2 * IX + 1), GpReal(m + q + 2)), shades,
               {0, 0.9f, 1.0f});
  }
  {
    auto top = CreateGlassTopPath(glass, rounding_, q);
    // Here the brightest shade is at the top and fades to the plain colour, the reverse of the
    // bottom half.
    const fw::TColor shades[3] = {LightenColor(K, 220 * g / 100), LightenColor(K, 100 * g / 100), K};
    FillShades(Graphics, top.get(),
               MakeRect(GpReal(X + IX - 1), GpReal(Y + IY - 1), GpReal(W - 2 * IX + 1), GpReal(m + 3)), shades,
               {0, 0.2f, 1.0f});
  }
  if (Bevel) {
    auto ring = CreateFramePath(fw::TRect{X + IX, Y + IY + 1, X + W - IX - 1, Y + H - IY - 1}, rounding_ - 1,
                                RoundingType, 2);
    TGPSolidBrush brush(MakeAlphaColor(160, BevelColor));
    Graphics->FillPath(&brush, ring.get());
  }
}

void TGDIPButton::Draw(TGPGraphics* Graphics, const std::string& Caption, int X, int Y, int Width, int Height,
                       int InsetY, int InsetX, fw::TColor Color, fw::TColor ColorDown, fw::TColor BevelColor,
                       fw::TColor TextColor, bool Shadow, bool Down, bool Bevel, bool Vertical, bool LeftSide,
                       TFillRoundingType RoundingType, TVxGDIPPicture* Picture, int TextWidth, int TextHeight,
                       bool WideText, int ImageIndex, const std::string& PictureName) {
  TVxGDIPPicture picture;
  TakePicture(picture, Picture, ImageIndex, PictureName);
  const bool hasPicture = !picture.Empty();
  const TGDIPButtonLayout layout = Vertical ? TurnedLayout(layout_, LeftSide) : layout_;
  const fw::TColor K = Down ? DownColor(Color, ColorDown) : Color;
  const int IX = InsetX, IY = InsetY;

  if (Shadow) {
    auto outline = CreateRoundRectPath(
        MakeRect(GpReal(X + IX + 2), GpReal(Y + IY + 2), GpReal(Width - 2 * IX - 4), GpReal(Height - 2 * IY - 2)),
        rounding_, RoundingType);
    FillSoftShadow(Graphics, outline.get(), fw::clBlack);
    // Leaves room for the shadow at the right and bottom: a 100 by 40 button goes on as 94 by 36,
    // and everything below uses that size.
    Height -= 4;
    Width -= 6;
  }
  const int W = Width, H = Height;

  if (simpleLayout_) {
    auto face = CreateRoundRectPath(MakeRect(GpReal(X + IX), GpReal(Y + IY), GpReal(W - 2 * IX), GpReal(H - 2 * IY)),
                                    rounding_, RoundingType);
    TGPSolidBrush brush(ColorToARGB(K));
    Graphics->FillPath(&brush, face.get());
    TGPPen pen(ColorToARGB(K), 1);
    Graphics->DrawPath(&pen, face.get());
  } else {
    DrawGlassFace(Graphics, X, Y, W, H, IX, IY, K, Bevel, BevelColor, RoundingType);
  }

  // Moves only the picture and caption of a pressed button; the face is already drawn in place.
  const int s = Down ? shiftDown_ : 0;
  const int SP = spacing_;
  const int pw = hasPicture ? picture.Width() : 0;
  const int ph = hasPicture ? picture.Height() : 0;
  const bool sideways = layout == blPictureLeft || layout == blPictureRight;
  const bool upright = layout == blPictureTop || layout == blPictureBottom;
  const bool hasCaption = !Caption.empty();

  GpRectF M = MakeRect(GpReal(X + IX + s), GpReal(Y + IY + s), GpReal(W - 2 * IX), GpReal(H - 2 * IY));
  float tw = 0, th = 0;
  std::unique_ptr<TGPFont> font;
  TGPStringFormat format;
  format.SetAlignment(AlignmentOf(alignment_));
  // The one alignment serves both directions, so taLeftJustify also means the top of the
  // rectangle.
  format.SetLineAlignment(AlignmentOf(alignment_));
  const std::wstring caption = AnsiToWide(Caption);
  if (hasCaption) {
    M.Width -= 4;
    if (hasPicture) {
      M.X += 2;
      // Reserves the picture's room before measuring: 100 wide with no inset, a 16 pixel picture
      // and spacing 4 leaves 100 - 4 - 20 = 76 for the caption.
      if (sideways) M.Width -= GpReal(pw + SP);
      if (upright) M.Height -= GpReal(ph + SP);
      if (SP % 2 != 0) M.Width -= 1;
    }
    if (!Vertical) {
      font = CreateGPFont(font_, false);
      Graphics->SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
      GpRectF box;
      int fitted = 0, lines = 0;
      Graphics->MeasureString(caption, static_cast<int>(caption.size()), font.get(), M, &format, box, fitted, lines);
      tw = box.Width;
      th = box.Height;
    } else {
      // A vertical caption is not drawn here, so the caller's size serves only to place the
      // picture and font stays null.
      tw = GpReal(TextWidth);
      th = GpReal(TextHeight);
    }
  }

  // These starting values hold when the caption or picture is missing or the layout names no side.
  float cx = GpReal(X + s);
  float cy = GpReal(Y + s) + (GpReal(H) - th) / 2;
  if (hasCaption && hasPicture) {
    const float centredX = M.X + (M.Width - tw) / 2;
    const float centredY = M.Y + (M.Height - th) / 2;
    switch (layout) {
      case blPictureLeft:
        // Centres picture and caption as a pair: in the 76 pixels above, a 40 wide caption gives
        // centredX 20 and cx 40, so a picture set against it spans 20 to 36.
        cx = std::max(centredX, GpReal(SP)) + GpReal(pw + SP);
        cy = centredY;
        break;
      case blPictureRight:
        cx = centredX;
        cy = centredY;
        if (GpReal(SP) > cx) {
          // A caption too wide to centre starts at the spacing, and its width is cut to what the
          // picture and two gaps leave.
          cx = GpReal(SP);
          M.Width = GpReal(W - (pw + 2 * SP));
          tw = M.Width;
        }
        break;
      case blPictureBottom:
        cx = centredX;
        cy = centredY;
        break;
      case blPictureTop:
        cx = centredX;
        // M.Height already lacks the picture and gap, so adding them back centres the pair: H 60,
        // ph 16, spacing 4 and th 14 give cy 33 and a picture at 13.
        cy = centredY + GpReal(ph + SP);
        break;
      default:
        break;
    }
  }
  GpRectF T = MakeRect(GpReal(X + IX + 4), cy, GpReal(W - 2 * IX - 8), th);
  // The right edge stays 8 pixels inside the inset wherever the caption starts.
  if (hasPicture && layout == blPictureLeft) T = MakeRect(cx, cy, GpReal(W - IX - 8) - (cx - GpReal(X)), th);
  if (hasPicture && layout == blPictureRight)
    T = MakeRect(GpReal(X + IX + 4), cy, GpReal(W - (pw + SP + 8) - IX) - (cx - GpReal(X)), th);

  if (hasPicture) {
    int px = 0;
    switch (pictureAlignment_) {
      case fw::taLeftJustify: px = IX + 4; break;
      case fw::taRightJustify: px = W - IX - pw - 4; break;
      default: px = (W - pw) / 2; break;
    }
    px += s;
    const int py = (H - ph) / 2 + s;
    int x = X + px, y = Y + py;
    int textX = px;  // what the caption's rectangle follows
    if (hasCaption && layout != blNone) {
      switch (layout) {
        case blPictureLeft:
          if (pictureAlignment_ == fw::taRightJustify) x = RoundToInt(cx - GpReal(pw) - GpReal(SP));
          // Centres the picture between the button's left edge and the caption: cx 40 and a 16
          // wide picture give 12.
          if (pictureAlignment_ == fw::taCenter) x = RoundToInt(cx - (cx + GpReal(pw) - GpReal(X)) / 2);
          textX = x;
          break;
        case blPictureRight:
          // On this side taLeftJustify means next to the caption, while taRightJustify keeps the
          // picture near the button's edge.
          if (pictureAlignment_ == fw::taLeftJustify) x = RoundToInt(cx + tw + GpReal(SP));
          if (pictureAlignment_ == fw::taCenter) x = RoundToInt((GpReal(W) - (cx + tw) - GpReal(pw)) / 2 + cx + tw);
          textX = x;
          break;
        case blPictureBottom: y = RoundToInt(cy + th + GpReal(SP)); break;
        case blPictureTop: y = RoundToInt(cy - GpReal(ph) - GpReal(SP)); break;
        default: break;
      }
    }
    picture.GDIPDraw(Graphics, fw::Bounds(x, y, pw, ph));
    if (layout_ == blPictureLeft)
      T = MakeRect(GpReal(textX + pw + SP), T.Y, GpReal(X + W - 2 * IX - pw - textX - SP - 8), T.Height);
    if (layout_ == blPictureRight)
      T = MakeRect(GpReal(X + 2 * IX + 8), T.Y, GpReal(textX - (SP + 2 * IX + X + 8)), T.Height);
  }

  // The same condition under which font was created above; keep the two in step, as the drawing
  // needs that font.
  if (hasCaption && !Vertical) {
    format.SetHotkeyPrefix(HotkeyPrefixShow);
    TGPSolidBrush ink(ColorToARGB(TextColor));
    // WideText gives the caption all of T, widened 2 pixels to the left with the right edge kept;
    // otherwise it gets just the measured size.
    const GpRectF where = WideText ? MakeRect(T.X - 2, T.Y, T.Width + 2, T.Height) : MakeRect(T.X, T.Y, tw, th);
    Graphics->DrawAnsiString(Caption, static_cast<int>(Caption.size()), font.get(), where, &format, &ink);
  }
}

}  // namespace ui
