// How a glow button reacts to the pointer and the keyboard: hot and pressed fades, click or drop-down menu,
// the release that completes a click, check toggling, tracking, dialog keys and the auto-repeat.
#include <windowsx.h>

#include <algorithm>

#include "framework/controls/accelerators.h"
#include "framework/controls/drag_drop.h"
#include "framework/controls/messages.h"
#include "framework/forms/form.h"
#include "framework/menus/menu.h"
#include "framework/messaging/timer.h"
#include "ui/controls/custom_glow_button.h"
#include "ui/controls/glow_face.h"
#include "ui/foundation/fire_event.h"

namespace ui {

namespace {

// Hot tracking of the drop-down part uses a narrower band than a press does.
constexpr int kDropDownHotBand = 12;

}  // namespace

// ---- fades ----

void TVxCustomGlowButton::StartFadeTimer() {
  if (Fading() || GlowFadeInterval() <= 0) return;
  if (fadeTimer_ == nullptr) {
    fadeTimer_ = fw::Create<fw::TTimer>(this);
    fadeTimer_->SetEnabled(false);
    fadeTimer_->OnTimer = [this](fw::TObject*) { FadeTimerTick(); };
  }
  fadeTimer_->SetInterval(static_cast<unsigned>(GlowFadeInterval()));
  fadeTimer_->SetEnabled(true);
}

// The timer object stays (its own tick may be what ends the fade); a stopped timer counts as none.
void TVxCustomGlowButton::StopFadeTimer() {
  if (fadeTimer_ != nullptr) fadeTimer_->SetEnabled(false);
}

void TVxCustomGlowButton::FadeTimerTick() {
  if (fadeMode_ == 0 || fadeMode_ == 1) {
    int& fade = fadeMode_ == 0 ? hotFade_ : downFade_;
    fade += fadeStep_;
    const bool ended = (fade > 100 && fadeStep_ > 0) || (fade < 0 && fadeStep_ < 0);
    if (!ended) {
      Invalidate();
      return;
    }
    fade = std::clamp(fade, 0, 100);
    if (fadeMode_ == 1 && fadeStep_ < 0) {
      pressedGlow_ = false;
      pressedOutside_ = false;
    }
  }
  // An ended fade, or a tick with nothing to fade: the timer goes.
  fadeMode_ = 2;
  StopFadeTimer();
  Invalidate();
}

// ---- pointer ----

void TVxCustomGlowButton::MouseEntered() {
  FireEvent(Completed(), OnMouseEnter, this);
  if (mouseInside_) return;
  hotColors_ = true;
  if (pressedOutside_) pressedGlow_ = true;
  StartFadeTimer();
  if (!pressedGlow_ && fadeMode_ != 1) {
    fadeStep_ = kFadeStep;
    fadeMode_ = 0;
  }
  Invalidate();
  mouseInControl_ = true;
  mouseInside_ = true;
}

void TVxCustomGlowButton::MouseLeft() {
  FireEvent(Completed(), OnMouseLeave, this);
  if (!mouseInside_) return;
  mouseInside_ = false;
  mouseInControl_ = false;
  hotColors_ = false;
  overDropDown_ = false;
  // Held while leaving: the press is remembered for a return; otherwise the hot look fades from full.
  if (pressedGlow_ && mouseDown_) pressedOutside_ = true;
  else hotFade_ = 100;
  pressedGlow_ = false;
  fadeStep_ = -kFadeStep;
  fadeMode_ = 0;
  Invalidate();
  StartFadeTimer();
}

bool TVxCustomGlowButton::InsideClient(int X, int Y) {
  // The bottom row counts as inside.
  return X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
}

fw::TPoint TVxCustomGlowButton::DropDownPoint() {
  const fw::TPoint local = dropDownDirection_ == ddDown ? fw::TPoint{Left(), Top() + Height()}
                                                        : fw::TPoint{Left() + Width(), Top()};
  if (Parent() != nullptr) return Parent()->ClientToScreen(local);
  return ClientToScreen(fw::TPoint{local.X - Left(), local.Y - Top()});
}

void TVxCustomGlowButton::PressOpensMenu() {
  mouseInControl_ = false;
  FireEvent(Completed(), OnDropDown, this);
  if (dropDownMenu_ == nullptr) return;
  dropDownMenu_->SetPopupComponent(this);
  pressedGlow_ = !dropDownSplit_;
  menuShowing_ = true;
  mouseInside_ = false;
  Repaint();
  const fw::TPoint at = DropDownPoint();
  try {
    dropDownMenu_->Popup(at.X, at.Y);
  } catch (...) {
    pressedGlow_ = false;
    menuShowing_ = false;
    throw;
  }
  pressedGlow_ = false;
  menuShowing_ = false;
  POINT cursor{};
  GetCursorPos(&cursor);
  const fw::TPoint p = ScreenToClient(fw::TPoint{cursor.x, cursor.y});
  if (!ClientRect().Contains(p)) {
    mouseInside_ = false;
    mouseInControl_ = false;
    hotColors_ = false;
    overDropDown_ = false;
  }
  Repaint();
}

void TVxCustomGlowButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != fw::mbLeft) return;
  if (repeatClick_) {
    if (repeatTimer_ == nullptr) repeatTimer_ = fw::Create<fw::TTimer>(this);
    repeatTimer_->OnTimer = [this](fw::TObject*) { RepeatTimerTick(); };
    repeatTimer_->SetInterval(static_cast<unsigned>(initRepeatPause_));
    repeatTimer_->SetEnabled(true);
  }
  pressedGlow_ = true;
  mouseDown_ = true;
  if (TabStop() && CanFocus()) SetFocus();
  StartFadeTimer();
  fadeStep_ = kFadeStep;
  fadeMode_ = 1;
  const bool onDropDownPart = dropDownPosition_ == dpRight ? X > Width() - kGlowDropDownPart
                                                           : Y > Height() - kGlowDropDownPart;
  const bool opensMenu = (!dropDownButton_ && DropDownOnly()) ||
                         (dropDownButton_ && dropDownSplit_ && onDropDownPart) ||
                         (dropDownButton_ && !dropDownSplit_ && style_ == bsButton && groupIndex_ <= 0);
  if (!opensMenu) {
    BeginPress();
    // A box that came as the press took the focus took the mouse from it too.
    EndPressThatLostTheMouse();
    return;
  }
  // A press that opens the menu is no click, whatever its release.
  controlState_.Exclude(fw::csClicked);
  PressOpensMenu();
  Invalidate();
}

