/*
 * Turns a stored set of colours, pictures and shapes into GDI+ drawing calls, painted in layers
 * where a later one covers an earlier one. Fill drives it: it settles the opacities, lets the
 * shadow shrink the area, paints the body in one or two parts, then adds border, glow, focus
 * outline and pictures. Body parts go through FillHalf to PaintGradient, or straight to FillRadial
 * for radial types, and DrawFillPicture places both pictures. The clip of the surface is shared
 * state: the steps that need one replace it and finish with ResetClip, so a clip set by the caller
 * does not outlast them. Property changes, including those reported by the two owned pictures,
 * meet in Changed.
 */
#include "ui/foundation/gdip_fill.h"

#include <algorithm>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/arith.h"
#include "ui/foundation/gdip_values.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

// Stays 0 until RegisterGDIPFillClipboardFormat has run, so 0 means that there is no format to
// use.
std::uint16_t clipboardFormat = 0;

// 255 is the "not given" mark, so a caller cannot force full opacity on a fill that has a lower
// one. With an own value of 120, an argument of 255 gives 120 and an argument of 200 gives 200.
std::uint8_t OrOwn(std::uint8_t argument, std::uint8_t own) { return argument == 255 ? own : argument; }


// Rounds the edges, not the size, so that areas which touch before rounding still touch after it.
// X 0.4 with width 10.4 gives 0 to 11, a width of 11, where rounding the width itself would give
// 10.
fw::TRect RoundRect(const GpRectF& R) {
  return fw::TRect{RoundToInt(R.X), RoundToInt(R.Y), RoundToInt(R.X + R.Width), RoundToInt(R.Y + R.Height)};
}

// Sets the smoothing mode for a scope and puts the caller's back.
fw::PairedScope SmoothingFor(TGPGraphics* graphics, SmoothingMode mode) {
  // A negative mode is GDI+'s invalid value, the sign that the query failed; the scope's end then
  // leaves the mode as it is instead of setting a meaningless one.
  const int old = graphics->GetSmoothingMode();
  graphics->SetSmoothingMode(mode);
  return fw::PairedScope([graphics, old] {
    if (old >= 0) graphics->SetSmoothingMode(static_cast<SmoothingMode>(old));
  });
}

// Replaces the clip instead of intersecting with it, so whatever was set before is lost. Each use
// is paired with a ResetClip once the drawing is done.
void ClipTo(TGPGraphics* graphics, TGPGraphicsPath* path) {
  TGPRegion region(path);
  graphics->SetClip(&region, CombineModeReplace);
}

void ClipTo(TGPGraphics* graphics, const GpRectF& rect) {
  TGPRegion region(rect);
  graphics->SetClip(&region, CombineModeReplace);
}

}  // namespace

// The outline should be painted before the face that is to lie on it, since the shadow fills the
// whole path and not just a rim.
void FillSoftShadow(TGPGraphics* Graphics, TGPGraphicsPath* Path, fw::TColor Colour) {
  TGPPathGradientBrush brush(Path);
  brush.SetWrapMode(WrapModeClamp);
  // The same fade as centre and surround colours, for a GDI+ that does not take the blend.
  brush.SetCenterColor(MakeAlphaColor(180, Colour));
  // A single surround colour serves every point of the outline. The count is a variable because
  // GDI+ takes it as an in and out argument.
  ARGB edge = 0;
  int one = 1;
  brush.SetSurroundColors(&edge, one);
  // The blend runs from the outline (position 0) to the centre (position 1), so the transparent
  // entry has to come first. Halfway through the first tenth the opacity is about 90, and from 0.1
  // inwards it stays at 180.
  const ARGB colours[3] = {0, MakeAlphaColor(180, Colour), MakeAlphaColor(180, Colour)};
  const float positions[3] = {0, 0.1f, 1.0f};
  brush.SetInterpolationColors(colours, positions, 3);
  Graphics->FillPath(&brush, Path);
}

namespace {

void FillPolygon(TGPGraphics* graphics, TGPBrush* brush, std::initializer_list<GpPointF> points) {
  TGPGraphicsPath path;
  path.AddPolygon(points.begin(), static_cast<int>(points.size()));
  graphics->FillPath(brush, &path);
}

}  // namespace

