/*
 * A three-state check box whose changes all pass through one state watch, so that a change is
 * reported once and an attempt that leaves the state alone is not reported. Mouse, space bar and
 * BM_SETCHECK run inside ChangeByUser and report through Click, while the accelerator and Checked
 * set by the program report through OnClick. Toggle and SetState are the silent steps inside those
 * ways. Painting goes from the parent's image to the glyph, the caption and last the focus frame.
 * The action link and ActionChange carry an action's state into the box.
 */
#include "ui/controls/office_check_box.h"

#include "framework/actions/action.h"
#include "framework/controls/accelerators.h"
#include "framework/controls/messages.h"
#include "ui/foundation/banded_gradient.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/html_engine.h"

namespace ui {

// The watch reads state_ through the lambda, so it sees the value before and after a change
// whichever method made it.
TCustomVxOfficeCheckBox::TCustomVxOfficeCheckBox(fw::TComponent* AOwner)
    : TVxOfficeButtonBase(AOwner), stateWatch_([this] { return state_; }) {
  SetBounds(Left(), Top(), 120, 20);
  // The class raises the click itself after the state has moved, so the control's own click events
  // are turned off.
  controlStyle_.Exclude(fw::csClickEvents);
}

// Reports nothing by itself and repaints a strip 20 pixels wide at the glyph's side: 100 to 120 in
// a right-aligned box 120 wide, else 0 to 20.
void TCustomVxOfficeCheckBox::SetState(fw::TCheckBoxState value) {
  if (state_ == value) return;
  state_ = value;
  if (HandleAllocated() && Parent()) {
    RECT r = ClientRect().ToRECT();
    if (Alignment() == fw::taRightJustify) r.left = r.right - 20;
    else r.right = 20;
    InvalidateRect(Handle(), &r, TRUE);
  }
}

// The program's Checked reports through OnClick; a user's way reports through the click (the action, or OnClick).
void TCustomVxOfficeCheckBox::SetChecked(bool value) {
  stateWatch_.Run(
      [&] {
        if (value == (state_ == fw::cbChecked)) return;
        state_ = value ? fw::cbChecked : fw::cbUnchecked;
        Invalidate();
      },
      [this] { FireEvent(Completed(), OnClick, this); });
}

// Called by itself, a toggle reports nothing: the way that called it reports.
void TCustomVxOfficeCheckBox::Toggle() {
  if (readOnly_) return;
  // The empty report keeps SetChecked's OnClick from firing inside. A grayed box counts as not
  // checked, so toggling it checks it.
  stateWatch_.Run([this] { SetChecked(!Checked()); }, [] {});
}

void TCustomVxOfficeCheckBox::ChangeByUser(const std::function<void()>& change) {
  stateWatch_.Run(change, [this] { Click(); });
}

void TCustomVxOfficeCheckBox::Paint() {
  Canvas()->SetFont(Font());
  if (background_ || IsWinXPOrLater()) PaintParentBackground();
  DrawButton();
  fw::TRect text = TextRect(TextIndent());
  // DrawCaption may move text.Left for right-to-left reading, so the frame below is computed after
  // it. A caption 60 wide starting at 16 gets a frame from 16 to 79.
  const fw::TSize size = DrawCaption(text);
  if (focused_ && TabStop() && ShowFocus()) {
    DrawDottedFocusRect(Canvas(), fw::Rect(text.Left, text.Top, text.Left + size.cx + 3, text.Top + size.cy),
                        Canvas()->Font()->Color());
  }
}

void TCustomVxOfficeCheckBox::DrawButton() {
  // Measured with whatever font the canvas holds, so callers set the control's font first.
  const int textHeight = Canvas()->TextHeight("gh");
  if (UseThemes()) {
    int top = 0;
    switch (ButtonVertAlign()) {
      case fw::tlTop: top = (textHeight - 16) / 2 + 4; break;
      case fw::tlCenter: top = ClientRect().Height() / 2 - 8; break;
      case fw::tlBottom: top = ClientRect().Bottom - 16; break;
    }
    // The theme numbers four looks in a row for each check state: normal, hot, pressed, disabled.
    // A checked box held down is 5 + 2 = 7, a disabled grayed one 9 + 3 = 12. Disabled wins over
    // pressed, and pressed over hot.
    int state = state_ == fw::cbChecked ? 5 : (state_ == fw::cbGrayed ? 9 : 1);
    state += !Enabled() ? 3 : (down_ ? 2 : (hot_ ? 1 : 0));
    if (DrawThemedGlyph(3, state, top)) return;
  }
  // Reached without themes and also when the theme class could not be opened.
  const char* base = state_ == fw::cbChecked ? "NRVOFCC" : (state_ == fw::cbGrayed ? "NRVOFCG" : "NRVOFCU");
  DrawBitmapGlyph(base, textHeight);
}

void TCustomVxOfficeCheckBox::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  if (Button != fw::mbLeft) {
    TVxOfficeButtonBase::MouseDown(Button, Shift, X, Y);
    return;
  }
  pressed_ = true;
  bool anchor = false;
  // A box without a tab stop takes no focus from the mouse either: it would hold the focus without showing it,
  // and the next Space would toggle it unseen. The click toggles it all the same.
  if (focused_) anchor = ClickAnchor(X, Y);
  else if (TabStop() && CanFocus()) SetFocus();
  if (!anchor) {
    TVxOfficeButtonBase::MouseDown(Button, Shift, X, Y);
    // With the capture held, the release arrives here even when the pointer has left the box, and
    // MouseMove can follow the press.
    SetMouseCapture(true);
    down_ = true;
  }
  InvalidateGlyphStrip(16);
}

