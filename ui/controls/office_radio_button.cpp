/*
 * A radio button that keeps at most one choice among the siblings of its parent with the same
 * group index. Mouse release, space bar, accelerator and keyboard focus all end in SetChecked,
 * which moves the tab stop along with the choice and unchecks the others. Focus given by the mouse
 * is marked in Dispatch, so that DoEnter leaves the choice to MouseUp. Painting follows the base's
 * scheme, with its own vertical placement of glyph and caption.
 */
#include "ui/controls/office_radio_button.h"

#include "framework/controls/accelerators.h"
#include "framework/controls/messages.h"
#include "ui/foundation/banded_gradient.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/style_detection.h"
#include "ui/controls/html_text_office.h"

namespace ui {

TCustomVxOfficeRadioButton::TCustomVxOfficeRadioButton(fw::TComponent* AOwner) : TVxOfficeButtonBase(AOwner) {
  SetBounds(Left(), Top(), 135, 20);
}

void TCustomVxOfficeRadioButton::SetChecked(bool value) {
  CheckBy([&] {
    if (checked_ == value) return;
    // The tab stop follows the choice, so Tab reaches the group at its checked button.
    SetTabStop(value);
    // Set before the siblings are visited, so this button already counts as checked while they
    // change. With A checked among A, B and C, checking B turns A off, and C returns early as it
    // was off already. Unchecking visits no siblings, so the calls go no deeper, and a group may
    // be left without a choice.
    checked_ = value;
    if (value) {
      if (fw::TWinControl* parent = Parent()) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
          auto* sibling = dynamic_cast<TCustomVxOfficeRadioButton*>(parent->Controls(i));
          if (sibling && sibling != this && sibling->groupIndex_ == groupIndex_) sibling->SetChecked(false);
        }
      }
    }
    Invalidate();
  });
}

void TCustomVxOfficeRadioButton::DoClick() {
  // A checked state read while the component loads is not a user's choice and raises no OnClick.
  if (!ComponentState().Contains(fw::csLoading)) FireEvent(Completed(), OnClick, this);
}

void TCustomVxOfficeRadioButton::Paint() {
  fw::TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  if (background_ || IsWinXPOrLater()) PaintParentBackground();
  DrawButton();
  fw::TRect text = TextRect(TextIndent());
  // The caption's height is needed before it can be centred or set at the bottom, so it is
  // measured first.
  if (ButtonVertAlign() != fw::tlTop) {
    THTMLTextParams measure = CaptionParams(text);
    measure.MeasureOnly = true;
    DrawHTMLTextOffice(canvas, measure, 0);
    const int h = measure.TextHeight;
    // In a button 20 high the text rectangle runs from 4 to 20. A caption 13 high then starts at 4
    // - 3 + 3 / 2 = 2 when centred, and at 20 - 13 - 3 = 4 at the bottom.
    text.Top = ButtonVertAlign() == fw::tlCenter ? text.Top - 3 + (text.Bottom - text.Top - h) / 2
                                                 : text.Bottom - h - 3;
  }
  const fw::TSize size = DrawCaption(text);
  if (focused_ && checked_ && TabStop() && ShowFocus()) {
    // Unlike the check box's, this frame starts at 0 and so takes in a glyph at the left.
    DrawDottedFocusRect(canvas, fw::Rect(0, text.Top - 1, text.Left + size.cx + 1, ClientRect().Bottom - 1),
                        canvas->Font()->Color());
  }
}

// At the top the glyph sits at a fixed 4, whatever its height or the text's; at the bottom it is
// raised by 2, and centred it keeps the base's value.
int TCustomVxOfficeRadioButton::GlyphTop(int Top, int Height) const {
  switch (ButtonVertAlign()) {
    case fw::tlTop: return 4;
    case fw::tlBottom: return Top - 2;
    default: return Top;
  }
  (void)Height;
}

