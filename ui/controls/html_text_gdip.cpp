/*
 * Runs the HTML-subset engine on a GDI+ surface: DrawHTMLTextGDIP builds one THTMLGDIPSurface for
 * the call, gives it to THTMLEngine and returns the result of Run. Measuring and drawing go
 * through the same wrapper call, graphics_->DrawText, with DT_CALCRECT set when only the size is
 * wanted. The base's font_ and brush_ point at members of the surface, so colour changes made
 * while painting stay inside it. Tags steer the text background through that brush, which PaintRun
 * reads back for each run it paints.
 */
#include "ui/controls/html_text_gdip.h"
#include "framework/rtl/ansicase.h"
#include "framework/rtl/arith.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/controls/html_gdip_surface.h"
#include "ui/controls/html_text_rules.h"
#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/gdip_objects.h"
#include "ui/foundation/gdip_picture_container.h"
#include "ui/foundation/html_engine_core.h"
#include "ui/foundation/html_markup.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/vx_gdip_picture.h"

namespace ui {

namespace {

// Takes the rules shared with the Office build and changes them for GDI+. halfScriptExtents goes
// with PaintRun, which moves the top of a script run by half its extent.
THTMLRules GDIPRules(int LineSpacing) {
  THTMLRules rules = StyledControlRules(LineSpacing);
  rules.readingOrder = false;
  rules.focusFrames = false;
  rules.halfScriptExtents = true;
  rules.hitWithinTextHeight = true;
  rules.sizePadding = 2;
  return rules;
}

// Without DT_NOPREFIX an ampersand marks the next character and "&&" is one ampersand.
std::string WithoutPrefixes(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The marking ampersand is stepped over and the character after it copied unseen, so "&File"
    // gives "File" and "a&&b" gives "a&b". An ampersand at the very end marks nothing and is
    // dropped.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    result += text[i];
  }
  return result;
}

// GDI+ keeps this part of a font's em free before (and after) a text it draws from a point.
constexpr double kGDIPMarginsPerEm = 6.0;

// The resolution the surface's fonts are sized in (points to pixels): its device's, or the screen's usual one
// for a surface without a device context.
int PixelsPerInchOf(TGPGraphics* Graphics) {
  constexpr int kUsualPixelsPerInch = 96;
  const HDC dc = Graphics != nullptr ? Graphics->GetHDC() : nullptr;
  if (dc == nullptr) return kUsualPixelsPerInch;
  const int pixels = GetDeviceCaps(dc, LOGPIXELSY);
  // GDI+ refuses other calls on a graphics object while its device context is handed out, so it
  // goes back before any text is measured or drawn.
  Graphics->ReleaseHDC(dc);
  return pixels > 0 ? pixels : kUsualPixelsPerInch;
}

}  // namespace

THTMLGDIPSurface::THTMLGDIPSurface(TGPGraphics* Graphics, fw::TFont* Font, THTMLTextParams& Params,
                                   TGDIPPictureContainer* Pictures, int LineSpacing)
    : THTMLSurface(Params, GDIPRules(LineSpacing)),
      graphics_(Graphics),
      pictures_(Pictures),
      pixelsPerInch_(PixelsPerInchOf(Graphics)) {
  // font_ and brush_ belong to the base class, which is constructed before these members, so they
  // can only be aimed at them here in the body.
  ownFont_.Assign(Font);
  ownBrush_.SetStyle(fw::bsClear);
  font_ = &ownFont_;
  brush_ = &ownBrush_;
}

int THTMLGDIPSurface::InkLead() {
  // Points times resolution over 72 is the em in pixels, and a sixth of that is the lead: 9 points
  // at 96 per inch give 9 * 96 / 432 = 2. abs lets a negative Size count like a positive one.
  return static_cast<int>(fw::Round(std::abs(font_->Size()) * pixelsPerInch_ / (72.0 * kGDIPMarginsPerEm)));
}

int THTMLGDIPSurface::TextHeight(const std::string& Text) { return graphics_->TextHeight(Text, font_); }

// Removes prefix ampersands under the same condition as DrawText, so the measured string is the
// drawn one. Area is a copy, so the caller's rectangle stays as it was. A text that is empty once
// its ampersands are gone, such as a lone "&", has width 0.
int THTMLGDIPSurface::TextWidth(const std::string& Text, fw::TRect Area, UINT Flags) {
  if (Text == " ") return 0;  // a single blank takes no room
  const std::string shown = (Flags & DT_NOPREFIX) != 0 ? Text : WithoutPrefixes(Text);
  if (shown.empty()) return 0;
  graphics_->DrawText(shown, -1, Area, font_, DT_CALCRECT, fw::clNone);
  return Area.Right - Area.Left;
}

// TextWidth answers 0 for a single blank, so the blank's real width is asked of the wrapper
// directly.
int THTMLGDIPSurface::BlankWidth(const fw::TRect& LineBox, UINT /*Flags*/) {
  fw::TRect area = LineBox;
  graphics_->DrawText(" ", -1, area, font_, DT_CALCRECT, fw::clNone);
  return std::max(0, area.Right - area.Left);
}

