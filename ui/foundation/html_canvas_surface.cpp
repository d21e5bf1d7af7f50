/*
 * Draws and measures marked-up text on a framework canvas with plain GDI. Begin saves the caller's
 * canvas state and makes text backgrounds transparent, and End puts the state back; measuring and
 * painting happen between the two. A text run is measured first, then fitted, then drawn from that
 * same measurement, with a shadow or an error line where asked for. Pictures, rules, backgrounds
 * and form controls go to the same canvas, and controls take their look from the theme library or
 * from classic GDI according to the choice made in Begin.
 */
#include "ui/foundation/html_canvas_surface.h"
#include "framework/rtl/ansicase.h"

#include <algorithm>

#include "framework/classes/paired_scope.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/canvas_text_run.h"
#include "ui/foundation/html_controls.h"
#include "ui/foundation/html_markup.h"
#include "ui/foundation/html_picture.h"
#include "ui/foundation/round_to_int.h"
#include "ui/foundation/theme_library.h"

namespace ui {

// The caller's canvas as it was when the engine was called: its font, pen and brush, and the DC's
// background mode and colours (the engine sets the mode itself). Put back when the call ends, however
// it ends.
class THTMLCanvasSurface::TKeeper {
 public:
  explicit TKeeper(fw::TCanvas* canvas) : canvas_(canvas) {
    font_.Assign(canvas_->Font());
    pen_.Assign(canvas_->Pen());
    brush_.Assign(canvas_->Brush());
    // Without an allocated handle there are no DC settings to save; dc_ then stays null and the
    // destructor skips that part.
    if (canvas_->HandleAllocated()) {
      dc_ = canvas_->Handle();
      backMode_ = GetBkMode(dc_);
      textColor_ = GetTextColor(dc_);
      backColor_ = GetBkColor(dc_);
    }
  }
  ~TKeeper() {
    try {
      canvas_->Font()->Assign(&font_);
      canvas_->Pen()->Assign(&pen_);
      canvas_->Brush()->Assign(&brush_);
    } catch (...) {  // a destructor lets nothing out; the DC settings below are still put back
    }
    if (dc_) {
      SetBkMode(dc_, backMode_);
      SetTextColor(dc_, textColor_);
      SetBkColor(dc_, backColor_);
    }
  }
  // A copy would restore the canvas a second time, at the wrong moment.
  TKeeper(const TKeeper&) = delete;
  TKeeper& operator=(const TKeeper&) = delete;

