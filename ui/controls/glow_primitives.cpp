/*
 * Draws the pieces a button face is put together from: half fills with a gradient, outlines for a
 * single button and for the left, middle and right pieces of a joined row, a dotted focus outline,
 * the drop-down arrow and a picture. Nothing is kept between calls; each function makes the pens,
 * brushes and paths it needs and draws on the surface it is given. The closed outlines share one
 * path builder, while the left and right pieces trace open paths and leave the joined side to a
 * separate line. The arrow alone goes through the canvas; the rest is GDI+.
 */
#include "ui/controls/glow_primitives.h"

#include <memory>

#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_objects.h"
#include "ui/foundation/gdip_values.h"

namespace ui {

namespace {


}  // namespace

// Paints two layers over the same area: a solid colour, then the gradient. The solid one matters
// for ggRadial, whose brush paints nothing outside its ellipse.
void FillGlowHalf(TGPGraphics* Graphics, const fw::TRect& Rect, fw::TColor Color1, fw::TColor Color2,
                  TGDIPGradient Kind, bool UpperHalf) {
  // A missing colour takes the other's value, which turns the gradient into a flat fill.
  if (Color2 == fw::clNone) Color2 = Color1;
  else if (Color1 == fw::clNone) Color1 = Color2;
  const int w = Rect.Right - Rect.Left;
  const int h = Rect.Bottom - Rect.Top;
  const GpRectF area = MakeRect(GpReal(Rect.Left), GpReal(Rect.Top), GpReal(w), GpReal(h));
  TGPSolidBrush solid(ColorToARGB(UpperHalf ? Color1 : Color2));
  Graphics->FillRectangle(&solid, area);

  TGPGraphicsPath path;
  // The upper half's ellipse is moved up so that only its lower part falls inside the area: with
  // Top 0 and a height of 20 it runs from -8 to 12, and rows below 12 show the solid colour. The
  // lower half's ellipse fills its rectangle.
  if (UpperHalf) path.AddEllipse(GpReal(Rect.Left), GpReal(Rect.Top - h / 2 + 2), GpReal(w), GpReal(h));
  else path.AddEllipse(GpReal(Rect.Left), GpReal(Rect.Top), GpReal(w), GpReal(h));

  std::unique_ptr<TGPBrush> brush;
  if (Kind == ggRadial) {
    auto radial = std::make_unique<TGPPathGradientBrush>(&path);
    // The glow's centre lies on the edge where the two halves meet the outside: the top of the
    // upper half, the bottom of the lower one.
    const int centreY = UpperHalf ? Rect.Top : Rect.Bottom;
    radial->SetCenterPointF(MakePointF(GpReal(Rect.Left + w / 2), GpReal(centreY)));
    radial->SetCenterColor(ColorToARGB(UpperHalf ? Color2 : Color1));
    // The rim has the same colour as the solid layer, so the ellipse fades into it without a
    // visible edge. One colour serves the whole rim.
    ARGB surround = ColorToARGB(UpperHalf ? Color1 : Color2);
    int count = 1;
    radial->SetSurroundColors(&surround, count);
    brush = std::move(radial);
  } else {
    const LinearGradientMode mode = Kind == ggVertical          ? LinearGradientModeVertical
                                    : Kind == ggDiagonalForward ? LinearGradientModeForwardDiagonal
                                                                : LinearGradientModeBackwardDiagonal;
    brush = std::make_unique<TGPLinearGradientBrush>(area, ColorToARGB(Color1), ColorToARGB(Color2), mode);
  }
  Graphics->FillRectangle(brush.get(), area);
}

namespace {

// The closed rounded outline of DrawGlowBorder and DrawGlowFocusRect.
void AddRoundedOutline(TGPGraphicsPath& path, int X, int Y, int Width, int Height, int Radius) {
  // Each arc sits in a box of d by d, but the straight lines stop at d from the far corner, not at
  // Radius; GDI+ joins the gap with a straight segment. With X 0, Width 100 and Radius 8 the top
  // line runs from 8 to 84, the arc begins at 92, and the path links 84 to 92.
  const int d = 2 * Radius;
  path.AddLine(GpReal(X + Radius), GpReal(Y), GpReal(X + Width - d), GpReal(Y));
  path.AddArc(GpReal(X + Width - d), GpReal(Y), GpReal(d), GpReal(d), 270, 90);
  path.AddLine(GpReal(X + Width), GpReal(Y + Radius), GpReal(X + Width), GpReal(Y + Height - d));
  path.AddArc(GpReal(X + Width - d), GpReal(Y + Height - d), GpReal(d), GpReal(d), 0, 90);
  path.AddLine(GpReal(X + Width - d), GpReal(Y + Height), GpReal(X + Radius), GpReal(Y + Height));
  path.AddArc(GpReal(X), GpReal(Y + Height - d), GpReal(d), GpReal(d), 90, 90);
  path.AddLine(GpReal(X), GpReal(Y + Height - d), GpReal(X), GpReal(Y + Radius));
  path.AddArc(GpReal(X), GpReal(Y), GpReal(d), GpReal(d), 180, 90);
  path.CloseFigure();
}

// The join line at X of a middle or right piece.
void DrawJoinLine(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Height, bool HotOrDown) {
  // A hot or pressed piece gets a full-height line in a shade of its border colour. At rest the
  // line is a shade of white whatever Color is, and stops two pixels short at both ends: Y 0 and
  // Height 24 give 2 to 22.
  if (HotOrDown) {
    TGPPen shade(ColorToARGB(ShadeColor(Color, -5)));
    Graphics->DrawLine(&shade, GpReal(X), GpReal(Y), GpReal(X), GpReal(Y + Height));
  } else {
    TGPPen light(ColorToARGB(ShadeColor(0xFFFFFF, -10)));
    Graphics->DrawLine(&light, GpReal(X), GpReal(Y + 2), GpReal(X), GpReal(Y + Height - 2));
  }
}

}  // namespace

// The right and bottom edges lie on X + Width and Y + Height, so a border meant to stay within w
// pixels needs a Width of w - 1. With Radius 0 the corner arcs would have empty boxes, hence the
// plain rectangle.
void DrawGlowBorder(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Width, int Height, int Radius) {
  TGPPen pen(ColorToARGB(Color));
  if (Radius == 0) {
    Graphics->DrawRectangleXYWH(&pen, GpReal(X), GpReal(Y), GpReal(Width), GpReal(Height));
    return;
  }
  TGPGraphicsPath path;
  AddRoundedOutline(path, X, Y, Width, Height, Radius);
  Graphics->DrawPath(&pen, &path);
}

void DrawGlowFocusRect(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Width, int Height, int Radius) {
  TGPPen pen(ColorToARGB(Color));
  pen.SetDashStyle(DashStyleDot);
  TGPGraphicsPath path;
  AddRoundedOutline(path, X, Y, Width, Height, Radius);
  Graphics->DrawPath(&pen, &path);
}

void DrawGlowLeftPiece(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Width, int Height, int Radius) {
  const int d = 2 * Radius;
  TGPPen pen(ColorToARGB(Color));
  TGPGraphicsPath path;
  // The path goes from the bottom right round the left side to the top right and is not closed, so
  // the pen leaves the right side free for the shaded line drawn last.
  path.AddLine(GpReal(X + Width), GpReal(Y + Height), GpReal(X + Radius), GpReal(Y + Height));
  path.AddArc(GpReal(X), GpReal(Y + Height - d), GpReal(d), GpReal(d), 90, 90);
  path.AddLine(GpReal(X), GpReal(Y + Height - d), GpReal(X), GpReal(Y + Radius));
  path.AddArc(GpReal(X), GpReal(Y), GpReal(d), GpReal(d), 180, 90);
  path.AddLine(GpReal(X + Radius), GpReal(Y), GpReal(X + Width), GpReal(Y));
  Graphics->DrawPath(&pen, &path);
  TGPPen shade(ColorToARGB(ShadeColor(Color, -5)));
  Graphics->DrawLine(&shade, GpReal(X + Width), GpReal(Y), GpReal(X + Width), GpReal(Y + Height));
}

void DrawGlowMiddlePiece(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Width, int Height, int /*Radius*/,
                         bool HotOrDown) {
  TGPPen pen(ColorToARGB(Color));
  // Both lines begin one pixel left of X, reaching into the piece before so that the row's edge
  // has no gap.
  Graphics->DrawLine(&pen, GpReal(X - 1), GpReal(Y + Height), GpReal(X + Width), GpReal(Y + Height));
  Graphics->DrawLine(&pen, GpReal(X - 1), GpReal(Y), GpReal(X + Width), GpReal(Y));
  TGPPen shade(ColorToARGB(ShadeColor(Color, -5)));
  Graphics->DrawLine(&shade, GpReal(X + Width), GpReal(Y), GpReal(X + Width), GpReal(Y + Height));
  DrawJoinLine(Graphics, Color, X, Y, Height, HotOrDown);
}

void DrawGlowRightPiece(TGPGraphics* Graphics, fw::TColor Color, int X, int Y, int Width, int Height, int Radius,
                        bool HotOrDown) {
  const int d = 2 * Radius;
  TGPPen pen(ColorToARGB(Color));
  TGPGraphicsPath path;
  // The left piece's path mirrored: open on the left, where the join line goes on top of the
  // path's two ends.
  path.AddLine(GpReal(X), GpReal(Y), GpReal(X + Width - d), GpReal(Y));
  path.AddArc(GpReal(X + Width - d), GpReal(Y), GpReal(d), GpReal(d), 270, 90);
  path.AddLine(GpReal(X + Width), GpReal(Y + Radius), GpReal(X + Width), GpReal(Y + Height - d));
  path.AddArc(GpReal(X + Width - d), GpReal(Y + Height - d), GpReal(d), GpReal(d), 0, 90);
  path.AddLine(GpReal(X + Width - d), GpReal(Y + Height), GpReal(X), GpReal(Y + Height));
  Graphics->DrawPath(&pen, &path);
  DrawJoinLine(Graphics, Color, X, Y, Height, HotOrDown);
}

void DrawDropDownArrow(fw::TCanvas* Canvas, fw::TPoint Point, fw::TColor Color, fw::TColor HighlightColor,
                       bool PointsDown) {
  const int x = Point.X;
  const int y = Point.Y;
  // (along, across) for an arrow pointing down; mirrored about the diagonal for one pointing right.
  auto at = [&](int along, int across) {
    return PointsDown ? fw::TPoint{x + along, y + across} : fw::TPoint{x + across, y + along};
  };
  // The pen is not put back: the canvas keeps Color after the call.
  Canvas->Pen()->SetColor(Color);
  auto line = [&](fw::TPoint from, fw::TPoint to) {
    Canvas->MoveTo(from.X, from.Y);
    Canvas->LineTo(to.X, to.Y);
  };
  // LineTo leaves out its end point, so these lines paint five and three pixels, and the tip makes
  // one: a triangle three rows high.
  line(at(0, 0), at(5, 0));
  line(at(1, 1), at(4, 1));
  const fw::TPoint tip = at(2, 2);
  Canvas->SetPixels(tip.X, tip.Y, Color);
  // The highlight pixels follow the two slanted sides and sit one step beyond the tip. For an
  // arrow pointing right, at(2, 3) becomes x + 3, y + 2.
  for (const fw::TPoint p : {at(0, 1), at(4, 1), at(1, 2), at(3, 2), at(2, 3)})
    Canvas->SetPixels(p.X, p.Y, HighlightColor);
}

void DrawGlowPicture(TGPGraphics* Graphics, fw::TPoint Point, TGDIPPicture* Picture) {
  // A picture without data, or one that cannot be decoded, draws nothing and raises no error here.
  if (Picture->Empty() || Picture->Data().Size() == 0) return;
  TDecodedImage decoded(Picture->Data());
  if (!decoded.Decoded()) return;
  TGPImage& image = decoded.Image();
  const auto width = static_cast<float>(image.GetWidth());
  const auto height = static_cast<float>(image.GetHeight());
  if (image.GetFormat() != ifBMP) {
    Graphics->DrawImage(&image, Point.X, Point.Y);
    return;
  }
  // A bitmap's bottom left pixel names its transparent colour: (0, 15) in one of 16 by 16. Low and
  // high key are equal, so only exact matches vanish, but they do so anywhere in the image.
  ARGB key = 0;
  decoded.MakeBitmap()->GetPixel(0, static_cast<int>(height) - 1, key);
  TGPImageAttributes attributes;
  attributes.SetColorKey(key, key);
  Graphics->DrawImageRectRect(&image, MakeRect(GpReal(Point.X), GpReal(Point.Y), width, height), 0, 0, width, height,
                              UnitPixel, &attributes);
}

}  // namespace ui