// Places the run from its bottom edge upwards, the top being one text height above it. The width
// returned is that of the run alone, even when the drawing area is widened for an underline.
THTMLSurface::TPainted THTMLGDIPSurface::PaintRun(const THTMLRun& Run) {
  if (Run.text == " ") return TPainted{0, false};
  const int height = TextHeight(Run.text);
  int bottom = Run.textBottom - Run.textOffset;
  int top = bottom - height;
  // With an extent of 6 a subscript's bottom moves down 6 and its top 3; a superscript's bottom
  // moves up 6 and its top 3.
  if (Run.subscript) {
    bottom += Run.subExtent;
    top += Run.subExtent / 2;
  }
  if (Run.superscript) {
    bottom -= Run.superExtent;
    top -= Run.superExtent / 2;
  }
  const int width = TextWidth(Run.text, Run.lineBox, Run.flags);
  fw::TRect area = fw::Rect(Run.left, top, Run.left + width, bottom);
  std::string shown = Run.text;
  if (font_->Style().Contains(fw::fsUnderline)) {
    // The link's underline goes on across the blank to its next word.
    const std::string& rest = Run.rest;
    // Only the text before the next tag counts, up to and including its first blank: a rest of
    // "more text</A>" gives "more ", and " next" gives a single blank.
    const std::size_t tag = rest.find('<');
    const std::string plain = rest.substr(0, tag == std::string::npos ? rest.size() : tag);
    const std::size_t blank = plain.find(' ');
    const std::string follow = plain.substr(0, blank == std::string::npos ? plain.size() : blank + 1);
    // Searched in an upper-cased copy so that "</a>" is found too. The underscore is added only if
    // a blank comes before the link's end: "next</A> word" has its blank after the tag and gets
    // none.
    const std::size_t linkEnd = fw::AnsiUpperCase(rest).find("</A");
    const std::size_t nextBlank = rest.find(' ');
    if (!follow.empty() && nextBlank != std::string::npos && (linkEnd == std::string::npos || nextBlank < linkEnd)) {
      shown += "_";
    }
    if (!follow.empty()) area.Right = area.Left + TextWidth(Run.text + follow, Run.lineBox, Run.flags);
  }
  const fw::TColor back = BrushColorOrNone();
  // The shadow is drawn before the run so that the run lies over it, and the font's colour is
  // restored in between.
  if (Run.shadow) {
    const fw::TColor color = font_->Color();
    font_->SetColor(p_.ShadowColor);
    DrawText(shown, area.Offset(p_.ShadowOffset, p_.ShadowOffset), Run.flags, fw::clNone);
    font_->SetColor(color);
  }
  DrawText(shown, area, Run.flags, back);
  if (Run.error) ErrorZigzag(area.Left, area.Left + width, bottom);
  return TPainted{width, true};
}

// Shapes and pictures start at the area's right edge, 2 pixels below its top. The result is above
// 0 only for a picture wider than 12 pixels: one 20 wide returns 8.
int THTMLGDIPSurface::ListBullet(const std::string& Upper, const std::string& Bullet, const fw::TRect& Area,
                                 UINT Flags) {
  if (!HTMLTagHas(Upper, "TYPE")) {
    DrawSymbolBullet(Bullet, Area, Flags, TagColor(Upper));
    return 0;
  }
  const std::string type = HTMLTagValue(Upper, "TYPE");
  const int x = Area.Right;
  const int y = Area.Top + 2;
  if (type == "SQUARE" || type == "CIRCLE") {
    TGPSolidBrush brush(ColorToARGB(HTMLColorValue(HTMLTagValue(Upper, "COLOR"))));
    if (type == "SQUARE") graphics_->FillRectangleXYWH(&brush, static_cast<float>(x), static_cast<float>(y), 8, 8);
    else graphics_->FillEllipse(&brush, static_cast<float>(x), static_cast<float>(y), 8, 8);
  } else if (type == "IMAGE" && pictures_) {
    TVxGDIPPicture* picture = pictures_->FindPicture(HTMLTagValue(Upper, "NAME"));
    if (picture && !picture->Empty()) {
      picture->GetImageSizes();
      picture->GDIPDraw(graphics_, fw::Rect(x, y, x + picture->Width(), y + picture->Height()));
      if (picture->Width() > 12) return picture->Width() - 12;
    }
  }
  return 0;
}

// The tag's text is not consulted, so its attributes do not change the one-pixel black line.
void THTMLGDIPSurface::Rule(const std::string& /*Upper*/, int Left, int Right, int Y) {
  TGPPen pen(ColorToARGB(fw::clBlack), 1.0f);
  const auto y = static_cast<float>(Y);
  graphics_->DrawLine(&pen, static_cast<float>(Left), y, static_cast<float>(Right), y);
}

