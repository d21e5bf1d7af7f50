// A glow button's press from its beginning to its one end: what a check button shows while it is held, the
// Down a click leaves for the button and its group, and the click reported once, after Down is in place, only
// when the click is one (a plain button's, or one that changed Down of its group).
#include "framework/controls/messages.h"
#include "framework/messaging/timer.h"
#include "ui/controls/custom_glow_button.h"

namespace ui {

TVxCustomGlowButton::TGroupDown TVxCustomGlowButton::GroupDown() const {
  TGroupDown members;
  members.emplace_back(this, down_);
  if (groupIndex_ == 0 || Parent() == nullptr) return members;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    const auto* other = dynamic_cast<const TVxCustomGlowButton*>(Parent()->Controls(i));
    if (other != nullptr && other != this && other->groupIndex_ == groupIndex_) {
      members.emplace_back(other, other->down_);
    }
  }
  return members;
}

bool TVxCustomGlowButton::DownLinked() const { return Action() != nullptr && (checkedLinked_ || groupIndexLinked_); }

bool TVxCustomGlowButton::ClickLeaves(bool down) const {
  if (style_ == bsCheck && (DownLinked() || groupIndex_ == 0)) return !down;
  if (DownLinked()) return down;
  if (groupIndex_ == 0) return false;
  return !down || !allowAllUp_;
}

bool TVxCustomGlowButton::ReportsEveryClick() const {
  return DownLinked() || (groupIndex_ == 0 && style_ == bsButton);
}

std::uint8_t TVxCustomGlowButton::RestingState() const {
  if (KeyPresses().Held(VK_SPACE) || KeyPresses().Held(VK_RETURN)) return gbsPressed;
  if (!down_) return gbsUp;
  return style_ == bsCheck ? gbsPressed : (groupIndex_ != 0 ? gbsGroupDown : gbsUp);
}

void TVxCustomGlowButton::ShowDown(bool value) {
  down_ = value;
  buttonState_ = RestingState();
  Repaint();
}

void TVxCustomGlowButton::TakeDown(bool value) {
  const bool wentDown = value && !down_;
  ShowDown(value);
  if (wentDown && !checkedLinked_) UpdateExclusive();
}

void TVxCustomGlowButton::BeginPress() {
  pressFoundDown_ = down_;
  if (style_ == bsCheck) ShowDown(ClickLeaves(down_));
  pressShownDown_ = down_;
  if (!down_ || style_ == bsCheck) {
    buttonState_ = gbsPressed;
    Repaint();
  }
  pressPending_ = true;
}

void TVxCustomGlowButton::EndPress(bool clicked, const std::function<void()>& report) {
  if (!pressPending_) return;
  pressPending_ = false;
  mouseDown_ = false;
  controlState_.Exclude(fw::csClicked);
  if (repeatTimer_ != nullptr) repeatTimer_->SetEnabled(false);
  // The mouse is let go before anything is reported: a handler's dialog gets it.
  if (MouseCapture()) SetMouseCapture(false);
  fadeStep_ = -kFadeStep;
  fadeMode_ = 1;
  StartFadeTimer();
  // What the press showed goes back (unless the program set Down meanwhile): a click starts from the Down the
  // press found, anything else leaves it there.
  if (down_ == pressShownDown_ && down_ != pressFoundDown_) ShowDown(pressFoundDown_);
  buttonState_ = RestingState();
  Invalidate();
  if (clicked) TakeClick(report);
}

void TVxCustomGlowButton::EndPressThatLostTheMouse() {
  if (pressPending_ && !MouseCapture()) EndPress(false);
}

void TVxCustomGlowButton::TakeClick(const std::function<void()>& report) {
  if (ReportsEveryClick()) {
    TakeDown(ClickLeaves(down_));
    report();
    return;
  }
  groupWatch_.Run([this] { TakeDown(ClickLeaves(down_)); }, report);
}

void TVxCustomGlowButton::ClickByKey(const std::function<void()>& report) {
  if (pressPending_) return;
  TakeClick(report);
}

}  // namespace ui