std::uint16_t GDIPFillClipboardFormat() { return clipboardFormat; }

// Windows returns the same number for the same name, so a repeated call does no harm. Registered
// formats lie between 0xC000 and 0xFFFF, so the narrowing to 16 bits loses nothing; a failed call
// gives 0, the same as not registered.
void RegisterGDIPFillClipboardFormat() {
  clipboardFormat = static_cast<std::uint16_t>(RegisterClipboardFormatA("GDI+ Fill"));
}

// Graphics must be set, and Path too when UsePath is true; neither is checked. Opacities are cut
// to their low 8 bits, so they have to be within 0 to 255: 256 would become 0.
void PaintGradient(const TGradientParams& p) {
  TGPGraphics* g = p.Graphics;
  const GpRectF& r = p.Rect;
  const ARGB c1 = MakeAlphaColor(static_cast<std::uint8_t>(p.Opacity), p.Color);
  const ARGB c2 = MakeAlphaColor(static_cast<std::uint8_t>(p.OpacityTo), p.ColorTo);
  // The one place that picks path or rectangle for the brush fills. With a path, Rect still
  // matters, because it sets the extent over which a linear gradient runs.
  auto fill = [&](TGPBrush* brush) {
    if (p.UsePath) {
      g->FillPath(brush, p.Path);
    } else {
      g->FillRectangle(brush, r);
    }
  };
  switch (p.GradientType) {
    case gtSolid: {
      TGPSolidBrush brush(c1);
      fill(&brush);
      break;
    }
    case gtVertical:
    case gtHorizontal:
    case gtForwardDiagonal:
    case gtBackwardDiagonal: {
      const LinearGradientMode mode = p.GradientType == gtVertical         ? LinearGradientModeVertical
                                      : p.GradientType == gtHorizontal     ? LinearGradientModeHorizontal
                                      : p.GradientType == gtForwardDiagonal ? LinearGradientModeForwardDiagonal
                                                                            : LinearGradientModeBackwardDiagonal;
      // The brush gets a slightly larger rectangle than the area. A linear gradient repeats
      // outside its rectangle, and with an exact fit rounding at the edge could show a line of the
      // opposite end's colour.
      TGPLinearGradientBrush brush(Enlarged(r, 1), c1, c2, mode);
      brush.SetGammaCorrection(TRUE);
      fill(&brush);
      // The line spans the full width and ignores the path, so it suits only shapes with square
      // top corners. FillHalf asks for it just for the mirror part, whose path is never rounded at
      // the top.
      if (p.TopLine) {
        TGPSolidBrush line(c1);
        g->FillRectangle(&line, MakeRect(r.X, r.Y, r.Width, 1));
      }
      break;
    }
    case gtAngle: {
      // The last argument makes the angle scalable: GDI+ adapts it to the proportions of the
      // rectangle, so 45 degrees on a wide, low area does not come out as a true 45 degrees.
      TGPLinearGradientBrush brush(Enlarged(r, 1), c1, c2, GpReal(p.Angle), TRUE);
      brush.SetGammaCorrection(TRUE);
      fill(&brush);
      break;
    }
    case gtHatch: {
      // The start colour draws the hatch lines and the end colour the ground between them.
      TGPHatchBrush brush(static_cast<HatchStyle>(p.HatchStyle), c1, c2);
      fill(&brush);
      break;
    }
    case gtTexture:
      // Without a picture nothing is painted. FillHalf relies on this for a background picture
      // that is not tiled, which DrawBackGroundPicture places later. Colours and opacities play no
      // part in this case.
      if (p.Picture != nullptr) {
        if (p.UsePath) {
          p.Picture->FillPathWithPicture(g, p.Path);
        } else {
          p.Picture->FillRectWithPicture(g, r);
        }
      }
      break;
    default:  // gtRadial, gtPath, gtNone paint nothing here
      break;
  }
  // Comes after the switch so that the outline lies on top of the fill; it is also drawn for the
  // types that paint nothing above. It shares the start colour's opacity.
  if (p.BorderColor != fw::clNone) {
    TGPPen pen(MakeAlphaColor(static_cast<std::uint8_t>(p.Opacity), p.BorderColor), GpReal(p.BorderWidth));
    pen.SetDashStyle(static_cast<DashStyle>(p.DashStyle));
    if (p.UsePath) {
      g->DrawPath(&pen, p.Path);
    } else {
      g->DrawRectangle(&pen, r);
    }
  }
}

