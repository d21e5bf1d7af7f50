/*
 * Shows a unit, such as mm, beside the text of an edit with a button and lets the user pick
 * another from a menu. ButtonClick builds the menu from units_ and sends the choice as WM_COMMAND,
 * Dispatch hands it to ChooseUnit, and that sets the unit and fires the event. The unit is kept
 * apart from the edit's text; PaintUnit draws it after the base has handled WM_PAINT.
 */
#include "ui/controls/unit_edit_with_button.h"

#include "framework/graphics/gdi_handles.h"
#include "framework/menus/menu.h"
#include "ui/foundation/fire_event.h"

namespace ui {

namespace {

// Destroys the menu made for one tracking, however the tracking ends.
class TrackedMenu {
 public:
  TrackedMenu() : menu_(CreatePopupMenu()) {}
  // A copy would destroy the same menu handle twice.
  TrackedMenu(const TrackedMenu&) = delete;
  TrackedMenu& operator=(const TrackedMenu&) = delete;
  ~TrackedMenu() {
    if (menu_ != nullptr) DestroyMenu(menu_);
  }
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

}  // namespace

TAsgUnitEditBtn::TAsgUnitEditBtn(fw::TComponent* AOwner)
    : TAsgEditBtn(AOwner), units_(std::make_unique<fw::TStringList>()) {
  unitWidth_ = unitSpace_;
  SetRightAlign(true);
}

void TAsgUnitEditBtn::SetUnitID(const std::string& value) {
  unitID_ = value;
  Invalidate();
}

void TAsgUnitEditBtn::SetUnitSpace(int value) {
  unitSpace_ = value;
  unitWidth_ = value;
  UpdateEditRect();
  Invalidate();
}

std::string TAsgUnitEditBtn::GetTextWithUnit() { return Text() + unitID_; }

void TAsgUnitEditBtn::SetTextWithUnit(const std::string& value) {
  for (int i = 0; i < units_->Count(); ++i) {
    const std::string unit = units_->Strings(i);
    if (unit.empty() || unit.size() > value.size()) continue;
    // The unit's first occurrence must be where the value ends with it.
    const size_t at = value.size() - unit.size();
    // Keeps short units from taking long ones: in 12mm the unit m is first found at 2, not at 3,
    // so it is passed over, and mm gives the text 12. If no unit fits, text and unit stay as they
    // were.
    if (value.find(unit) != at) continue;
    SetText(value.substr(0, at));
    SetUnitID(unit);
    return;
  }
}

void TAsgUnitEditBtn::ButtonClick(fw::TObject*) {
  TAsgEditBtn::ButtonClick(this);
  if (!HandleAllocated()) return;
  const TrackedMenu menu;
  if (menu.Get() == nullptr) return;
  for (int i = 0; i < units_->Count(); ++i) {
    // Ids start at 1 because a tracking with TPM_RETURNCMD answers 0 when nothing is chosen;
    // ChooseUnit takes the 1 off again.
    AppendMenuA(menu.Get(), MF_STRING, static_cast<UINT_PTR>(i + 1), units_->Strings(i).c_str());
  }
  const fw::TRect client = ClientRect();
  POINT at{client.Width() - 15, client.Height()};
  ::ClientToScreen(Handle(), &at);
  const UINT command = fw::TrackPopupMenuService(menu.Get(), TPM_LEFTBUTTON | TPM_RETURNCMD, at.x, at.y, Handle());
  if (command != 0) Perform(WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void TAsgUnitEditBtn::ChooseUnit(UINT id) {
  if (id < 1 || id > static_cast<UINT>(units_->Count())) return;
  const std::string previous = unitID_;
  SetUnitID(units_->Strings(static_cast<int>(id) - 1));
  // Picking the unit already in force repaints but fires nothing.
  if (unitID_ != previous) FireEvent(Completed(), OnUnitChanged, this, unitID_);
}

void TAsgUnitEditBtn::PaintUnit() {
  if (!HandleAllocated()) return;
  const fw::WindowDC dc(Handle());
  const fw::SelectedObject font(dc.Get(), Font()->Handle());
  SetBkMode(dc.Get(), TRANSPARENT);
  SetTextColor(dc.Get(), static_cast<COLORREF>(fw::ColorToRGB(Font()->Color())));
  const fw::TRect client = ClientRect();
  RECT rect{};
  // A client width of 200, a button of 18 and a unitSpace_ of 20 give 159 to 179, which ends 3
  // pixels before the button. DrawText clips a longer unit to this rectangle.
  rect.left = client.Width() - (ButtonWidth() + unitSpace_ + 3);
  rect.right = rect.left + unitSpace_;
  rect.top = 2;
  rect.bottom = client.Height();
  DrawTextA(dc.Get(), unitID_.c_str(), static_cast<int>(unitID_.size()), &rect, DT_EDITCONTROL);
}

void TAsgUnitEditBtn::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_COMMAND:
      // Menu choices only; the window's own notifications (HIWORD not 0) go on as usual.
      if (HIWORD(Message.WParam) == 0 && Message.LParam == 0) {
        ChooseUnit(LOWORD(Message.WParam));
        return;
      }
      break;
    case WM_PAINT:
      TAsgEditBtn::Dispatch(Message);
      PaintUnit();
      return;
    default:
      break;
  }
  TAsgEditBtn::Dispatch(Message);
}

}  // namespace ui
