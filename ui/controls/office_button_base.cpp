/*
 * A button base that keeps hover, press and focus flags, draws a glyph from the theme or a bitmap
 * resource, and shows a caption whose anchors can be clicked. Input changes the flags here and in
 * the derived classes, whose DrawButton turns them into a glyph and whose release handlers decide
 * what a finished press does. CaptionParams feeds measuring, drawing and hit testing alike, so
 * they share wrapping, pictures and link settings. The canvas font has to be set before glyph or
 * caption is drawn, since their placement depends on text size. Nothing erases the background, so
 * painting has to start with the parent's image.
 */
#include "ui/controls/office_button_base.h"

#include <algorithm>

#include "framework/controls/messages.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/services/shellopen.h"
#include "ui/controls/html_text_office.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/banded_gradient.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/html_picture.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"

namespace ui {

TVxOfficeButtonBase::TVxOfficeButtonBase(fw::TComponent* AOwner)
    : fw::TCustomControl(AOwner), pictureCache_(std::make_unique<THTMLPictureCache>()) {
  // The derived classes ask TabStop before drawing the focus frame, so a new control shows none
  // until its tab stop is turned on.
  SetTabStop(false);
}

// Defined here, where the picture cache is a complete type: the header only declares that class,
// and the unique_ptr member needs its full definition to delete it.
TVxOfficeButtonBase::~TVxOfficeButtonBase() = default;

// Like the other setters that compare first, an unchanged value returns early and costs no
// repaint.
void TVxOfficeButtonBase::SetShowFocus(bool value) {
  if (showFocus_ == value) return;
  showFocus_ = value;
  Invalidate();
}

// The list is not owned. Asking for its free notification lets Notification clear the pointer when
// the list goes; null is accepted and means no images.
void TVxOfficeButtonBase::SetImages(fw::TCustomImageList* value) {
  images_ = value;
  if (value) value->FreeNotification(this);
  Invalidate();
}

void TVxOfficeButtonBase::SetPictureContainer(TPictureContainer* value) {
  pictureContainer_ = value;
  if (value) value->FreeNotification(this);
  Invalidate();
}

void TVxOfficeButtonBase::SetURLColor(fw::TColor value) {
  if (urlColor_ == value) return;
  urlColor_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetButtonVertAlign(fw::TTextLayout value) {
  if (buttonVertAlign_ == value) return;
  buttonVertAlign_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetAlignment(fw::TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetEllipsis(bool value) {
  if (ellipsis_ == value) return;
  ellipsis_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetShadowOffset(int value) {
  if (shadowOffset_ == value) return;
  shadowOffset_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetShadowColor(fw::TColor value) {
  if (shadowColor_ == value) return;
  shadowColor_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetDisabledFontColor(fw::TColor value) {
  if (disabledFontColor_ == value) return;
  disabledFontColor_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::SetThemed(bool value) {
  if (themed_ == value) return;
  themed_ = value;
  Invalidate();
}

void TVxOfficeButtonBase::Loaded() {
  fw::TCustomControl::Loaded();
  // Remembered once the properties are loaded, because MouseMove replaces the cursor over an
  // anchor and has to put this one back afterwards.
  savedCursor_ = Cursor();
}

void TVxOfficeButtonBase::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Operation == fw::opRemove) {
    // Both pointers are tested separately, and cleared before the inherited handling, so that no
    // later paint reaches a component that is being removed.
    if (AComponent == static_cast<fw::TComponent*>(images_)) images_ = nullptr;
    if (AComponent == static_cast<fw::TComponent*>(pictureContainer_)) pictureContainer_ = nullptr;
  }
  fw::TCustomControl::Notification(AComponent, Operation);
}

// Right-aligned, centred and bottom-aligned parts are placed from the client size, so new bounds
// call for a whole repaint.
void TVxOfficeButtonBase::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  fw::TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  Invalidate();
}

bool TVxOfficeButtonBase::UseThemes() const {
  // The order matters: the function pointer is tested for null before it is called, as the theme
  // library may not have supplied it.
  return IsWinXPOrLater() && themed_ && ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive() &&
         IsComCtlVersion6();
}

bool TVxOfficeButtonBase::DrawThemedGlyph(int Part, int State, int Top) {
  if (!ThemeLib.OpenThemeData || !ThemeLib.DrawThemeBackground || !ThemeLib.CloseThemeData) return false;
  HTHEME theme = ThemeLib.OpenThemeData(Handle(), L"button");
  if (!theme) return false;
  const fw::TRect client = ClientRect();
  const bool right = alignment_ == fw::taRightJustify || UseRightToLeftReading();
  // The glyph box is 16 pixels square and stays one pixel off the right edge: in a client 120 wide
  // it runs from 103 to 119.
  const int left = right ? client.Right - 17 : 0;
  const RECT r{left, Top, left + 16, Top + 16};
  ThemeLib.DrawThemeBackground(theme, Canvas()->Handle(), Part, State, &r, nullptr);
  ThemeLib.CloseThemeData(theme);
  return true;
}

void TVxOfficeButtonBase::DrawBitmapGlyph(const std::string& Base, int TextHeight) {
  fw::TBitmap glyph;
  // Down wins over hot, so a button pressed under the pointer asks for the "D" picture.
  const std::string name = Base + (down_ ? "D" : (hot_ ? "H" : ""));
  try {
    glyph.LoadFromResourceName(GetModuleHandleA(nullptr), name);
  } catch (...) {
    return;  // a program without the glyphs draws none
  }
  glyph.SetTransparent(true);
  glyph.SetTransparentMode(fw::tmAuto);
  const fw::TRect client = ClientRect();
  int top = 0;
  switch (buttonVertAlign_) {
    // Centres the glyph on the first text line, which TextRect starts 4 pixels down. With text 13
    // high and a glyph 16 high, -3 / 2 gives -1 and the top is 3.
    case fw::tlTop: top = (TextHeight - glyph.Height()) / 2 + 4; break;
    case fw::tlCenter: top = client.Height() / 2 - glyph.Height() / 2; break;
    case fw::tlBottom: top = client.Bottom - glyph.Height(); break;
  }
  // The derived class has the last word on the height, since the radio button places its glyph
  // differently from the check box.
  top = GlyphTop(top, glyph.Height());
  const bool right = alignment_ == fw::taRightJustify || UseRightToLeftReading();
  const int left = right ? client.Right - glyph.Width() - 1 : 0;
  Canvas()->Draw(left, top, &glyph);
}

void TVxOfficeButtonBase::InvalidateGlyphStrip(int Right) {
  // Without a window there is nothing to invalidate; the first paint draws the current state
  // anyway.
  if (!HandleAllocated()) return;
  RECT r = ClientRect().ToRECT();
  r.right = Right;
  InvalidateRect(Handle(), &r, TRUE);
}

void TVxOfficeButtonBase::PaintParentBackground() { PaintParentImage(this, Canvas()->Handle()); }

// Starts from a plain drawing request with no hit point and no focused or hovered link. Callers
// then set HitTestOnly, MeasureOnly or the hit point on their own copy. Ellipsis and word wrap
// exclude each other. The cache and the container are passed as plain pointers, so the parameters
// must not outlive the control.
THTMLTextParams TVxOfficeButtonBase::CaptionParams(const fw::TRect& Bounds) {
  THTMLTextParams p;
  p.Text = Caption();
  p.Bounds = Bounds;
  p.ImageList = images_;
  p.HitX = 0;
  p.HitY = 0;
  p.FocusLink = -1;
  p.HoverLink = -1;
  p.ShadowOffset = shadowOffset_;
  p.WordWrap = !ellipsis_;
  p.PictureScale = 1.0;
  p.LinkColor = urlColor_;
  p.HoverBackColor = fw::clNone;
  p.HoverTextColor = fw::clNone;
  p.ShadowColor = shadowColor_;
  p.PictureCache = pictureCache_.get();
  p.PictureContainer = pictureContainer_;
  p.BiDiMode = EngineBiDiMode();
  return p;
}

fw::TRect TVxOfficeButtonBase::TextRect(int Indent) {
  fw::TRect r = ClientRect();
  // The indent is taken from the side the glyph is on. For a client of 120 x 20 and an indent of
  // 16, the text gets (16, 4, 120, 20) beside a left glyph and (0, 4, 104, 20) beside a right one.
  if (alignment_ == fw::taRightJustify || UseRightToLeftReading()) {
    r.Left = 0;
    r.Right -= Indent;
  } else {
    r.Left += Indent;
  }
  r.Top += 4;
  return r;
}

fw::TSize TVxOfficeButtonBase::DrawCaption(fw::TRect& Text) {
  fw::TCanvas* canvas = Canvas();
  const std::string caption = Caption();
  // A right-to-left caption without a closing tag bypasses the HTML engine and is drawn by GDI,
  // aligned right.
  if (BiDiMode() == fw::bdRightToLeft && caption.find("</") == std::string::npos) {
    canvas->Brush()->SetStyle(fw::bsClear);
    RECT r = Text.ToRECT();
    if (!Enabled()) {
      canvas->Font()->SetColor(fw::clWhite);
      // The disabled look is a white copy one pixel down and right, with the text in the disabled
      // colour over it; the white has to go first.
      RECT shifted{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
      canvas->TextExtent("");
      DrawTextA(canvas->Handle(), caption.c_str(), -1, &shifted, DT_RIGHT);
      canvas->Font()->SetColor(disabledFontColor_);
    }
    canvas->TextExtent("");
    SetTextColor(canvas->Handle(), fw::ColorToRGB(canvas->Font()->Color()));
    DrawTextA(canvas->Handle(), caption.c_str(), -1, &r, DT_RIGHT);
    // This path measures nothing: it returns the size of the whole text rectangle, so a focus
    // frame built from it spans that rectangle.
    return fw::TSize{Text.Width(), Text.Height()};
  }
  THTMLTextParams measure = CaptionParams(Text);
  // A first pass fetches the caption's size, which is needed before drawing to place right-to-left
  // text.
  measure.HitTestOnly = true;
  DrawHTMLTextOffice(canvas, measure, 0);
  const fw::TSize size{measure.TextWidth, measure.TextHeight};
  // Text is the caller's rectangle, so the move also reaches the focus frame drawn afterwards.
  // With a right edge of 104 and a caption 60 wide, the left edge becomes 41.
  if (UseRightToLeftReading()) Text.Left = Text.Right - size.cx - 3;
  if (Enabled()) {
    THTMLTextParams draw = CaptionParams(Text);
    DrawHTMLTextOffice(canvas, draw, 0);
  } else {
    THTMLTextParams shadow = CaptionParams(Text.Offset(1, 1));
    shadow.LinkColor = fw::clWhite;
    // The font colour is borrowed for the two disabled passes and put back at the end.
    const fw::TColor color = canvas->Font()->Color();
    canvas->Font()->SetColor(fw::clWhite);
    DrawHTMLTextOffice(canvas, shadow, 0);
    canvas->Font()->SetColor(disabledFontColor_);
    THTMLTextParams draw = CaptionParams(Text);
    draw.LinkColor = fw::clGray;
    DrawHTMLTextOffice(canvas, draw, 0);
    canvas->Font()->SetColor(color);
  }
  return size;
}

std::string TVxOfficeButtonBase::IsAnchor(int X, int Y) {
  fw::TRect bounds = ClientRect();
  bounds.Left += 17;
  bounds.Top += 4;
  THTMLTextParams p = CaptionParams(bounds);
  p.HitTestOnly = true;
  p.HitX = X;
  p.HitY = Y;
  // The hit test lays the text out again, so the canvas needs the control's font here too, outside
  // any painting.
  Canvas()->SetFont(Font());
  return DrawHTMLTextOffice(Canvas(), p, 0) ? p.HitLink : std::string();
}

bool TVxOfficeButtonBase::ClickAnchor(int X, int Y) {
  // The focus is required first, so a click that arrives while the control is unfocused is not
  // taken as a click on an anchor.
  if (!focused_) return false;
  const std::string anchor = IsAnchor(X, Y);
  if (anchor.empty()) return false;
  // The marks are searched anywhere in the anchor, not just at its start. Other anchors go to the
  // program as they are.
  if (anchor.find("://") != std::string::npos || anchor.find("mailto:") != std::string::npos) {
    fw::ShellOpen(nullptr, anchor);
  } else {
    FireEvent(Completed(), OnAnchorClick, this, anchor);
  }
  return true;
}

void TVxOfficeButtonBase::MouseMove(fw::TShiftState Shift, int X, int Y) {
  // While the mouse is captured, the pressed look follows the pointer: dragging off the control
  // lifts it, coming back restores it. The edges count as inside.
  if (MouseCapture()) {
    const bool inside = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
    down_ = inside;
  }
  if (focused_) {
    const std::string anchor = IsAnchor(X, Y);
    if (!anchor.empty()) {
      // The same anchor is not reported again while the hand cursor shows. Moving straight from
      // one anchor to another raises OnAnchorEnter for the second without an OnAnchorExit between
      // them.
      if (Cursor() == fw::crDefault || anchor != currentAnchor_) {
        currentAnchor_ = anchor;
        SetCursor(fw::crHandPoint);
        FireEvent(Completed(), OnAnchorEnter, this, anchor);
      }
    } else if (Cursor() == fw::crHandPoint) {
      SetCursor(savedCursor_);
      FireEvent(Completed(), OnAnchorExit, this, std::string());
    }
  }
  fw::TCustomControl::MouseMove(Shift, X, Y);
}

void TVxOfficeButtonBase::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_ERASEBKGND:
      // Reported as erased without painting, which avoids flicker; Paint lays the parent's image
      // down itself.
      Message.Result = 1;
      return;
    case fw::CM_ENABLEDCHANGED:
      fw::TCustomControl::Dispatch(Message);
      Invalidate();
      return;
    case WM_LBUTTONUP: {
      // The release lets its own press's mouse go.
      const FlagScope releasing(releasing_);
      // MouseUp gives the capture back, which sends WM_CAPTURECHANGED before the call returns.
      // Without the flag, that message would clear pressed_ before MouseUp tests it, and no click
      // would ever count.
      fw::TCustomControl::Dispatch(Message);
      return;
    }
    case WM_CAPTURECHANGED:
      // The mouse taken from a press (not let go by the press's own release): the press ends without a
      // click and shows no more.
      if (!releasing_ && (pressed_ || down_)) {
        pressed_ = false;
        down_ = false;
        Invalidate();
      }
      break;
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      hot_ = Message.Msg == fw::CM_MOUSEENTER;
      if (HandleAllocated()) {
        // The glyph is drawn at once, outside Paint, so the font Paint would have set is set here.
        Canvas()->SetFont(Font());
        DrawButton();
      }
      break;
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

void TVxOfficeButtonBase::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key == VK_RETURN && ReturnIsTab()) {
    Key = VK_TAB;
    // Posted rather than handled here, so the Tab comes through the message loop like a typed one
    // and can move the focus.
    PostMessageA(Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
  // Only a Space that went down here presses the button (not the repeats of one held elsewhere).
  if (Key == VK_SPACE && KeyPresses().Held(VK_SPACE)) down_ = true;
  fw::TCustomControl::KeyDown(Key, Shift);
}

void TVxOfficeButtonBase::KeyPressesGivenUp() {
  // With the mouse captured the pressed look belongs to a mouse press, which giving up the keys
  // must not end.
  if (MouseCapture()) return;
  down_ = false;
  Invalidate();
}

}  // namespace ui
