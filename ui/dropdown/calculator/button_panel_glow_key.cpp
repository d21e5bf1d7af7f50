/*
 * Draws one glossy key in layers, each laid over the last: the two halves, the white line, the
 * inner frame, the border and, if asked for, the glow. PaintGlowKey works out the edges from the
 * key's rectangle and hands the glow to PaintGlow, which surrounds the key with FillGradient
 * patches on the same GDI+ graphics. No state outlives a call, so the drawing order alone decides
 * what lies on top.
 */
#include "ui/dropdown/calculator/button_panel_glow_key.h"

#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/gdip_objects.h"
#include "ui/foundation/gdip_values.h"

namespace ui::dropdown {
namespace {

// The colour's bytes as stored, with the given opacity.
ARGB Translucent(fw::TColor Color, std::uint8_t Alpha) {
  // The low byte is red, so 0x00D5C244 gives red 0x44, green 0xC2 and blue 0xD5, in the order
  // MakeColor takes them after alpha.
  return MakeColor(Alpha, static_cast<std::uint8_t>(Color), static_cast<std::uint8_t>(Color >> 8),
                   static_cast<std::uint8_t>(Color >> 16));
}

// Fills (Left, Top, Right, Bottom) with a gradient from From to To; an empty rectangle draws nothing.
void FillGradient(TGPGraphics& Graphics, int Left, int Top, int Right, int Bottom, ARGB From, ARGB To,
                  LinearGradientMode Mode) {
  // GDI+ cannot build a linear gradient brush over a rectangle without width or height, so such a
  // patch is dropped first.
  if (Right <= Left || Bottom <= Top) return;
  const GpRectF r = MakeRect(static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right - Left),
                             static_cast<float>(Bottom - Top));
  TGPLinearGradientBrush brush(r, From, To, Mode);
  Graphics.FillRectangle(&brush, r);
}

void PaintGlow(TGPGraphics& Graphics, const fw::TRect& R, fw::TColor GlowColor) {
  const int L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  TGPPen edge(Translucent(GlowColor, 100));
  Graphics.DrawRectangleXYWH(&edge, static_cast<float>(L), static_cast<float>(T), static_cast<float>(Rt - L),
                             static_cast<float>(B - T - 1));
  const ARGB inner = Translucent(GlowColor, 130);
  const ARGB outer = Translucent(GlowColor, 0);
  // Each side patch is strongest at the key and fades to clear. A key at (10, 10, 50, 40) gets
  // patches over x 2 to 10 and 49 to 58, and y 2 to 10 and 39 to 47. The panel's InvalidateKey
  // covers 8 pixels around a key, so a wider glow would leave traces behind.
  FillGradient(Graphics, L - 8, T, L, B, outer, inner, LinearGradientModeHorizontal);
  FillGradient(Graphics, Rt - 1, T, Rt + 8, B, inner, outer, LinearGradientModeHorizontal);
  FillGradient(Graphics, L, T - 8, Rt, T, outer, inner, LinearGradientModeVertical);
  FillGradient(Graphics, L, B - 1, Rt, B + 7, inner, outer, LinearGradientModeVertical);
  // A backward diagonal runs from the top-right corner to the bottom-left, a forward one from the
  // top-left to the bottom-right; the first colour is at the start.
  FillGradient(Graphics, L - 6, B - 1, L, B + 5, inner, outer, LinearGradientModeBackwardDiagonal);
  FillGradient(Graphics, Rt, B, Rt + 5, B + 5, inner, outer, LinearGradientModeForwardDiagonal);
  // The top corner gradients start at the point farthest from the key, so the clear colour comes
  // first, the reverse of the bottom corners.
  FillGradient(Graphics, L - 6, T - 6, L, T, outer, inner, LinearGradientModeForwardDiagonal);
  FillGradient(Graphics, Rt, T - 6, Rt + 5, T, outer, inner, LinearGradientModeBackwardDiagonal);
}

}  // namespace

void PaintGlowKey(fw::TCanvas* Canvas, const fw::TRect& R, fw::TColor BorderColor, fw::TColor ShineColor,
                  fw::TColor GlowColor, fw::TColor ColorTo, fw::TColor Color, fw::TColor FrameColor) {
  if (Canvas == nullptr) return;
  TGPGraphics graphics(Canvas->Handle());
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  const int L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  const int W = Rt - L;
  // The division rounds down, so an odd height gives the lower half the extra row: T = 10 and B =
  // 41 make M = 25, with 15 rows above and 16 below. The lower fill covers 15 of those and leaves
  // the last to the border.
  const int M = T + (B - T) / 2;
  const float fl = static_cast<float>(L);

  // The lower half's gradient is laid over one pixel more than it fills, so its end colour reaches the edge.
  if (W - 1 > 0 && B - M - 1 > 0) {
    TGPLinearGradientBrush lower(
        MakeRect(fl, static_cast<float>(M), static_cast<float>(W - 1), static_cast<float>(B - M)), ColorToARGB(Color),
        ColorToARGB(ColorTo), LinearGradientModeVertical);
    graphics.FillRectangleXYWH(&lower, fl, static_cast<float>(M), static_cast<float>(W - 1),
                               static_cast<float>(B - M - 1));
  }
  if (W - 1 > 0 && M - T > 0) {
    const GpRectF upper = MakeRect(fl, static_cast<float>(T), static_cast<float>(W - 1), static_cast<float>(M - T));
    // The solid face goes down before the translucent shine and uses the colour the lower gradient
    // starts with, so both halves share one base colour.
    TGPSolidBrush face(ColorToARGB(Color));
    graphics.FillRectangle(&face, upper);
    TGPLinearGradientBrush shine(upper, Translucent(ShineColor, 160), Translucent(ShineColor, 90),
                                 LinearGradientModeVertical);
    graphics.FillRectangle(&shine, upper);
  }
  TGPPen white(MakeColor(255, 255, 255, 255));
  graphics.DrawLine(&white, fl, static_cast<float>(T + 1), static_cast<float>(Rt), static_cast<float>(T + 1));
  TGPPen frame(ColorToARGB(FrameColor));
  graphics.DrawLine(&frame, fl + 1, static_cast<float>(T + 2), fl + 1, static_cast<float>(B - 2));
  graphics.DrawLine(&frame, fl + 1, static_cast<float>(B - 2), static_cast<float>(Rt - 1), static_cast<float>(B - 2));
  graphics.DrawLine(&frame, static_cast<float>(Rt - 1), static_cast<float>(B - 2), static_cast<float>(Rt - 1),
                    static_cast<float>(T + 1));
  TGPPen border(ColorToARGB(BorderColor));
  graphics.DrawRectangleXYWH(&border, fl, static_cast<float>(T), static_cast<float>(W), static_cast<float>(B - T - 1));
  if (GlowColor != fw::clNone) PaintGlow(graphics, R, GlowColor);
}

}  // namespace ui::dropdown
