// The track-bar drop-down: its values, the track bar in the pop-up, the keys and dragging over the edit.
#include "ui/dropdown/simple/trackbar_dropdown.h"

#include <windows.h>

#include <string>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "framework/rtl/intconv.h"
#include "framework/services/keystate.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

constexpr int kTrackBarHeight = 40;

}  // namespace

void TVxTrackBarDropDown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  SetEditType(etInteger);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetForcedShadow(true);
}

// ---- values ----

void TVxTrackBarDropDown::SetPosition(int Value) {
  position_ = Value;
  if (trackBar_ == nullptr) return;
  trackBar_->SetPosition(Value);
  position_ = trackBar_->Position();
}

void TVxTrackBarDropDown::SetMin(int Value) {
  min_ = Value;
  if (trackBar_ == nullptr) return;
  trackBar_->SetMin(Value);
  min_ = trackBar_->Min();
}

void TVxTrackBarDropDown::SetMax(int Value) {
  max_ = Value;
  if (trackBar_ == nullptr) return;
  trackBar_->SetMax(Value);
  max_ = trackBar_->Max();
}

void TVxTrackBarDropDown::SetFrequency(int Value) {
  frequency_ = Value;
  if (trackBar_ != nullptr) trackBar_->SetFrequency(Value);
}

void TVxTrackBarDropDown::SetPageSize(int Value) {
  pageSize_ = Value;
  if (trackBar_ != nullptr) trackBar_->SetPageSize(Value);
}

// ---- the pop-up ----

void TVxTrackBarDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (trackBar_ != nullptr) trackBar_->OnChange = [this](fw::TObject*) { TrackBarChange(); };
}

void TVxTrackBarDropDown::CreateTrackBar() {
  if (trackBar_ != nullptr || DropDownForm() == nullptr) return;
  trackBar_ = fw::Create<fw::TTrackBar>(this);
  trackBar_->SetParent(DropDownForm());
  trackBar_->SetBounds(0, 0, trackBar_->Width(), kTrackBarHeight);
  trackBar_->OnChange = [this](fw::TObject*) { TrackBarChange(); };
}

void TVxTrackBarDropDown::CopyRange() {
  // The track bar refuses a minimum above its maximum: a range wholly above the current one takes its
  // maximum first, any other its minimum first.
  if (min_ > trackBar_->Max()) {
    trackBar_->SetMax(max_);
    trackBar_->SetMin(min_);
  } else {
    trackBar_->SetMin(min_);
    trackBar_->SetMax(max_);
  }
}

void TVxTrackBarDropDown::BeforeDropDown() {
  positionAtOpen_ = position_;
  TVxCustomDropDown::BeforeDropDown();
  if (DropDownForm() != nullptr) DropDownForm()->SetCancelOnDeactivate(false);
  CreateTrackBar();
  if (trackBar_ == nullptr) return;
  // The range is copied without reporting: a position the old range clamps on the way is not the value.
  // Nor is showing the position a move: the track bar takes it without a report; a position it had to move to
  // shows in the edit.
  const int position = position_;
  const int shownBefore = trackBar_->Position();
  {
    const fw::PairedScope reattached(
        [this, changed = std::exchange(trackBar_->OnChange, nullptr)]() mutable { trackBar_->OnChange = std::move(changed); });
    CopyRange();
    trackBar_->SetPosition(position);
  }
  position_ = trackBar_->Position();
  if (position_ != shownBefore) ShowPosition();
  trackBar_->SetPageSize(pageSize_);
  trackBar_->SetFrequency(frequency_);
  // Placed first: the pop-up then takes its size from the track bar, as wide as the control.
  SetControl(trackBar_);
  trackBar_->SetAlign(fw::alNone);
  trackBar_->SetBounds(trackBar_->Left(), trackBar_->Top(), Width(), kTrackBarHeight);
}

void TVxTrackBarDropDown::RestoreOpeningValue() {
  position_ = positionAtOpen_;
  if (trackBar_ == nullptr) return;
  const fw::PairedScope reattached(
      [this, changed = std::exchange(trackBar_->OnChange, nullptr)]() mutable { trackBar_->OnChange = std::move(changed); });
  SetPosition(positionAtOpen_);
}

void TVxTrackBarDropDown::TrackBarChange() {
  position_ = trackBar_->Position();
  SetTextDirect(std::to_string(position_));
  dropdown::FireEvent(dropdown::Completed(), OnTrackChange, this);
}

void TVxTrackBarDropDown::ShowPosition() {
  const std::string number = std::to_string(position_);
  if (Text() != number) SetTextDirect(number);
}

void TVxTrackBarDropDown::MovePosition(int Value) {
  const int before = position_;
  // With the track bar, its move report writes the number and tells of the move.
  SetPosition(Value);
  if (trackBar_ != nullptr || position_ == before) return;
  ShowPosition();
  dropdown::FireEvent(dropdown::Completed(), OnTrackChange, this);
}

// ---- the number without the pop-up ----

void TVxTrackBarDropDown::WndProc(fw::TMessage& Message) {
  if (!IsUserActionMessage(Message.Msg)) {
    TVxCustomDropDown::WndProc(Message);
    return;
  }
  // A key and the step it makes are one change, told once.
  OneUserAction([&] {
    TVxCustomDropDown::WndProc(Message);
    if (Message.Msg == WM_KEYDOWN) StepByKey(static_cast<WORD>(Message.WParam));
  });
}

void TVxTrackBarDropDown::StepByKey(WORD Key) {
  // The open pop-up's track bar steps by the keys itself.
  if (EditorEnabled() || DroppedDown() || !UserMayChange() || fw::IsKeyDown(VK_MENU)) return;
  switch (Key) {
    case VK_UP:
      if (static_cast<long long>(position_) - frequency_ >= min_) MovePosition(position_ - frequency_);
      break;
    case VK_DOWN:
      if (static_cast<long long>(position_) + frequency_ <= max_) MovePosition(position_ + frequency_);
      break;
    default:
      break;
  }
}

void TVxTrackBarDropDown::TextChanged() {
  TVxCustomDropDown::TextChanged();
  std::int32_t value = 0;
  if (fw::TryStrToInt(Text(), value)) SetPosition(value);
}

void TVxTrackBarDropDown::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomDropDown::MouseDown(Button, Shift, X, Y);
  if (!DragAllowed()) return;
  lastX_ = X;
  dragging_ = true;
}

void TVxTrackBarDropDown::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TVxCustomDropDown::MouseMove(Shift, X, Y);
  // Without a page size there is no step to drag by.
  if (!dragging_ || !DragAllowed() || pageSize_ == 0) return;
  const int steps = (X - lastX_) / pageSize_;
  lastX_ = X;
  MovePosition(position_ + steps);
}

void TVxTrackBarDropDown::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomDropDown::MouseUp(Button, Shift, X, Y);
  dragging_ = false;
}

}  // namespace ui
