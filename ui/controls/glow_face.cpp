/*
 * Paints a button face onto a canvas in one pass and works out how much room its content takes.
 * DrawGlowButton lays down the background halves, the outline and the focus rings, then sizes the
 * glyph, measures and places the caption around it, and draws text, glyph and drop-down arrow in
 * that order. Later steps build on numbers from earlier ones: the glyph size shifts the text, and
 * the text size shifts the glyph and the arrow. GDI+ calls and plain canvas calls share one device
 * context. With MeasureOnly the placing and drawing of caption, glyph and arrow are skipped.
 */
#include "ui/controls/glow_face.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "framework/controls/draw_text.h"
#include "framework/forms/screen.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/arith.h"
#include "ui/controls/glow_primitives.h"
#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_objects.h"
#include "ui/foundation/gdip_values.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {


bool IsTopOrBottom(TButtonLayout l) {
  return l == blGlyphTop || l == blGlyphBottom || l == blGlyphTopAdjusted || l == blGlyphBottomAdjusted;
}

// Needs both tests: GDI silently substitutes another font for a name it lacks, so the metrics
// alone could describe the substitute. The canvas font keeps the new name afterwards. When the
// metrics can't be read the answer is false, which sends the caption down the GDI path.
bool IsTrueTypeFont(fw::TCanvas* Canvas, fw::TFont* Font) {
  Canvas->Font()->SetName(Font->Name());
  Canvas->TextExtent("");  // selects the canvas font
  TEXTMETRICA metrics{};
  if (!GetTextMetricsA(Canvas->Handle(), &metrics)) return false;
  return (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0 && fw::Screen->Fonts()->IndexOf(Font->Name()) >= 0;
}

// The background halves (step by step as the face is split or not).
void DrawBackground(TGPGraphics* g, const TGlowFace& f) {
  const fw::TRect& r = f.R;
  const TGlowFaceColors& c = f.Colors;
  const int h = r.Bottom - r.Top;
  // The halves overlap so that rounding leaves no gap. With a height of 22 the lower half starts
  // at row 10 and the upper one ends before row 11, sharing one row; with 21 they share two. The
  // lower half goes first, so the upper one covers the shared rows.
  const int half = h / 2;
  // The face is split only while highlighted; in any other state one pair of halves covers the
  // button and its drop-down part together.
  if (!(f.DropDownButton && c.Highlighted && f.DropDownSplit)) {
    FillGlowHalf(g, fw::TRect{r.Left, r.Top + half - 1, r.Right, r.Bottom}, c.ColorMirrorTo, c.ColorMirror,
                 c.GradientMirror, false);
    FillGlowHalf(g, fw::TRect{r.Left, r.Top, r.Right, r.Bottom - half}, c.Color, c.ColorTo, c.Gradient, true);
    return;
  }
  // Split: the button part and a 12-pixel band for the drop-down part.
  constexpr int band = 12;
  // The band is set apart from kGlowDropDownPart, which DrawGlowButton uses for the separator
  // line, the arrow and the content area. Changing one does not move the other.
  fw::TRect buttonUpper, buttonLower, bandUpper, bandLower;
  const bool right = f.DropDownPosition == dpRight;
  if (right) {
    buttonUpper = {r.Left, r.Top, r.Right - band, r.Bottom - half};
    buttonLower = {r.Left, r.Top + half - 1, r.Right - band, r.Bottom};
    bandUpper = {r.Right - band, r.Top, r.Right, r.Bottom - half};
    bandLower = {r.Right - band, r.Top + half - 1, r.Right, r.Bottom};
  } else {
    // With the band at the bottom only the rows above it are halved. For a height of 40, k is 28:
    // the upper half takes rows 0 to 13, the lower 14 to 27 and the band 28 to 39. The band is one
    // piece here, so bandLower stays empty and is filled only when right is set.
    const int k = h - band;
    buttonUpper = {r.Left, r.Top, r.Right, r.Bottom - band - k / 2};
    buttonLower = {r.Left, r.Top + k / 2, r.Right, r.Bottom - band};
    bandUpper = {r.Left, r.Bottom - band, r.Right, r.Bottom};
  }
  // The part under the pointer gets the plain colours and the other part the shaded ones. State 2
  // favours the button part, and every other state the band. With HotTransparentOn the shaded part
  // is not filled, so what lies beneath stays visible.
  if (f.DropDownState == 2) {
    FillGlowHalf(g, buttonLower, c.ColorMirrorTo, c.ColorMirror, c.GradientMirror, false);
    FillGlowHalf(g, buttonUpper, c.Color, c.ColorTo, c.Gradient, true);
    if (!f.HotTransparentOn) {
      FillGlowHalf(g, bandUpper, ShadeColor(c.Color, -10), ShadeColor(c.ColorTo, -10), c.Gradient, true);
      if (right) {
        FillGlowHalf(g, bandLower, ShadeColor(c.ColorMirrorTo, -10), ShadeColor(c.ColorMirror, -10),
                     c.GradientMirror, false);
      }
    }
    return;
  }
  if (!f.HotTransparentOn) {
    FillGlowHalf(g, buttonLower, ShadeColor(c.ColorMirrorTo, -10), ShadeColor(c.ColorMirror, -10),
                 c.GradientMirror, false);
    FillGlowHalf(g, buttonUpper, ShadeColor(c.Color, -10), ShadeColor(c.ColorTo, -10), c.Gradient, true);
  }
  // The upper band is radial here whatever gradient the look asks for, while the lower band keeps
  // the look's own kind.
  FillGlowHalf(g, bandUpper, c.Color, c.ColorTo, ggRadial, true);
  if (right) FillGlowHalf(g, bandLower, c.ColorMirrorTo, c.ColorMirror, c.GradientMirror, false);
}

void DrawOutline(TGPGraphics* g, const TGlowFace& f, int radius) {
  const fw::TRect& r = f.R;
  const fw::TColor color = f.Colors.BorderColor;
  // Taken from Right and Bottom and not from a difference, which gives width and height less one
  // for a rectangle that starts at 0, 0, as a client rectangle does.
  const int w = r.Right - 1;
  const int h = r.Bottom - 1;
  const bool hotOrDown = f.MouseInside || f.Down;
  switch (f.Position) {
    case bpLeft: DrawGlowLeftPiece(g, color, r.Left, r.Top, w, h, radius); break;
    case bpMiddle: DrawGlowMiddlePiece(g, color, r.Left, r.Top, w, h, radius, hotOrDown); break;
    case bpRight: DrawGlowRightPiece(g, color, r.Left, r.Top, w, h, radius, hotOrDown); break;
    default: DrawGlowBorder(g, color, r.Left, r.Top, w, h, radius); break;
  }
}

// Null notes count as empty, so callers need no check of their own.
std::string NotesText(fw::TStrings* notes) { return notes != nullptr ? notes->Text() : std::string(); }

}  // namespace