void TCustomVxOfficeRadioButton::DrawButton() {
  if (UseThemes()) {
    int top = 0;
    switch (ButtonVertAlign()) {
      case fw::tlTop: top = 4; break;
      case fw::tlCenter: top = ClientRect().Height() / 2 - 8; break;
      case fw::tlBottom: top = ClientRect().Bottom - 16; break;
    }
    // States 1 to 4 are the unchecked looks and 5 to 8 the checked ones, each in the order normal,
    // hot, pressed, disabled. A checked button under the pointer is 6; once disabled it is 8,
    // whatever the other flags say.
    const int state = !Enabled() ? (checked_ ? 8 : 4)
                      : down_    ? (checked_ ? 7 : 3)
                      : hot_     ? (checked_ ? 6 : 2)
                                 : (checked_ ? 5 : 1);
    if (DrawThemedGlyph(2, state, top)) return;
  }
  DrawBitmapGlyph(checked_ ? "NRVOFRC" : "NRVOFRU", Canvas()->TextHeight("gh"));
}

void TCustomVxOfficeRadioButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  pressed_ = true;
  bool anchor = false;
  // For the left button, Dispatch has already asked for the focus, so even the first click can act
  // on an anchor.
  if (focused_) anchor = ClickAnchor(X, Y);
  else if (CanFocus()) SetFocus();
  if (!anchor) {
    TVxOfficeButtonBase::MouseDown(Button, Shift, X, Y);
    SetMouseCapture(true);
    down_ = true;
  }
  Invalidate();
}

void TCustomVxOfficeRadioButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  SetMouseCapture(false);
  down_ = false;
  const bool inside = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
  // A press dragged off the button and released outside chooses nothing, and a button already
  // checked is not set again.
  if (inside && pressed_ && !checked_ && !ReleaseOfAnInterruptedPress()) SetChecked(true);
  TVxOfficeButtonBase::MouseUp(Button, Shift, X, Y);
  pressed_ = false;
  Invalidate();
}

void TCustomVxOfficeRadioButton::KeyUp(WORD& Key, fw::TShiftState /*Shift*/) {
  if (Key != VK_SPACE) return;
  down_ = false;
  // The press has to have begun here and not been given up; otherwise the release just lifts the
  // pressed look.
  if (KeyPresses().ReleaseEndsPress() && !checked_) SetChecked(true);
}

void TCustomVxOfficeRadioButton::DoEnter() {
  TVxOfficeButtonBase::DoEnter();
  focused_ = true;
  // A focus the keyboard gives checks the button; one the mouse gives waits for the click's release, which
  // checks it (MouseUp). A click whose release never comes here (a box shown in between took it) chooses
  // nothing: the button never shows a choice its OnClick did not report.
  if (!focusByMouse_) SetChecked(true);
  // The focus frame takes in the caption: the whole button paints again, not only its glyph.
  if (ShowFocus()) Invalidate();
  else InvalidateGlyphStrip(16);
}

void TCustomVxOfficeRadioButton::DoExit() {
  TVxOfficeButtonBase::DoExit();
  focused_ = false;
  const bool background = background_;
  // Forces the parent's image under this one repaint so that the focus frame disappears, then
  // gives the setting back.
  background_ = true;
  Repaint();
  background_ = background;
}

void TCustomVxOfficeRadioButton::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_DIALOGCHAR && fw::IsAccel(Message.WParam, Caption()) && CanFocus()) {
    // The accelerator chooses the button without moving the focus to it; on a checked button it
    // changes nothing.
    SetChecked(true);
    Message.Result = 1;
    return;
  }
  if (Message.Msg == WM_LBUTTONDOWN) {
    // DoEnter runs inside SetFocus and reads the flag there. It is cleared right afterwards, so
    // that a later focus from the keyboard checks the button again.
    focusByMouse_ = true;
    if (CanFocus() && !focused_) SetFocus();
    focusByMouse_ = false;
  }
  TVxOfficeButtonBase::Dispatch(Message);
}

}  // namespace ui