 private:
  fw::TCanvas* canvas_;
  fw::TFont font_;
  fw::TPen pen_;
  fw::TBrush brush_;
  HDC dc_ = nullptr;
  int backMode_ = 0;
  COLORREF textColor_ = 0;
  COLORREF backColor_ = 0;
};

namespace {

// The rotation tag's turned font, selected around one measure or drawing only and deleted right after, so font
// changes inside the tag, an unclosed tag and an exception all leave the canvas's own font in the DC.
fw::PairedScope TurnedFontFor(fw::TCanvas* canvas, bool turned, int angle) {
  // Text that is not turned gets an empty scope, so callers can hold one in either case.
  if (!turned) return {};
  TRotatedFontState state;
  SelectRotatedFont(canvas, angle, state);
  // The state is captured by value because the local one is gone before the scope ends and
  // restores the font.
  return fw::PairedScope([canvas, state]() mutable { RestoreRotatedFont(canvas, state); });
}

}  // namespace

THTMLCanvasSurface::THTMLCanvasSurface(fw::TCanvas* Canvas, THTMLTextParams& Params)
    : THTMLCanvasSurface(Canvas, Params, THTMLRules{}) {}

THTMLCanvasSurface::THTMLCanvasSurface(fw::TCanvas* Canvas, THTMLTextParams& Params, const THTMLRules& Rules)
    : THTMLSurface(Params, Rules), canvas_(Canvas) {
  // These pointers stay usable after the keeper has run, because it assigns contents back into the
  // canvas's own font and brush and does not replace the objects.
  font_ = canvas_->Font();
  brush_ = canvas_->Brush();
}

// Defined here, where TKeeper is a complete type, as the owning pointer needs in order to delete
// it.
THTMLCanvasSurface::~THTMLCanvasSurface() = default;

void THTMLCanvasSurface::Begin() {
  // Has to come before SetBkMode below, or the keeper would record the transparent mode as the
  // caller's own.
  keeper_ = std::make_unique<TKeeper>(canvas_);
  entryBrushColor_ = brush_->Color();
  // The checks run from left to right, so the theme function is called only when its pointer has
  // been found.
  themed_ = rules_.formControls && ThemeSupport() && ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive();
  SetBkMode(canvas_->Handle(), TRANSPARENT);
}

// Resetting the pointer runs the keeper's destructor; a second call finds it empty and does
// nothing.
void THTMLCanvasSurface::End() noexcept { keeper_.reset(); }

int THTMLCanvasSurface::TextHeight(const std::string& Text) { return canvas_->TextHeight(Text); }

int THTMLCanvasSurface::TextWidth(const std::string& Text, fw::TRect /*Area*/, UINT Flags) {
  return MeasureRun(Text, Flags).Width();
}

// A run is measured here and drawn by that measure (canvas_text_run.h), so the drawing position moves on
// by exactly what the run's ink takes, in the measuring pass and the painting pass alike.
TCanvasTextRun THTMLCanvasSurface::MeasureRun(const std::string& Text, UINT Flags) {
  // The canvas is prepared before the turned font is selected; the other way round, preparing
  // could put the canvas's own font back into the DC.
  PrepareCanvas();
  const fw::PairedScope turn = TurnedFontFor(canvas_, turned_, angle_);
  return TCanvasTextRun(canvas_->Handle(), Text, Flags);
}

// The rotation set by Turn must be the same as when the run was measured, or the stored measure no
// longer fits the ink.
void THTMLCanvasSurface::DrawRun(const TCanvasTextRun& Run, const fw::TRect& Area, UINT Flags) {
  PrepareCanvas();
  const fw::PairedScope turn = TurnedFontFor(canvas_, turned_, angle_);
  Run.Draw(Area, Flags);
}

int THTMLCanvasSurface::BlankWidth(const fw::TRect& LineBox, UINT Flags) { return TextWidth(" ", LineBox, Flags); }

void THTMLCanvasSurface::DrawText(const std::string& Text, fw::TRect Area, UINT Flags) {
  PrepareCanvas();
  // DrawTextExA may write to the rectangle, so it gets a local copy.
  RECT r = Area.ToRECT();
  const fw::PairedScope turn = TurnedFontFor(canvas_, turned_, angle_);
  // The length is passed explicitly. The cast is sound only while Flags leaves out
  // DT_MODIFYSTRING, which would let GDI write into the string.
  DrawTextExA(canvas_->Handle(), const_cast<char*>(Text.c_str()), static_cast<int>(Text.size()), &r, Flags, nullptr);
}

void THTMLCanvasSurface::DrawPlainText(const std::string& Text, const fw::TRect& Area, UINT Flags) {
  DrawText(Text, Area, Flags);
}

// An empty rectangle with empty text leaves no mark; the call is made for the state it brings into
// the DC, which the raw GDI calls that follow rely on.
void THTMLCanvasSurface::PrepareCanvas() { canvas_->TextRect(fw::TRect{}, 0, 0, std::string()); }

// Only notes the rotation; the turned font is made afresh around each measurement or drawing.
void THTMLCanvasSurface::Turn(bool Turned, int Angle) {
  turned_ = Turned;
  angle_ = Angle;
}

// Works out the run's bottom edge first, then the rectangle, and returns the measured width even
// when FitRun refuses the drawing, so that the position still moves on.
THTMLSurface::TPainted THTMLCanvasSurface::PaintRun(const THTMLRun& Run) {
  int bottom = Run.textBottom;
  if (Run.superscript) bottom -= Run.superExtent;
  if (Run.subscript) bottom += Run.subExtent;
  bottom -= Run.textOffset;
  const int height = TextHeight(Run.text);
  // The top is the higher of the line's top and the text's own. With a bottom of 35, a height of
  // 16 and a line top of 22 it is min(22, 19) = 19, so a raised run is not cut off by its line.
  fw::TRect area = fw::Rect(Run.left, std::min(Run.lineBox.Top, bottom - height), Run.right, bottom);
  UINT flags = Run.flags;
  const TCanvasTextRun text = MeasureRun(Run.text, Run.flags);
  const int width = text.Width();
  // FitRun gets the rectangle and flags by reference and may change both, so the drawing below
  // uses these and not the run's own flags.
  const bool draw = FitRun(Run, width, area, flags);
  // The shadow goes first so that the text lies over it, and the font colour is put back before
  // the text is drawn.
  if (draw && Run.shadow) {
    const fw::TColor color = font_->Color();
    font_->SetColor(p_.ShadowColor);
    DrawRun(text, area.Offset(p_.ShadowOffset, p_.ShadowOffset), flags);
    font_->SetColor(color);
  }
  if (draw) DrawRun(text, area, flags);
  // Uses the unshifted text bottom, so the error line stays level under superscript and subscript.
  if (Run.error) ErrorZigzag(area.Left, area.Left + width, Run.textBottom);
  return TPainted{width, true};
}

// Accepts each run as it is, so PaintRun keeps the rectangle and flags it worked out.
bool THTMLCanvasSurface::FitRun(const THTMLRun& /*Run*/, int /*Width*/, fw::TRect& /*Area*/, UINT& /*Flags*/) {
  return true;
}

void THTMLCanvasSurface::ErrorZigzag(int Left, int Right, int Baseline) {
  const fw::TColor color = canvas_->Pen()->Color();
  const int width = canvas_->Pen()->Width();
  // Colours are in blue-green-red order, so this is pure red.
  canvas_->Pen()->SetColor(0x0000FF);
  canvas_->Pen()->SetWidth(1);
  // Rounds down to an even x, for negative values too: 7 becomes 6 and -3 becomes -4. A plain
  // remainder would be -1 for -3 and move the start the wrong way.
  int x = Left - (((Left % 2) + 2) % 2);
  // The phase depends on x itself and not on the run's start, so the zigzags of neighbouring runs
  // join. At x = 8 the line is below, at 6 and 10 above.
  bool below = x % 4 == 0;
  canvas_->MoveTo(x, below ? Baseline + 1 : Baseline - 1);
  // Steps of two can end one pixel past Right: from 10 with Right at 11 the last point is 12. An
  // empty span draws nothing.
  while (x < Right) {
    x += 2;
    below = !below;
    canvas_->LineTo(x, below ? Baseline + 1 : Baseline - 1);
  }
  canvas_->Pen()->SetColor(color);
  canvas_->Pen()->SetWidth(width);
}

void THTMLCanvasSurface::Rule(const std::string& Upper, int Left, int Right, int Y) {
  const fw::TColor color = canvas_->Pen()->Color();
  canvas_->Pen()->SetColor(RuleColor(Upper));
  canvas_->MoveTo(Left, Y);
  // LineTo leaves out its end point, so the last pixel painted is Right - 1.
  canvas_->LineTo(Right, Y);
  canvas_->Pen()->SetColor(color);
}

fw::TColor THTMLCanvasSurface::RuleColor(const std::string& /*Upper*/) { return fw::clBlack; }

void THTMLCanvasSurface::FocusFrame(const fw::TRect& Frame) {
  fw::TRect frame = Frame;
  frame.Left -= 1;
  frame.Right += 1;
  // The focus rectangle is drawn by exclusive or, so drawing the same one again removes it.
  canvas_->DrawFocusRect(frame);
}

void THTMLCanvasSurface::FillLineBackground(const fw::TRect& Band) { canvas_->FillRect(Band); }

THTMLParagraphFill THTMLCanvasSurface::ParagraphBackground(const std::string& Upper, const fw::TRect& /*LineBox*/,
                                                           int /*TextBottom*/) {
  // The colour is left in the canvas's pen; the caller's pen comes back when End drops the keeper.
  canvas_->Pen()->SetColor(HTMLColorValue(HTMLTagValue(Upper, "BGCOLOR")));
  return THTMLParagraphFill::Solid;
}

void THTMLCanvasSurface::Body(const std::string& Upper, int /*X*/, int /*Top*/) {
  if (HTMLTagHas(Upper, "BACKGROUND")) TileBackground(HTMLTagValue(Upper, "BACKGROUND"));
  if (!HTMLTagHas(Upper, "BGCOLOR")) return;
  SetBrushColor(HTMLBodyColorValue(HTMLTagValue(Upper, "BGCOLOR")));
  canvas_->FillRect(p_.Bounds);
}

void THTMLCanvasSurface::TileBackground(const std::string& Reference) {
  THTMLPicture* picture = FindPicture(Reference);
  // A picture without width or height has to stop here, because the loops below step by its size
  // and would never end.
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
  const fw::TRect& r = p_.Bounds;
  // The clip cuts off the last tiles: with bounds 0 to 100 and a 30-pixel picture, tiles start at
  // 0, 30, 60 and 90, and the last one ends at 100. SelectClipRgn works with a copy, so the region
  // may be freed afterwards.
  fw::GdiObject<HRGN> clip(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
  SelectClipRgn(canvas_->Handle(), clip.Get());
  for (int y = r.Top; y < r.Bottom; y += picture->Height()) {
    for (int x = r.Left; x < r.Right; x += picture->Width()) canvas_->Draw(x, y, picture);
  }
  SelectClipRgn(canvas_->Handle(), nullptr);
}

THTMLPicture* THTMLCanvasSurface::FindPicture(const std::string& Reference) {
  THTMLPicture* picture = nullptr;
  // A reference with "://" goes to the cache and one without a colon to the container; one with
  // just a colon, such as a drive path, finds nothing.
  if (Reference.find("://") != std::string::npos) {
    if (!p_.PictureCache) return nullptr;
    picture = p_.PictureCache->FindPicture(Reference);
    if (!picture) {
      picture = p_.PictureCache->AddPicture();
      picture->SetID(Reference);
      // Has to be set before loading, so that the size can be used as soon as LoadFromURL returns.
      picture->SetAsynchronous(false);
      picture->LoadFromURL(Reference);
    }
  } else if (Reference.find(':') == std::string::npos) {
    if (!p_.PictureContainer) return nullptr;
    picture = p_.PictureContainer->FindPicture(Reference);
  }
  // An empty picture counts as not found. A failed load stays in the cache under its ID, so the
  // next lookup finds that entry and does not load again.
  return picture && !picture->Empty() ? picture : nullptr;
}

// Measures when Paint is false and also draws when it is true; both passes get the same size,
// worked out from the picture and the tag's WIDTH and HEIGHT.
fw::TSize THTMLCanvasSurface::PlaceNamedPicture(const std::string& Reference, const std::string& Upper, int X,
                                                int Top, bool Paint) {
  THTMLPicture* picture = FindPicture(Reference);
  if (!picture) return fw::TSize{0, 0};
  const int width = IntOfText(HTMLTagValue(Upper, "WIDTH"));
  const int height = IntOfText(HTMLTagValue(Upper, "HEIGHT"));
  int drawWidth = picture->Width();
  int drawHeight = picture->Height();
  if (width > 0 && height > 0) {
    drawWidth = width;
    drawHeight = height;
  } else if (width > 0) {
    drawWidth = width;
    // One given side keeps the proportions: a 200 by 100 picture with WIDTH 50 becomes 100 * 50 /
    // 200 = 25 high. Working in double keeps the product from overflowing, and the check avoids
    // dividing by zero.
    drawHeight =
        picture->Width() > 0 ? RoundToInt(static_cast<double>(picture->Height()) * width / picture->Width()) : 0;
  } else if (height > 0) {
    drawWidth =
        picture->Height() > 0 ? RoundToInt(static_cast<double>(picture->Width()) * height / picture->Height()) : 0;
    drawHeight = height;
  }
  const bool sized = width > 0 || height > 0;
  if (Paint) {
    if (sized) {
      picture->SetStretch(true);
      canvas_->StretchDraw(fw::Rect(X, Top, X + drawWidth, Top + drawHeight), picture);
    } else {
      // A single frame may be smaller than the whole animation, so the full area is first cleared
      // with the brush colour noted in Begin; otherwise parts of the previous frame would remain.
      // The pen takes the same colour so that no border shows.
      if (picture->GetFrameCount() > 1) {
        const fw::TColor pen = canvas_->Pen()->Color();
        const fw::TColor brush = BrushColorOrNone();
        canvas_->Pen()->SetColor(entryBrushColor_);
        SetBrushColor(entryBrushColor_);
        canvas_->Rectangle(X, Top, X + picture->GetMaxWidth(), Top + picture->GetMaxHeight());
        canvas_->Pen()->SetColor(pen);
        SetBrushColor(brush);
      }
      canvas_->Draw(X + picture->FrameLeft(), Top + picture->FrameTop(), picture);
    }
  }
  if (sized) return fw::TSize{ScaleX(drawWidth), ScaleY(drawHeight)};
  return fw::TSize{ScaleX(picture->GetMaxWidth()), ScaleY(picture->GetMaxHeight())};
}

void THTMLCanvasSurface::OnCanvas(const std::function<void(fw::TCanvas*)>& Draw) { Draw(canvas_); }

// Treats Value as pixels at 96 per inch: 40 stays 40 at 96 dpi and becomes 50 at 120.
int THTMLCanvasSurface::ScaleX(int Value) { return MulDiv(Value, GetDeviceCaps(canvas_->Handle(), LOGPIXELSX), 96); }

int THTMLCanvasSurface::ScaleY(int Value) { return MulDiv(Value, GetDeviceCaps(canvas_->Handle(), LOGPIXELSY), 96); }

void THTMLCanvasSurface::DrawThemePart(const wchar_t* ThemeClass, int Part, int State, const fw::TRect& Rect) {
  // All three functions are checked before the theme is opened, so an opened handle can always be
  // closed again.
  if (!ThemeLib.OpenThemeData || !ThemeLib.DrawThemeBackground || !ThemeLib.CloseThemeData) return;
  HTHEME theme = ThemeLib.OpenThemeData(p_.ThemeWindow, ThemeClass);
  if (!theme) return;
  const RECT r = Rect.ToRECT();
  ThemeLib.DrawThemeBackground(theme, canvas_->Handle(), Part, State, &r, nullptr);
  ThemeLib.CloseThemeData(theme);
}

// Draws one form control by its type name, measured upwards from bottom and to the right from x;
// an unknown type draws nothing.
void THTMLCanvasSurface::DrawControl(const TControl& Control) {
  const std::string& type = Control.type;
  const std::string& value = Control.value;
  const int x = Control.x;
  const int bottom = Control.bottom;
  const int lineHeight = Control.lineHeight;
  const int width = Control.width;
  const bool checked = fw::AnsiUpperCase(value) == "TRUE";
  // DT_VCENTER takes effect only together with DT_SINGLELINE.
  const UINT textFlags = DT_SINGLELINE | DT_VCENTER;
  // Tells whether the hit point lies on the control, with both ends excluded. For x = 10 and an
  // object width of 50, HitX counts from 9 to 57.
  const auto pointOn = [&](int testHeight) {
    return x - 2 < p_.HitX && p_.HitX < x + Control.objectWidth - 2 && bottom - testHeight - 2 < p_.HitY &&
           p_.HitY < bottom - 2;
  };
  const auto frame = [&] {
    canvas_->Pen()->SetColor(themed_ ? 0xB99D7F : 0x808080);
    SetBrushColor(fw::clWhite);
    canvas_->Rectangle(x, bottom - lineHeight + 4, x + width, bottom + 2);
    // Leaves the brush without a colour, so the text drawn next does not paint a background over
    // the frame.
    SetBrushColor(fw::clNone);
  };
  HDC dc = canvas_->Handle();
  if (type == "EDIT" || type == "MASK" || type == "PASSWORD") {
    frame();
    DrawText(type == "PASSWORD" ? PasswordMask(value) : value,
             fw::Rect(x + 2, bottom - lineHeight + 4, x + width, bottom), textFlags);
  } else if (type == "COMBO") {
    frame();
    // The text ends 18 pixels before the right edge, where the drop-down button begins.
    DrawText(value, fw::Rect(x + 4, bottom - lineHeight + 4, x + width - 18, bottom), textFlags);
    const fw::TRect button = fw::Rect(x + width - 18, bottom - lineHeight + 5, x + width - 1, bottom + 1);
    if (themed_) {
      // Part 1 is the drop-down button; state 2 is its look under the pointer and 1 the normal
      // one.
      DrawThemePart(L"combobox", 1, pointOn(Control.objectHeight) ? 2 : 1, button);
    } else {
      RECT r = button.ToRECT();
      DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    }
  } else if (type == "CHECK" || type == "RADIO") {
    const bool check = type == "CHECK";
    // The check box glyph is 13 by 15 pixels and the radio button 12 by 14, both standing on
    // bottom.
    const fw::TRect glyph =
        check ? fw::Rect(x + 2, bottom - 15, x + 15, bottom) : fw::Rect(x + 2, bottom - 14, x + 14, bottom);
    if (themed_) {
      // Part 3 is the check box and 2 the radio button; for both, state 5 is checked and 1
      // unchecked.
      DrawThemePart(L"button", check ? 3 : 2, checked ? 5 : 1, glyph);
    } else {
      RECT r = glyph.ToRECT();
      UINT state = (check ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | DFCS_FLAT;
      if (checked) state |= DFCS_CHECKED;
      DrawFrameControl(dc, &r, DFC_BUTTON, state);
    }
  } else if (type == "BUTTON") {
    const bool on = pointOn(24);
    const fw::TRect face = fw::Rect(x + 2, bottom - Control.height, x + width - 2, bottom);
    if (themed_) {
      DrawThemePart(L"button", 1, p_.Pressed ? 3 : (on ? 2 : 1), face);
    } else {
      RECT r = face.ToRECT();
      DrawFrameControl(dc, &r, DFC_BUTTON, on && p_.Pressed ? DFCS_BUTTONPUSH | DFCS_PUSHED : DFCS_BUTTONPUSH);
    }
    // The caption is drawn after the face, two pixels inside it, since the face would otherwise
    // cover it.
    DrawText(value, fw::Rect(face.Left + 2, face.Top + 2, face.Right - 2, face.Bottom - 2),
             DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

}  // namespace ui