void TVxCustomGlowButton::LeftButtonReleased(fw::TMessage& Message) {
  fadeStep_ = -kFadeStep;
  fadeMode_ = 1;
  mouseDown_ = false;
  pressedOutside_ = false;
  StartFadeTimer();
  if (pressPending_) {
    if (groupIndex_ == 0) mouseInControl_ = style_ == bsCheck;
    UpdateTracking();
    // A click is a release inside an enabled button with no message box come between since the press.
    const bool click = InsideClient(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)) && Enabled() &&
                       !ReleaseOfAnInterruptedPress();
    EndPress(click, [this] { Click(); });
  }
  // The press's end clicked, or did not: the framework's release only reports the release.
  controlState_.Exclude(fw::csClicked);
  fw::TCustomControl::Dispatch(Message);
  if (style_ == bsCheck || groupIndex_ > 0) Repaint();
  Invalidate();
}

void TVxCustomGlowButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseUp(Button, Shift, X, Y);
  if (repeatTimer_ != nullptr) repeatTimer_->SetEnabled(false);
}

void TVxCustomGlowButton::RepeatTimerTick() {
  if (repeatTimer_ != nullptr) repeatTimer_->SetInterval(static_cast<unsigned>(repeatPause_));
  if (!pressedGlow_ || !MouseCapture()) return;
  try {
    Click();
  } catch (...) {
    if (repeatTimer_ != nullptr) repeatTimer_->SetEnabled(false);
    throw;
  }
}

void TVxCustomGlowButton::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseMove(Shift, X, Y);
  UpdateTracking();
  const bool over = dropDownButton_ && (dropDownPosition_ == dpRight ? X > Width() - kDropDownHotBand
                                                                     : Y > Height() - kDropDownHotBand);
  if (over != overDropDown_) {
    overDropDown_ = over;
    Invalidate();
  }
  mouseInControl_ = true;
  if (!pressPending_) return;
  std::uint8_t wanted = down_ ? gbsGroupDown : gbsUp;
  if (InsideClient(X, Y)) wanted = down_ ? gbsGroupDown : gbsPressed;
  if (style_ == bsCheck && down_) wanted = gbsPressed;
  if (wanted != buttonState_) {
    buttonState_ = wanted;
    Invalidate();
  }
}