// The colours swap roles with Top: from the top, C1 is the ground and C2 the bright centre; from
// the bottom, C2 is the ground and C1 the centre.
void FillRadial(TGPGraphics* Graphics, const GpRectF& R, fw::TColor C1, fw::TColor C2, std::uint8_t OpacityA,
                std::uint8_t OpacityB, bool Top, int Radius, TFillRoundingType RoundingType) {
  const ARGB a = MakeAlphaColor(OpacityA, C1);
  const ARGB b = MakeAlphaColor(OpacityB, C2);
  auto outline = CreateRoundRectPath(R, Radius, RoundingType);
  {
    // The ground is needed because the path gradient brush paints nothing outside its ellipse,
    // which would leave the corners of R empty.
    TGPSolidBrush base(Top ? a : b);
    Graphics->FillPath(&base, outline.get());
  }
  ClipTo(Graphics, outline.get());
  TGPGraphicsPath ellipse;
  GpPointF centre;
  // The ellipse is half as tall again as R and sticks out on the glowing side. For R at 0,0 of 100
  // x 40, Top gives an ellipse from y -20 to 40 with its centre colour at 50,0; otherwise it runs
  // from 0 to 60 with the centre at 50,40. The clip cuts off what lies outside the outline.
  if (Top) {
    ellipse.AddEllipse(R.X, R.Y - R.Height / 2, R.Width, 1.5f * R.Height);
    centre = MakePointF(R.X + R.Width / 2, R.Y);
  } else {
    ellipse.AddEllipse(R.X, R.Y, R.Width, 1.5f * R.Height);
    centre = MakePointF(R.X + R.Width / 2, R.Y + R.Height);
  }
  TGPPathGradientBrush glow(&ellipse);
  glow.SetCenterPointF(centre);
  glow.SetCenterColor(Top ? b : a);
  ARGB surround = Top ? a : b;
  int count = 1;
  glow.SetSurroundColors(&surround, count);
  Graphics->FillRectangle(&glow, R);
  Graphics->ResetClip();
}

void FitPictureAspect(float PW, float PH, float RW, float RH, TPictureMode Mode, float& W, float& H) {
  // Also keeps the divisions below from meeting a zero height or width.
  if (PW <= 0 || PH <= 0 || RW <= 0 || RH <= 0) {
    W = 0;
    H = 0;
    return;
  }
  if (PW < RW && PH < RH && Mode == pmNormal) {
    W = PW;
    H = PH;
    return;
  }
  // Compares proportions to find the side that limits the size. A 200 x 100 picture in 100 x 80
  // (1.25 against 2) takes the full width and becomes 100 x 50; a 50 x 100 picture takes the full
  // height and becomes 40 x 80.
  if (RW / RH > PW / PH) {
    H = RH;
    W = PW * RH / PH;
  } else {
    W = RW;
    H = PH * RW / PW;
  }
}