void TCustomVxOfficeCheckBox::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  // Letting the capture go does not clear pressed_ here, since the base marks the release while it
  // is handled.
  SetMouseCapture(false);
  down_ = false;
  const bool inside = X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
  // A press a message box came between is no click, whatever its release.
  if (inside && (focused_ || !TabStop()) && pressed_ && !ReleaseOfAnInterruptedPress()) {
    ChangeByUser([this] { Toggle(); });
  }
  TVxOfficeButtonBase::MouseUp(Button, Shift, X, Y);
  // The click has already run the program's handlers, which may have hidden the box or begun to
  // destroy it, so its state is asked again before repainting.
  if (HandleAllocated() && !ComponentState().Contains(fw::csDestroying) && Visible()) InvalidateGlyphStrip(16);
  pressed_ = false;
}

void TCustomVxOfficeCheckBox::KeyUp(WORD& Key, fw::TShiftState /*Shift*/) {
  if (Key != VK_SPACE) return;
  down_ = false;
  // A release whose press began elsewhere or was given up changes nothing beyond the pressed look.
  if (!KeyPresses().ReleaseEndsPress()) return;
  ChangeByUser([this] { Toggle(); });
}

void TCustomVxOfficeCheckBox::DoEnter() {
  TVxOfficeButtonBase::DoEnter();
  focused_ = true;
  if (ShowFocus()) Invalidate();
  else InvalidateGlyphStrip(16);
}

void TCustomVxOfficeCheckBox::DoExit() {
  TVxOfficeButtonBase::DoExit();
  focused_ = false;
  const bool background = background_;
  // The old focus frame has to be covered by the parent's image even when ParentBackground is off.
  // Repaint paints before it returns, so the setting can be restored right after it.
  background_ = true;
  Repaint();
  background_ = background;
}

void TCustomVxOfficeCheckBox::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_DIALOGCHAR && fw::IsAccel(Message.WParam, Caption()) && CanFocus()) {
    // The held accelerator's repeats toggle no more.
    if (!fw::IsAutoRepeat(Message.LParam)) {
      // Toggle is silent, so the watch round it reports, here by OnClick directly instead of
      // Click.
      stateWatch_.Run([this] { Toggle(); }, [this] { FireEvent(Completed(), OnClick, this); });
    }
    if (TabStop()) SetFocus();
    Message.Result = 1;
    return;
  }
  // 0, 1 and 2 stand for unchecked, checked and grayed; larger values change nothing. ReadOnly is
  // not asked, since this way does not go through Toggle. The message still goes on to the base.
  if (Message.Msg == BM_SETCHECK && Message.WParam <= 2) {
    const WPARAM wanted = Message.WParam;
    ChangeByUser([this, wanted] {
      if (wanted == 2) SetState(fw::cbGrayed);
      else SetChecked(wanted == 1);
    });
  }
  TVxOfficeButtonBase::Dispatch(Message);
}

// ---- action link ----

TVxOfficeCheckBoxActionLink::TVxOfficeCheckBoxActionLink(TCustomVxOfficeCheckBox* AClient)
    : fw::TControlActionLink(AClient), box_(AClient) {}

bool TVxOfficeCheckBoxActionLink::IsCheckedLinked() const {
  return fw::TControlActionLink::IsCheckedLinked() && box_->Checked() == CustomAction()->Checked();
}

void TVxOfficeCheckBoxActionLink::SetChecked(bool value) {
  // A box that no longer agrees with its action is left alone, so a state the user chose is not
  // overwritten through the link.
  if (IsCheckedLinked()) box_->SetChecked(value);
}

fw::TControlActionLink* TCustomVxOfficeCheckBox::CreateActionLink() {
  return fw::Create<TVxOfficeCheckBoxActionLink>(this);
}

void TCustomVxOfficeCheckBox::ActionChange(fw::TObject* Sender, bool CheckDefaults) {
  TVxOfficeButtonBase::ActionChange(Sender, CheckDefaults);
  // A sender that is not an action carries none of these values and gets the inherited handling
  // alone.
  auto* action = dynamic_cast<fw::TCustomAction*>(Sender);
  if (action == nullptr) return;
  SetCaption(action->Caption());
  // Uses the ordinary setter, so a changed state is reported like one set by the program.
  SetChecked(action->Checked());
  SetEnabled(action->Enabled());
}

}  // namespace ui