// Paints nothing and only reports the kind of fill.
THTMLParagraphFill THTMLGDIPSurface::ParagraphBackground(const std::string& Upper, const fw::TRect& /*LineBox*/,
                                                         int /*TextBottom*/) {
  return HTMLTagHas(Upper, "BGCOLORTO") ? THTMLParagraphFill::Banded : THTMLParagraphFill::Marked;
}

// Sets only the brush colour that later runs take as their background. KeepColors or a missing
// BGCOLOR leaves the brush alone, and BGCOLORTO switches the background colour off.
void THTMLGDIPSurface::Body(const std::string& Upper, int /*X*/, int /*Top*/) {
  if (p_.KeepColors || !HTMLTagHas(Upper, "BGCOLOR")) return;
  if (HTMLTagHas(Upper, "BGCOLORTO")) SetBrushColor(fw::clNone);
  else SetBrushColor(HTMLBodyColorValue(HTMLTagValue(Upper, "BGCOLOR")));
}

// A reference holding a colon is not looked up in the container and gives a zero size, as does an
// unknown or empty picture. WIDTH and HEIGHT count only when both are at least 1, so WIDTH 40
// alone gives the natural size. The size is returned with or without Paint, which lets one method
// serve measuring and drawing.
fw::TSize THTMLGDIPSurface::PlaceNamedPicture(const std::string& Reference, const std::string& Upper, int X, int Top,
                                              bool Paint) {
  if (!pictures_ || Reference.find(':') != std::string::npos) return fw::TSize{0, 0};
  TVxGDIPPicture* picture = pictures_->FindPicture(Reference);
  if (!picture || picture->Empty()) return fw::TSize{0, 0};
  const int width = IntOfText(HTMLTagValue(Upper, "WIDTH"));
  const int height = IntOfText(HTMLTagValue(Upper, "HEIGHT"));
  fw::TSize size{width, height};
  if (width < 1 || height < 1) {
    picture->GetImageSizes();
    size = fw::TSize{picture->Width(), picture->Height()};
  }
  if (Paint) picture->GDIPDraw(graphics_, fw::Rect(X, Top, X + size.cx, Top + size.cy));
  return size;
}

void THTMLGDIPSurface::DrawImageListPicture(fw::TCustomImageList* List, int Index, int X, int Top) {
  if (!p_.ScalePictures) THTMLSurface::DrawImageListPicture(List, Index, X, Top);
}

// The canvas only borrows the device context. The local struct's destructor detaches and releases
// it even when Draw throws, and does so before the canvas member itself is destroyed. Draw must
// not use graphics_ meanwhile, since its context is handed out.
void THTMLGDIPSurface::OnCanvas(const std::function<void(fw::TCanvas*)>& Draw) {
  struct TDeviceCanvas {
    TGPGraphics* graphics;
    HDC dc;
    fw::TCanvas canvas;
    ~TDeviceCanvas() {
      canvas.SetHandle(nullptr);
      graphics->ReleaseHDC(dc);
    }
  } device{graphics_, graphics_->GetHDC(), {}};
  device.canvas.SetHandle(device.dc);
  Draw(&device.canvas);
}

void THTMLGDIPSurface::DrawPlainText(const std::string& Text, const fw::TRect& Area, UINT Flags) {
  DrawText(Text, Area, Flags, fw::clNone);
}

// A font colour of clNone skips the drawing. Of Flags only DT_NOPREFIX has an effect here; the
// wrapper is given 0.
void THTMLGDIPSurface::DrawText(const std::string& Text, fw::TRect Area, UINT Flags, fw::TColor Back) {
  if (font_->Color() == fw::clNone) return;
  const std::string shown = (Flags & DT_NOPREFIX) != 0 ? Text : WithoutPrefixes(Text);
  graphics_->DrawText(shown, -1, Area, font_, 0, Back);
}

void THTMLGDIPSurface::ErrorZigzag(int Left, int Right, int Bottom) {
  TGPPen pen(ColorToARGB(0x0000FF), 1.0f);
  // Rounds the start down to an even pixel, also for negative positions: 7 starts at 6 and -3 at
  // -4.
  int x = Left - (((Left % 2) + 2) % 2);
  bool up = true;
  // Strokes run between Bottom - 2 and Bottom - 4, the first one rising; the last may end up to 2
  // pixels past Right.
  while (x <= Right) {
    const auto y1 = static_cast<float>(up ? Bottom - 2 : Bottom - 4);
    const auto y2 = static_cast<float>(up ? Bottom - 4 : Bottom - 2);
    graphics_->DrawLine(&pen, static_cast<float>(x), y1, static_cast<float>(x + 2), y2);
    x += 2;
    up = !up;
  }
}

bool DrawHTMLTextGDIP(TGPGraphics* Graphics, fw::TFont* Font, THTMLTextParams& Params,
                      TGDIPPictureContainer* PictureContainer, int LineSpacing) {
  THTMLGDIPSurface surface(Graphics, Font, Params, PictureContainer, LineSpacing);
  THTMLEngine engine(surface);
  return engine.Run();
}

}  // namespace ui