void DrawFillPicture(TGPGraphics* Graphics, bool AspectRatio, TPictureMode AspectMode, TVxGDIPPicture* Picture,
                     TFillPicturePosition Position, int W, int H, const fw::TRect& Rect, int Left, int Top) {
  if (Picture == nullptr || Picture->Empty()) return;
  const int L = Rect.Left, T = Rect.Top, Rt = Rect.Right, B = Rect.Bottom;
  // A picture larger than the rectangle gets a negative margin and hangs over on both sides: width
  // 140 in 0 to 100 starts at -20. Nothing here clips it.
  const int centreX = L + (Rt - L - W) / 2;
  const int centreY = T + (B - T - H) / 2;
  int x = L, y = T;
  switch (Position) {
    case ppTopLeft: break;
    case ppTopCenter: x = centreX; break;
    case ppTopRight: x = Rt - W; break;
    case ppBottomLeft: y = B - H; break;
    case ppBottomCenter: x = centreX; y = B - H; break;
    case ppBottomRight: x = Rt - W; y = B - H; break;
    case ppCenterLeft: y = centreY; break;
    case ppCenterCenter: x = centreX; y = centreY; break;
    case ppCenterRight: x = Rt - W; y = centreY; break;
    case ppCustom: x = Left; y = Top; break;
    // Without AspectRatio the picture takes the whole rectangle and W and H do not count. With it,
    // a 200 x 100 picture in a 100 x 80 rectangle at 0,0 is drawn 100 x 50 at y 15, the spare
    // height being split evenly.
    case ppStretched: {
      float fw_ = GpReal(Rt - L), fh = GpReal(B - T);
      if (AspectRatio) FitPictureAspect(GpReal(W), GpReal(H), GpReal(Rt - L), GpReal(B - T), AspectMode, fw_, fh);
      const int sx = L + RoundToInt((Rt - L - fw_) / 2);
      const int sy = T + RoundToInt((B - T - fh) / 2);
      Picture->GDIPDraw(Graphics, fw::Bounds(sx, sy, RoundToInt(fw_), RoundToInt(fh)));
      return;
    }
    // Tiling goes back through PaintGradient as a texture fill of the plain rectangle, so W, H and
    // any rounding have no effect here.
    case ppTiled: {
      TGradientParams params;
      params.Graphics = Graphics;
      params.Rect = MakeRect(GpReal(L), GpReal(T), GpReal(Rt - L), GpReal(B - T));
      params.GradientType = gtTexture;
      params.Picture = Picture;
      PaintGradient(params);
      return;
    }
  }
  Picture->GDIPDraw(Graphics, fw::Bounds(x, y, W, H));
}

// The fill owns both pictures for its whole life. Their OnChange leads to Changed, so editing a
// picture in place is reported like setting a property.
TGDIPFill::TGDIPFill() : backGroundPicture_(fw::Create<TVxGDIPPicture>()), picture_(fw::Create<TVxGDIPPicture>()) {
  backGroundPicture_->OnChange = [this](fw::TObject*) { Changed(); };
  picture_->OnChange = [this](fw::TObject*) { Changed(); };
}

TGDIPFill::~TGDIPFill() {
  fw::FreeAndNil(picture_);
  fw::FreeAndNil(backGroundPicture_);
}

// The gradient types stay as they are; with equal ends a linear gradient comes out flat. Each
// setter that changes something notifies on its own, so up to five notifications can follow unless
// the caller brackets the call with BeginUpdate and EndUpdate.
void SetOneColour(TGDIPFill* Fill, fw::TColor Colour, fw::TColor Border) {
  Fill->SetColor(Colour);
  Fill->SetColorTo(Colour);
  Fill->SetColorMirror(Colour);
  Fill->SetColorMirrorTo(Colour);
  Fill->SetBorderColor(Border);
}

// Takes over the content and keeps the own object, so pointers handed out by BackGroundPicture
// stay valid and the caller still owns what it passed. There is no Changed here: the notification
// depends on the picture's OnChange.
void TGDIPFill::SetBackGroundPicture(TVxGDIPPicture* value) {
  if (value != backGroundPicture_) backGroundPicture_->Assign(value);
}

void TGDIPFill::SetPicture(TVxGDIPPicture* value) {
  if (value != picture_) picture_->Assign(value);
}

void TGDIPFill::Changed() {
  if (updateCount_ == 0 && OnChange) OnChange(this);
}

