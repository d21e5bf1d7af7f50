/*
 * Turns mouse messages into a pressed look, a Down state and clicks, and paints the result on the
 * parent's canvas. Dispatch tracks the press in pressed_, and every change of state invalidates
 * the button so that Paint draws it again. Buttons of a group hold no links to each other: a
 * change is broadcast through the parent as CM_BUTTONPRESSED, and each receiver compares the group
 * number and adjusts itself.
 */
#include "framework/controls/speed_button.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/controls/button_face.h"
#include "framework/controls/win_control.h"

namespace fw {

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBoundsFields(0, 0, 23, 22);
  controlStyle_.Exclude(csSetCaption).Include(csOpaque);
  SetParentColor(false);
  SetColor(clBtnFace);
  glyph_.SetTransparent(true);
  glyph_.OnChange = [this](TObject*) { Invalidate(); };
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  if (down_ && !allowAllUp_) return;  // the group keeps one button down
  down_ = value;
  // down_ must be set before this call, because the receivers read it from the sender to decide
  // whether to come up.
  if (value) UpdateExclusive();
  Invalidate();
}

void TSpeedButton::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int value) {
  if (groupIndex_ == value) return;
  groupIndex_ = value;
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
  if (allowAllUp_ == value) return;
  allowAllUp_ = value;
  UpdateExclusive();
}

void TSpeedButton::SetSpacing(int value) {
  spacing_ = std::max(value, 0);
  Invalidate();
}

// The group number travels in WParam and the sender in LParam. Without a parent there are no
// siblings to tell, so nothing is sent.
void TSpeedButton::UpdateExclusive() {
  if (groupIndex_ == 0 || Parent() == nullptr) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

void TSpeedButton::ButtonPressed(TSpeedButton* sender) {
  if (sender == this) return;
  if (sender->down_ && down_) {
    // The field is cleared directly because SetDown(false) would be refused while allowAllUp_ is
    // false.
    down_ = false;
    Invalidate();
  }
  // Copied even when the sender is not down: this is how SetAllowAllUp reaches the group. A button
  // that joins through SetGroupIndex hands its own setting to the others in the same way.
  allowAllUp_ = sender->allowAllUp_;
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (Enabled()) {
        pressed_ = true;
        Invalidate();
      }
      break;
    case WM_MOUSEMOVE:
      if (controlState_.Contains(csLButtonDown)) {
        // While the button is held, the pointer may be left of or above the control, so the
        // coordinates are read as signed values.
        const bool inside = ClientRect().Contains(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        if (inside != pressed_) {
          pressed_ = inside;
          Invalidate();
        }
      }
      break;
    case WM_LBUTTONUP:
      if (pressed_) {
        pressed_ = false;
        Invalidate();
        if (groupIndex_ != 0) {
          // A group button goes down; pressing the one that is down lifts it only when all may be up. The
          // press is a click when it changed Down, whatever the platform counts as a click (a double click's
          // second press is none); the release then goes on as a release only.
          controlState_.Exclude(csClicked);
          // With down_ and allowAllUp_ both true the argument is false and the button comes up.
          // With down_ true and allowAllUp_ false it is true, SetDown changes nothing, and no
          // click follows.
          downWatch_.Run([this] { SetDown(!(down_ && allowAllUp_)); }, [this] { Click(); });
        }
      }
      break;
    case WM_CAPTURECHANGED:
      // The mouse taken from the press: its release is no click.
      if (pressed_) {
        pressed_ = false;
        Invalidate();
      }
      break;
    case CM_BUTTONPRESSED:
      if (static_cast<int>(Message.WParam) == groupIndex_) {
        if (auto* sender = dynamic_cast<TSpeedButton*>(reinterpret_cast<TControl*>(Message.LParam)))
          ButtonPressed(sender);
      }
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      mouseIn_ = Message.Msg == CM_MOUSEENTER;
      // Only the flat look depends on mouseIn_; a raised button looks the same with the mouse over
      // it.
      if (flat_) Invalidate();
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

void TSpeedButton::Paint() {
  TCanvas* canvas = Canvas();
  const bool sunken = Sunken();
  RECT face = ClientRect().ToRECT();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(TRect::FromRECT(face));
  if (!flat_) {
    // DFCS_ADJUSTRECT, like BF_ADJUST below, shrinks face to the area inside the border, and the
    // content is then laid out in what remains.
    DrawFrameControl(canvas->Handle(), &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (sunken ? DFCS_PUSHED : 0));
  } else if (sunken || (mouseIn_ && Enabled())) {
    DrawEdge(canvas->Handle(), &face, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  }
  canvas->SetFont(Font());
  DrawButtonContent(canvas, ButtonFace{TRect::FromRECT(face), sunken, Enabled(), &glyph_, Caption(), spacing_});
}

}  // namespace fw