void TVxCustomGlowButton::UpdateTracking() {
  if (!Enabled()) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  const bool over = fw::FindDragTarget(fw::TPoint{cursor.x, cursor.y}, true) == this;
  if (over == mouseInControl_) return;
  mouseInControl_ = over;
  Perform(over ? fw::CM_MOUSEENTER : fw::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
}

// ---- keyboard ----

void TVxCustomGlowButton::KeyDown(WORD& Key, fw::TShiftState Shift) {
  fw::TCustomControl::KeyDown(Key, Shift);
  // Escape while the mouse holds the button gives the press up: no click.
  if (Key == VK_ESCAPE && pressPending_) {
    EndPress(false);
    return;
  }
  // A mouse press under way keeps its face until its own end.
  if (pressPending_) return;
  if (Key == VK_RETURN || Key == VK_SPACE) {
    // The key's click (its character) comes as it goes down: the face stays pressed until its release. Its
    // repeats change nothing.
    if (KeyPresses().Repeating()) return;
    pressedGlow_ = true;
    buttonState_ = RestingState();
    Repaint();
  } else if (Key == VK_F4) {
    DoDropDown();
  }
}

void TVxCustomGlowButton::KeyUp(WORD& Key, fw::TShiftState Shift) {
  fw::TCustomControl::KeyUp(Key, Shift);
  if (pressPending_) return;
  pressedGlow_ = false;
  buttonState_ = RestingState();
  Repaint();
}

void TVxCustomGlowButton::KeyPress(char& Key) {
  fw::TCustomControl::KeyPress(Key);
  if (Key != ' ' && Key != '\r') return;
  // One click per press, however long the key is held.
  if (KeyPresses().Repeating()) return;
  ClickByKey([this] {
    if (auto* form = dynamic_cast<fw::TCustomForm*>(fw::GetTopParent(this)); form != nullptr) {
      form->SetModalResult(modalResult_);
    }
    FireEvent(Completed(), OnClick, this);
  });
}

bool TVxCustomGlowButton::DialogKey(fw::TMessage& Message) {
  const fw::TShiftState shift = fw::KeyboardShiftState();
  const bool noShift = !shift.Contains(fw::ssShift) && !shift.Contains(fw::ssCtrl) && !shift.Contains(fw::ssAlt);
  const bool answers = (Message.WParam == VK_RETURN && activeDefault_) || (Message.WParam == VK_ESCAPE && cancel_);
  if (!answers || !noShift || !CanFocus()) return false;
  // The held key's repeats are the button's still, and click no more.
  if (!fw::IsAutoRepeat(Message.LParam)) KeyboardClick();
  buttonState_ = RestingState();
  Message.Result = 1;
  return true;
}

bool TVxCustomGlowButton::DialogChar(fw::TMessage& Message) {
  if (GetKeyState(VK_MENU) >= 0) return false;
  if (!fw::IsAccel(Message.WParam, Caption()) || !CanFocus()) return false;
  // The held accelerator's repeats click no more.
  if (!fw::IsAutoRepeat(Message.LParam)) {
    if (DropDownOnly() || dropDownMenu_ != nullptr)
      DoDropDown();
    else
      ClickByKey([this] { Click(); });
  }
  Message.Result = 1;
  return true;
}

void TVxCustomGlowButton::KeyPressesGivenUp() {
  if (pressPending_) return;
  pressedGlow_ = false;
  buttonState_ = RestingState();
  Invalidate();
}

void TVxCustomGlowButton::FocusChanged(fw::TMessage& Message) {
  auto* focused = reinterpret_cast<fw::TControl*>(Message.LParam);
  if (dynamic_cast<TVxCustomGlowButton*>(focused) != nullptr) activeDefault_ = focused == this;
  else activeDefault_ = default_;
}

void TVxCustomGlowButton::KeyboardClick() {
  const bool allDropDown = (DropDownOnly() && !dropDownButton_) ||
                           (dropDownButton_ && style_ == bsButton && groupIndex_ <= 0 && !dropDownSplit_);
  if (allDropDown) {
    if (dropDownMenu_ != nullptr) DoDropDown();
    else Click();
    return;
  }
  ClickByKey([this] { Click(); });
}

void TVxCustomGlowButton::DoDropDown() {
  if (!DropDownOnly() && dropDownMenu_ == nullptr) return;
  if (dropDownMenu_ != nullptr) {
    dropDownMenu_->SetPopupComponent(this);
    buttonState_ = gbsPressed;
    FireEvent(Completed(), OnDropDown, this);
    Invalidate();
    const fw::TPoint at = DropDownPoint();
    try {
      dropDownMenu_->Popup(at.X, at.Y);
    } catch (...) {
      buttonState_ = RestingState();
      throw;
    }
    buttonState_ = RestingState();
    Repaint();
  }
  Invalidate();
}

}  // namespace ui