// Fields are written directly, past the setters, so that they do not notify one by one. A newly
// added stored property has to be copied here as well. The update count is not copied, since it
// belongs to the target's own callers.
void TGDIPFill::Assign(fw::TPersistent* Source) {
  auto* s = dynamic_cast<TGDIPFill*>(Source);
  if (s == nullptr || s == this) return;
  color_ = s->color_;
  colorTo_ = s->colorTo_;
  colorMirror_ = s->colorMirror_;
  colorMirrorTo_ = s->colorMirrorTo_;
  gradientType_ = s->gradientType_;
  gradientMirrorType_ = s->gradientMirrorType_;
  hatchStyle_ = s->hatchStyle_;
  hatchStyleMirror_ = s->hatchStyleMirror_;
  backGroundPictureAspectRatio_ = s->backGroundPictureAspectRatio_;
  backGroundPictureMode_ = s->backGroundPictureMode_;
  backGroundPicture_->Assign(s->backGroundPicture_);
  backGroundPicturePosition_ = s->backGroundPicturePosition_;
  backGroundPictureLeft_ = s->backGroundPictureLeft_;
  backGroundPictureTop_ = s->backGroundPictureTop_;
  backGroundPictureAspectMode_ = s->backGroundPictureAspectMode_;
  picture_->Assign(s->picture_);
  picturePosition_ = s->picturePosition_;
  pictureLeft_ = s->pictureLeft_;
  pictureTop_ = s->pictureTop_;
  pictureSize_ = s->pictureSize_;
  pictureWidth_ = s->pictureWidth_;
  pictureHeight_ = s->pictureHeight_;
  pictureAspectRatio_ = s->pictureAspectRatio_;
  pictureAspectMode_ = s->pictureAspectMode_;
  opacity_ = s->opacity_;
  opacityTo_ = s->opacityTo_;
  opacityMirror_ = s->opacityMirror_;
  opacityMirrorTo_ = s->opacityMirrorTo_;
  borderColor_ = s->borderColor_;
  borderOpacity_ = s->borderOpacity_;
  borderWidth_ = s->borderWidth_;
  rounding_ = s->rounding_;
  roundingType_ = s->roundingType_;
  shadowColor_ = s->shadowColor_;
  shadowOffset_ = s->shadowOffset_;
  shadowType_ = s->shadowType_;
  angle_ = s->angle_;
  glow_ = s->glow_;
  glowGradientColor_ = s->glowGradientColor_;
  glowRadialColor_ = s->glowRadialColor_;
  Changed();
}

// Expects opacities already settled by Fill; 255 means full opacity here. Both parts share the
// angle, the rounding and the background picture, while colours, gradient type and hatch style
// come from the chosen part.
void TGDIPFill::FillHalf(TGPGraphics* Graphics, const GpRectF& R, bool Mirror, std::uint8_t Opacity,
                         std::uint8_t OpacityTo, std::uint8_t OpacityMirror, std::uint8_t OpacityMirrorTo) {
  TGradientParams p;
  p.Graphics = Graphics;
  p.Rect = R;
  if (Mirror) {
    p.GradientType = gradientMirrorType_;
    p.Color = colorMirror_;
    p.ColorTo = colorMirrorTo_;
    p.Opacity = OpacityMirror;
    p.OpacityTo = OpacityMirrorTo;
    p.HatchStyle = hatchStyleMirror_;
  } else {
    p.GradientType = gradientType_;
    p.Color = color_;
    p.ColorTo = colorTo_;
    p.Opacity = Opacity;
    p.OpacityTo = OpacityTo;
    p.HatchStyle = hatchStyle_;
  }
  // A missing start colour switches the part off, and a missing end colour makes it solid. Both
  // override the chosen type, hatch and texture included.
  if (p.Color == fw::clNone) {
    p.GradientType = gtNone;
  } else if (p.ColorTo == fw::clNone) {
    p.GradientType = gtSolid;
  }
  p.Picture = backGroundPicturePosition_ == ppTiled ? backGroundPicture_ : nullptr;
  p.Angle = angle_;
  p.TopLine = Mirror;
  // Square corners need neither a path nor smoothing, so the plain rectangle is filled.
  if (rounding_ == 0) {
    PaintGradient(p);
    return;
  }
  // One part takes the fill's own corners; of two, the main part rounds only the top corners and the
  // mirror part only the bottom ones.
  TFillRoundingType type = roundingType_;
  if (colorMirror_ != fw::clNone) {
    if (!Mirror) {
      if (type == rtBottom) type = rtNone;
      if (type == rtBoth) type = rtTop;
    } else {
      if (type == rtTop) type = rtNone;
      if (type == rtBoth) type = rtBottom;
    }
  }
  auto path = CreateRoundRectPath(R, rounding_, type);
  p.Path = path.get();
  p.UsePath = true;
  // The scope object needs its name: it has to live until the function returns, or the caller's
  // smoothing mode would be back before the paint.
  const fw::PairedScope smooth = SmoothingFor(Graphics, SmoothingModeAntiAlias);
  PaintGradient(p);
}