// Works on the two typed characters and not on a real line feed. A path is not spared: "C:\new"
// turns into "C:", a line break and "ew". A backslash at the very end has no partner and is copied
// as it is.
std::string GlowCaptionText(const std::string& Caption, bool SizeForced) {
  std::string out;
  for (size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '\\' && i + 1 < Caption.size() &&
        std::tolower(static_cast<unsigned char>(Caption[i + 1])) == 'n') {
      out += SizeForced ? " " : "\r\n";
      ++i;
    } else {
      out += Caption[i];
    }
  }
  return out;
}

// Answers the glyph size alone when there is no caption, else caption, notes, glyph and spacing
// combined according to the layout. The pointers in the face are borrowed; nothing is freed here.
fw::TSize DrawGlowButton(fw::TCanvas* Canvas, const TGlowFace& f) {
  const fw::TRect& r = f.R;
  const int radius = f.Rounded ? 3 : 0;
  fw::TRect dr;
  // cr is the room left for the content. A face 100 wide with a drop-down part on the right keeps
  // 86 for it, and without a drop-down button the whole rectangle.
  fw::TRect cr = r;
  if (f.DropDownPosition == dpBottom) {
    dr = {r.Left, r.Bottom - kGlowDropDownPart, r.Right, r.Bottom};
    if (f.DropDownButton) cr.Bottom = dr.Top;
  } else {
    dr = {r.Right - kGlowDropDownPart, r.Top, r.Right, r.Bottom};
    if (f.DropDownButton) cr.Right = dr.Left;
  }
  const std::string notes = NotesText(f.Notes);
  const bool hasNotes = !notes.empty();
  // Notes override the requested layout, so the notes code further down only has to deal with
  // blGlyphLeftAdjusted.
  const TButtonLayout layout = hasNotes ? blGlyphLeftAdjusted : f.Layout;

  TGPGraphics g(Canvas->Handle());
  // A transparent face is still painted while it is down or its menu is open.
  const bool faceDrawn = !f.TransparentFace || f.MenuShowing || f.Down;
  if (faceDrawn) DrawBackground(&g, f);
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  if (faceDrawn && f.Border) DrawOutline(&g, f, radius);
  if (f.FocusBorder) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Each ring starts one pixel further in and gives up two in extent. With Right at 100 the
    // outline gets 99, this border 97 and the focus rectangle 95.
    DrawGlowBorder(&g, 0xE4AD89, r.Left + 1, r.Top + 1, r.Right - 3, r.Bottom - 3, radius);
    DrawGlowFocusRect(&g, 0x808080, r.Left + 2, r.Top + 2, r.Right - 5, r.Bottom - 5, radius);
  }

  // Glyph size.
  const bool forced = f.GlyphSize.cx > 0 && f.GlyphSize.cy > 0;
  int gw = 0;
  int gh = 0;
  // The glyph sources rank bitmap, picture, image list, and at most one of the three flags is set.
  // A bitmap of 1 x 1 counts as none and lets the next source through.
  const bool bitmapGlyph = f.DropDownGlyph != nullptr && !f.DropDownGlyph->Empty() && f.DropDownGlyph->Width() > 1 &&
                           f.DropDownGlyph->Height() > 1;
  const bool pictureGlyph = !bitmapGlyph && f.Picture != nullptr && !f.Picture->Empty();
  const bool listGlyph = !bitmapGlyph && !pictureGlyph && f.ImageIndex >= 0 && f.Images != nullptr;
  if (bitmapGlyph) {
    gw = f.DropDownGlyph->Width();
    gh = f.DropDownGlyph->Height();
  } else if (pictureGlyph) {
    f.Picture->GetImageSizes();
    gw = f.Picture->Width();
    gh = f.Picture->Height();
  } else if (listGlyph) {
    gw = f.Images->Width();
    gh = f.Images->Height();
  }
  if (forced && (bitmapGlyph || pictureGlyph)) {
    gw = f.GlyphSize.cx;
    gh = f.GlyphSize.cy;
  }
  // Kept before spacing is added, because a glyph without a caption is centred by its bare size.
  const int naturalWidth = gw;
  const int naturalHeight = gh;
  const bool hasCaption = !f.Caption.empty();
  if (hasCaption) {
    if (gw > 0 && (layout == blGlyphLeft || layout == blGlyphRight || layout == blGlyphLeftAdjusted ||
                   layout == blGlyphRightAdjusted)) {
      // From here on gw covers the gap to the text as well, so the placement code can offset the
      // text by gw alone.
      gw += f.Spacing;
    }
    if (gh > 0 && (layout == blGlyphTop || layout == blGlyphTopAdjusted)) gh += f.Spacing;
  }
  fw::TSize measured{gw, gh};

  int cw = cr.Right - cr.Left;
  int ch = cr.Bottom - cr.Top;
  int gx = 0;
  int gy = 0;
  int textBottom = 0;
  if (hasCaption) {
    const std::string caption = GlowCaptionText(f.Caption, forced);
    const bool trueType = IsTrueTypeFont(Canvas, f.Font);
    const std::unique_ptr<TGPFont> font = CreateGPFont(f.Font, true);
    GpRectF lr = MakeRect(GpReal(r.Left), GpReal(r.Top), GpReal(cw), GpReal(ch));
    // Measures in a large square, so the answer does not depend on the button's present size.
    if (f.MeasureOnly) lr.Width = lr.Height = 4096;
    TGPStringFormat format(f.WordWrap ? 0 : 0x1000);
    format.SetAlignment(layout == blGlyphLeftAdjusted    ? StringAlignmentNear
                        : layout == blGlyphRightAdjusted ? StringAlignmentFar
                                                         : StringAlignmentCenter);
    format.SetLineAlignment(layout == blGlyphTopAdjusted      ? StringAlignmentNear
                            : layout == blGlyphBottomAdjusted ? StringAlignmentFar
                                                              : StringAlignmentCenter);
    // An ampersand is not drawn but underlines the character after it. The notes use the same
    // format, so it applies to them too.
    format.SetHotkeyPrefix(HotkeyPrefixShow);
    format.SetTrimming(f.Trimming);
    // The grey replaces the font colour for the caption only; the notes brush takes the notes
    // font's colour whether or not the button is enabled.
    TGPSolidBrush textBrush(ColorToARGB(f.Enabled ? f.Font->Color() : 0x808080));
    if (f.AntiAlias == aaClearType) g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    else if (f.AntiAlias == aaAntiAlias) g.SetTextRenderingHint(TextRenderingHintAntiAlias);

    // Decides the text path for measuring and drawing alike; both have to use the same one, since
    // glyph and notes positions come from the measured boxes.
    const bool gdip = f.AntiAlias != aaNone && trueType;
    GpRectF bb{};
    GpRectF nb{};
    int measuredTextHeight = 0;
    std::unique_ptr<TGPFont> notesFont;
    const std::wstring wideCaption = AnsiToWide(caption);
    if (gdip) {
      int fitted = 0;
      int lines = 0;
      g.MeasureString(wideCaption, static_cast<int>(wideCaption.size()), font.get(), lr, &format, bb, fitted, lines);
      textBottom = RoundToInt(bb.Y + bb.Height);
      // Narrowed after the caption is measured and before the notes are, so that the notes wrap
      // within the room beside the glyph.
      if (gw > 0) lr.Width -= GpReal(gw + f.Spacing);
      if (hasNotes) {
        notesFont = CreateGPFont(f.NotesFont, true);
        const std::wstring wideNotes = AnsiToWide(notes);
        g.MeasureString(wideNotes, static_cast<int>(wideNotes.size()), notesFont.get(), lr, &format, nb, fitted, lines);
      }
      if (IsTopOrBottom(layout)) {
        measured = {std::max(RoundToInt(bb.Width) + f.Spacing, gw + f.Spacing), RoundToInt(bb.Height) + gh + f.Spacing};
      } else {
        // Beside the text, widths add up and the taller part sets the height. A 60 x 16 caption
        // with a 16 x 16 glyph and spacing 2 has gw 18, which gives 60 + 18 + 2 = 80 by 18.
        measured = {std::max(RoundToInt(nb.Width), RoundToInt(bb.Width)) + gw + f.Spacing,
                    std::max(RoundToInt(bb.Height) + f.Spacing + RoundToInt(nb.Height), gh + f.Spacing)};
      }
    } else {
      Canvas->SetFont(f.Font);
      const int left = RoundToInt(lr.X);
      const int top = RoundToInt(lr.Y);
      const UINT wrap = f.WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
      // DT_CALCRECT draws nothing. A single line stretches the right edge from the 2 pixels given
      // here, while wrapped text keeps the width and grows downwards.
      const fw::TRect calc = fw::DrawCanvasText(
          Canvas, caption, fw::Rect(left, top, f.WordWrap ? left + RoundToInt(lr.Width) : left + 2, top),
          DT_CALCRECT | wrap);
      measuredTextHeight = calc.Bottom - calc.Top;
      // The lower edge of vertically centred text: a height of 30 and text of 16 give 23. The
      // arrow is later placed 8 above it, level with the middle of the text.
      textBottom = (RoundToInt(lr.Height) + measuredTextHeight) / 2;
      bb = MakeRect(lr.X, lr.Y, GpReal(calc.Right - calc.Left), GpReal(measuredTextHeight - top));
      if (hasNotes) {
        Canvas->SetFont(f.NotesFont);
        const fw::TRect notesRect = fw::DrawCanvasText(
            Canvas, notes, fw::Rect(left, top, left + RoundToInt(lr.Width), 65535), DT_CALCRECT | DT_WORDBREAK);
        nb = MakeRect(0, 0, GpReal(notesRect.Width()), GpReal(notesRect.Height()));
        Canvas->SetFont(f.Font);
      }
      // Centres glyph and caption as one group. With cw 100, text 40 and gw 18 it starts at 21.
      if (layout == blGlyphLeft) bb.X = GpReal((cw + left - calc.Right - gw) / 2);
      if (layout == blGlyphTop) bb.Y = GpReal((ch + top - measuredTextHeight - gh - 2) / 2);
      if (layout == blGlyphLeft || layout == blGlyphRight || layout == blGlyphRightAdjusted) {
        measured = {RoundToInt(bb.Width) + gw + f.Spacing, std::max(RoundToInt(bb.Height) + f.Spacing, gh + f.Spacing)};
      } else if (layout == blGlyphLeftAdjusted) {
        measured = {std::max(RoundToInt(nb.Width), RoundToInt(bb.Width)) + gw + f.Spacing,
                    std::max(RoundToInt(bb.Height) + f.Spacing + RoundToInt(nb.Height), gh + f.Spacing)};
      } else {
        measured = {std::max(RoundToInt(bb.Width) + f.Spacing, gw + f.Spacing), RoundToInt(bb.Height) + gh + f.Spacing};
      }
    }

    if (!f.MeasureOnly) {
      // Without word wrap the full content area is restored, which undoes the narrowing made for
      // measuring.
      if (!f.WordWrap) lr = MakeRect(GpReal(r.Left), GpReal(r.Top), GpReal(cw), GpReal(ch));
      switch (layout) {
        case blGlyphLeft:
        case blGlyphLeftAdjusted:
          lr.X = GpReal(r.Left + gw + 2);
          lr.Width = GpReal(cw - gw - 2);
          // GDI+ reports the box of the centred text alone, so half the glyph is taken off: text
          // of 40 in 100 starts at 30, and 30 - 9 gives 21, the value the GDI path has already
          // worked out in bb.X.
          gx = (gdip || layout == blGlyphLeftAdjusted) ? RoundToInt(bb.X - gw / 2) : RoundToInt(bb.X);
          gx = std::max(gx, 2);
          gy = std::max(0, (ch - gh) / 2) + r.Top;
          break;
        case blGlyphTop:
        case blGlyphTopAdjusted:
          lr.Y = GpReal(r.Top + gh);
          lr.Height = GpReal(ch - gh - 2);
          gx = std::max(0, (cw - gw) / 2) + r.Left;
          if (layout == blGlyphTop) {
            // The text is centred in the room below the glyph, and the glyph is set right above
            // it. With ch 60, gh 18 and text of 16 the GDI+ result is 12 + 18 - 18 = 12, and 8
            // with GDI.
            gy = std::max(0, RoundToInt(lr.Height - bb.Height) / 2) + RoundToInt(lr.Y) - gh - (gdip ? 0 : 4);
          } else {
            gy = RoundToInt(lr.Y) - gh;
          }
          gy = std::max(gy, 2);
          break;
        case blGlyphBottom:
          lr.Y = 2;
          lr.Height = GpReal(ch - gh - 2);
          gx = std::max(0, (cw - gw) / 2) + r.Left;
          gy = std::max(0, RoundToInt(lr.Height - bb.Height) / 2) + RoundToInt(bb.Height + (gdip ? 2 : 5));
          // Keeps the glyph inside the button when the caption leaves too little room below it.
          if (ch - gh < gy) gy = ch - gh - 2;
          break;
        case blGlyphBottomAdjusted:
          lr.Y = 2;
          gx = std::max(0, (cw - gw) / 2) + r.Left;
          if (gdip) {
            lr.Height = GpReal(ch - gh - 2);
            gy = std::max(0, ch / 2) + RoundToInt(bb.Height + 2);
            if (ch - gh < gy) gy = ch - gh - 2;
          } else {
            lr.Height = GpReal(ch - gh - 4);
            gy = ch - gh - 2;
          }
          break;
        case blGlyphRight:
        case blGlyphRightAdjusted:
          lr.X = 2;
          lr.Width = GpReal(cw - gw - 4);
          if (layout == blGlyphRightAdjusted) {
            gx = cw - gw - 2;
          } else {
            gx = std::max(0, RoundToInt(lr.Width - bb.Width) / 2) + RoundToInt(bb.Width) + 4;
            if (cw - gw < gx) gx = cw - gw - 2;
          }
          gy = std::max(0, (ch - gh) / 2) + r.Top;
          // gw already holds the spacing, so adding it here shifts the glyph past the gap. In the
          // adjusted layout, with cw 100 and a 16-pixel glyph, gx goes from 80 to 82 and the glyph
          // ends at 98.
          gx += f.Spacing;
          break;
      }

      if (gdip) {
        if (hasNotes) {
          format.SetLineAlignment(StringAlignmentNear);
          // Caption and notes are centred as one block, which is why the line alignment is first
          // set to near. In a height of 60, a caption of 16 and notes of 24 start 10 pixels down,
          // and the notes follow at 26.
          lr.Y += (lr.Height - GpReal(RoundToInt(bb.Height)) - GpReal(RoundToInt(nb.Height))) / 2;
        }
        lr.X -= 1;
        g.DrawAnsiString(caption, -1, font.get(), lr, &format, &textBrush);
        if (hasNotes) {
          lr.Y += GpReal(RoundToInt(bb.Height));
          TGPSolidBrush notesBrush(ColorToARGB(f.NotesFont->Color()));
          g.DrawAnsiString(notes, -1, notesFont.get(), lr, &format, &notesBrush);
        }
      } else {
        fw::TRect t{RoundToInt(lr.X), RoundToInt(lr.Y), RoundToInt(lr.X) + RoundToInt(lr.Width),
                    RoundToInt(lr.Y) + RoundToInt(lr.Height)};
        Canvas->Brush()->SetStyle(fw::bsClear);
        UINT flags = f.WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
        switch (layout) {
          case blGlyphLeft:
          case blGlyphRight:
          case blGlyphBottom: flags |= DT_VCENTER | DT_CENTER; break;
          case blGlyphTop:
          case blGlyphTopAdjusted: flags |= DT_CENTER; break;
          case blGlyphRightAdjusted: flags |= DT_VCENTER | DT_RIGHT; break;
          case blGlyphBottomAdjusted: flags |= DT_BOTTOM | DT_CENTER; break;
          case blGlyphLeftAdjusted:
            t.Left += 2;
            if (hasNotes) t.Top = (t.Bottom - t.Top - RoundToInt(bb.Height) - RoundToInt(nb.Height)) / 2;
            else flags |= DT_VCENTER;
            break;
        }
        Canvas->SetFont(f.Font);
        if (!f.Enabled) Canvas->Font()->SetColor(0x808080);
        // DrawText honours DT_VCENTER and DT_BOTTOM only for single lines, so wrapped text is
        // measured first and its top set by hand. blGlyphTopAdjusted needs no change because its
        // rectangle already starts below the glyph.
        if (f.WordWrap) {
          const int height = fw::DrawCanvasText(Canvas, caption, t, flags | DT_CALCRECT).Height();
          if (layout == blGlyphTop) t.Top = gy + gh;
          else if (layout == blGlyphBottomAdjusted) t.Top = t.Bottom - height;
          else if (layout != blGlyphTopAdjusted) t.Top = (t.Bottom - t.Top - height) / 2;
        }
        fw::DrawCanvasText(Canvas, caption, t, flags);
        if (hasNotes) {
          t.Top += RoundToInt(bb.Height);
          t.Bottom = t.Top + RoundToInt(nb.Height);
          Canvas->SetFont(f.NotesFont);
          fw::DrawCanvasText(Canvas, notes, t, flags);
        }
      }
    }
  }

  if (!f.MeasureOnly) {
    // Affects only a glyph without a caption, as gx and gy are already fixed. A content width of
    // 86 becomes 78, which puts a 16-pixel glyph at 31 instead of 35.
    if (f.DropDownButton) {
      if (f.DropDownPosition == dpBottom) ch -= 8;
      else cw -= 8;
    }
    const int centredX = std::max(0, (cw - naturalWidth) / 2) + r.Left;
    const int centredY = std::max(0, (ch - naturalHeight) / 2) + r.Top;
    const fw::TPoint at = hasCaption ? fw::TPoint{gx, gy} : fw::TPoint{centredX, centredY};
    if (bitmapGlyph) {
      if (forced) {
        // This changes the caller's bitmap, and the setting is not restored afterwards.
        f.DropDownGlyph->SetTransparent(true);
        Canvas->StretchDraw(fw::Rect(at.X, at.Y, at.X + f.GlyphSize.cx, at.Y + f.GlyphSize.cy), f.DropDownGlyph);
      } else {
        Canvas->Draw(at.X, at.Y, f.DropDownGlyph);
      }
    } else if (pictureGlyph) {
      if (forced) {
        f.Picture->Draw(Canvas, fw::Rect(at.X, at.Y, at.X + f.GlyphSize.cx, at.Y + f.GlyphSize.cy));
      } else {
        DrawGlowPicture(&g, at, f.Picture);
      }
    } else if (listGlyph) {
      const fw::TPoint listAt = hasCaption ? at
                                           : fw::TPoint{std::max(0, (cw - f.Images->Width()) / 2) + r.Left,
                                                        std::max(0, (ch - f.Images->Height()) / 2) + r.Top};
      f.Images->Draw(Canvas, listAt.X, listAt.Y, f.ImageIndex, f.ImagesEnabled);
    }

    if (f.DropDownButton) {
      Canvas->Brush()->SetStyle(fw::bsClear);
      // Uses the same flags as the split in DrawBackground, so the line appears along with the
      // two-part face.
      if (f.Colors.Highlighted && f.DropDownSplit) {
        Canvas->Pen()->SetColor(f.Colors.BorderColor);
        Canvas->MoveTo(dr.Left, dr.Top);
        if (f.DropDownPosition == dpBottom) Canvas->LineTo(dr.Right, dr.Top);
        else Canvas->LineTo(dr.Left, dr.Bottom);
      }
      // Centres an arrow 5 wide and 3 high: a part from 86 to 100 puts it at 90. Beside a caption
      // it follows the text's height instead of the middle of the part.
      const int ax = (dr.Right - dr.Left - 5) / 2 + dr.Left;
      const int ay = (f.DropDownPosition == dpBottom || !hasCaption) ? (dr.Bottom - dr.Top - 3) / 2 + dr.Top + 1
                                                                    : textBottom - 8;
      DrawDropDownArrow(Canvas, fw::TPoint{ax, ay}, f.Enabled ? 0 : 0x808080, 0xFFFFFF, f.ArrowDown);
    }
  }
  return measured;
}

}  // namespace ui