// Works inside the area left by the shadow, one unit in from its edge. The clip is essential for
// the radial part, whose ellipse reaches well beyond the area.
void TGDIPFill::DrawGlow(TGPGraphics* Graphics, const GpRectF& R) {
  if (glow_ == gmNone) return;
  ClipTo(Graphics, R);
  const GpRectF G = MakeRect(R.X + 1, R.Y + 1, R.Width - 2, R.Height - 2);
  if (glow_ == gmGradient || glow_ == gmRadialGradient) {
    auto outline = CreateRoundRectPath(G, rounding_, roundingType_);
    TGPPen pen(MakeAlphaColor(200, glowGradientColor_), 1);
    Graphics->DrawPath(&pen, outline.get());

    // A fading band with a triangle at each end, which tapers it towards the corners. For R at 0,0
    // of 100 x 30, G is 98 x 28 at 1,1, the band runs from x 6 to 94 and y 1 to 5, and the left
    // triangle is 1,1 to 6,1 to 6,5.
    const GpRectF top = MakeRect(G.X + 5, G.Y, G.Width - 10, 4);
    TGPLinearGradientBrush topBrush(Enlarged(top, 1), MakeAlphaColor(175, glowGradientColor_),
                                    MakeAlphaColor(0, glowGradientColor_), LinearGradientModeVertical);
    FillPolygon(Graphics, &topBrush, {{G.X, G.Y}, {G.X + 5, G.Y}, {G.X + 5, G.Y + 4}});
    FillPolygon(Graphics, &topBrush,
                {{G.X + G.Width, G.Y}, {G.X + G.Width - 5, G.Y}, {G.X + G.Width - 5, G.Y + 4}});
    Graphics->FillRectangle(&topBrush, top);

    const float bottom = G.Y + G.Height;
    // The counterpart at the bottom, taller and growing stronger downwards: in the same example it
    // covers y 22 to 29.
    const GpRectF band = MakeRect(G.X + 5, G.Y + G.Height - 7, G.Width - 10, 7);
    TGPLinearGradientBrush bottomBrush(Enlarged(band, 1), MakeAlphaColor(0, glowGradientColor_),
                                       MakeAlphaColor(220, glowGradientColor_), LinearGradientModeVertical);
    FillPolygon(Graphics, &bottomBrush, {{G.X, bottom}, {G.X + 5, bottom}, {G.X + 5, bottom - 7}});
    FillPolygon(Graphics, &bottomBrush,
                {{G.X + G.Width, bottom}, {G.X + G.Width - 5, bottom}, {G.X + G.Width - 5, bottom - 7}});
    Graphics->FillRectangle(&bottomBrush, band);
  }
  if (glow_ == gmRadial || glow_ == gmRadialGradient) {
    // The ellipse is three times as tall as G and starts half a height above it, which puts its
    // centre on the middle of G's bottom edge. With G at 1,1 of 98 x 28 it spans y -13 to 71,
    // centre 50,29, so the glow is brightest at the bottom and fades upwards.
    const GpRectF E = MakeRect(G.X + 10, G.Y - G.Height / 2, G.Width - 20, 3 * G.Height);
    TGPGraphicsPath ellipse;
    ellipse.AddEllipseRect(E);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPointF(MakePointF(E.X + E.Width / 2, E.Y + E.Height / 2));
    brush.SetCenterColor(MakeAlphaColor(150, glowRadialColor_));
    ARGB surround = MakeAlphaColor(0, color_);
    int count = 1;
    brush.SetSurroundColors(&surround, count);
    Graphics->FillPath(&brush, &ellipse);
  }
  Graphics->ResetClip();
}

void TGDIPFill::DrawBackGroundPicture(TGPGraphics* Graphics, const GpRectF& R, bool Clipped) {
  // Has to stay ahead of the Width and Height reads below.
  backGroundPicture_->GetImageSizes();
  if (Clipped) {
    auto outline = CreateRoundRectPath(R, rounding_, roundingType_);
    ClipTo(Graphics, outline.get());
  }
  DrawFillPicture(Graphics, backGroundPictureAspectRatio_, backGroundPictureAspectMode_, backGroundPicture_,
                  backGroundPicturePosition_, backGroundPicture_->Width(), backGroundPicture_->Height(),
                  RoundRect(R), backGroundPictureLeft_, backGroundPictureTop_);
  if (Clipped) Graphics->ResetClip();
}

// The order of the steps decides what covers what. R shrinks at the shadow step, and everything
// after it uses the smaller R. Without Graphics the area comes back unchanged and FocusRect keeps
// its old value.
GpRectF TGDIPFill::Fill(TGPGraphics* Graphics, const GpRectF& Area, std::uint8_t BorderOpacity, std::uint8_t Opacity,
                        std::uint8_t OpacityTo, std::uint8_t OpacityMirror, std::uint8_t OpacityMirrorTo) {
  BorderOpacity = OrOwn(BorderOpacity, borderOpacity_);
  Opacity = OrOwn(Opacity, opacity_);
  OpacityTo = OrOwn(OpacityTo, opacityTo_);
  OpacityMirror = OrOwn(OpacityMirror, opacityMirror_);
  OpacityMirrorTo = OrOwn(OpacityMirrorTo, opacityMirrorTo_);
  GpRectF R = Area;
  if (Graphics == nullptr) return R;
  const bool hasBorder = borderWidth_ > 0 && borderColor_ != fw::clNone;

  // Only shadow, body and border are replaced by the line; the glow, focus and picture steps
  // further down still run.
  if (R.Height == 1 || R.Width == 1) {
    // A line, not an area: the border colour along it.
    if (hasBorder) {
      TGPPen pen(MakeAlphaColor(BorderOpacity, borderColor_), GpReal(borderWidth_));
      Graphics->DrawLine(&pen, R.X, R.Y, R.X + R.Width, R.Y + R.Height);
    }
  } else {
    const int o = shadowOffset_;
    if (o > 0 && shadowColor_ != fw::clNone) {
      if (shadowType_ == stBottom) {
        // The strip is twice the offset tall and the body then covers its upper half. With height
        // 50 and offset 4 the strip runs from 42 to 50 and the body ends at 46.
        FillRadial(Graphics, MakeRect(R.X, R.Y + R.Height - 2 * o, R.Width, GpReal(2 * o)), shadowColor_, shadowColor_,
                   0, 255, true, rounding_, rtBottom);
        R.Height -= GpReal(o);
      } else {
        // The shadow fills all of R and shows only where the smaller body leaves it free. For 100
        // x 50 and offset 4, a surrounding shadow leaves 92 x 42 at 4,4, the other kind 96 x 46 at
        // the old corner.
        const bool surround = shadowType_ == stSurround;
        auto outline = CreateRoundRectPath(R, surround ? o : rounding_, surround ? rtBoth : roundingType_);
        FillSoftShadow(Graphics, outline.get(), shadowColor_);
        if (surround) {
          R = MakeRect(R.X + GpReal(o), R.Y + GpReal(o), R.Width - GpReal(2 * o), R.Height - GpReal(2 * o));
        } else {
          R.Width -= GpReal(o);
          R.Height -= GpReal(o);
        }
      }
    }

    // Hatch and texture cover the whole area even when a mirror colour is set.
    const bool onePart = gradientType_ == gtHatch || gradientType_ == gtTexture || colorMirror_ == fw::clNone;
    const fw::TColor colorTo = colorTo_ == fw::clNone ? color_ : colorTo_;
    if (onePart) {
      if (gradientType_ == gtRadial) {
        if (color_ != fw::clNone) {
          FillRadial(Graphics, R, color_, colorTo, Opacity, OpacityTo, true, rounding_, roundingType_);
        }
      } else {
        FillHalf(Graphics, R, false, Opacity, OpacityTo, OpacityMirror, OpacityMirrorTo);
      }
    } else {
      // The parts overlap by two units so that no gap shows at the seam. With height 40 the main
      // part covers 0 to 21 and the mirror part 19 to 40; the mirror is painted second and wins in
      // the overlap.
      const float h = R.Height / 2;
      const GpRectF main = MakeRect(R.X, R.Y, R.Width, R.Height - h + 1);
      const GpRectF mirror = MakeRect(R.X, R.Y + h - 1, R.Width, R.Height - h + 1);
      if (gradientType_ == gtRadial) {
        if (color_ != fw::clNone)
          FillRadial(Graphics, main, color_, colorTo, Opacity, OpacityTo, true, rounding_, rtTop);
      } else {
        FillHalf(Graphics, main, false, Opacity, OpacityTo, OpacityMirror, OpacityMirrorTo);
      }
      // The mirror colour needs no check here, because clNone would have led to the single part
      // above. The glow rises from the bottom edge, opposite to the main part's.
      if (gradientMirrorType_ == gtRadial) {
        const fw::TColor mirrorTo = colorMirrorTo_ == fw::clNone ? colorMirror_ : colorMirrorTo_;
        FillRadial(Graphics, mirror, colorMirror_, mirrorTo, OpacityMirror, OpacityMirrorTo, false, rounding_,
                   rtBottom);
      } else {
        FillHalf(Graphics, mirror, true, Opacity, OpacityTo, OpacityMirror, OpacityMirrorTo);
      }
    }

    // Drawn before the border and cut to the rounded outline, so the border stays visible on top
    // of it.
    if (backGroundPictureMode_ == pmInsideFill && !backGroundPicture_->Empty() && gradientType_ == gtTexture) {
      DrawBackGroundPicture(Graphics, R, true);
    }

    if (hasBorder) {
      auto outline = CreateRoundRectPath(R, rounding_, roundingType_);
      TGPPen pen(MakeAlphaColor(BorderOpacity, borderColor_), GpReal(borderWidth_));
      Graphics->DrawPath(&pen, outline.get());
    }
  }

  DrawGlow(Graphics, R);

  const float bw = GpReal(borderWidth_);
  // Written even when Focus is off, and inset by the border width even if the border has no
  // colour. An R of 96 x 46 at 0,0 with width 1 gives 94 x 44 at 1,1.
  FocusRect = MakeRect(R.X + bw, R.Y + bw, R.Width - 2 * bw, R.Height - 2 * bw);
  if (Focus) {
    // The outline follows the inner edge of the border; a border wider than the rounding leaves square corners.
    auto outline = CreateRoundRectPath(FocusRect, std::max(rounding_ - borderWidth_, 0), roundingType_);
    TGPPen pen(MakeAlphaColor(Opacity, FocusColor), 1);
    pen.SetDashStyle(DashStyleDot);
    // Smoothing is turned off for the dotted line, since anti-aliasing would blur its single dots.
    const fw::PairedScope plain = SmoothingFor(Graphics, SmoothingModeDefault);
    Graphics->DrawPath(&pen, outline.get());
  }

  // The other mode comes after border, glow and focus outline and is not clipped, so the picture
  // may cover them all.
  if (backGroundPictureMode_ == pmOutsideFill && !backGroundPicture_->Empty() && gradientType_ == gtTexture) {
    DrawBackGroundPicture(Graphics, R, false);
  }

  // The foreground picture is the last layer and does not depend on the gradient type. It is
  // placed within R less the shadow, so aligning it to the bottom right keeps it off the shadow.
  if (!picture_->Empty()) {
    picture_->GetImageSizes();
    const bool custom = pictureSize_ == psCustom;
    DrawFillPicture(Graphics, pictureAspectRatio_, pictureAspectMode_, picture_, picturePosition_,
                    custom ? pictureWidth_ : picture_->Width(), custom ? pictureHeight_ : picture_->Height(),
                    RoundRect(R), pictureLeft_, pictureTop_);
  }
  return R;
}

}  // namespace ui
