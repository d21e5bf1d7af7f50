// The grid button's properties, groups, mouse and keys, XP colour schemes and action link.
#include "ui/grid/settings/grid_button.h"

#include <windowsx.h>

#include "framework/actions/action.h"
#include "framework/controls/accelerators.h"
#include "framework/controls/win_control.h"
#include "framework/menus/menu.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/style_detection.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/grid_platform.h"

namespace ui {

namespace {

// The framework's notification that the colour scheme changed.
constexpr UINT kSchemeChangedNotification = 0xB035;

}  // namespace

// The defaults give a flat 22 by 23 button in the face colour with the parent's font. Presses rely
// on csCaptureMouse, so that moves and the release still arrive once the pointer has left the
// button.
TVxGridButton::TVxGridButton(fw::TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBoundsFields(0, 0, 22, 23);
  controlStyle_ = fw::TControlStyle{fw::csCaptureMouse, fw::csDoubleClicks};
  SetColor(fw::clBtnFace);
  SetParentFont(true);
  const std::int32_t comctl = GetFileVersion("COMCTL32.DLL");
  // The high word of the version is the major number: 0x00060000 gives 6, which passes, and
  // 0x00050052 gives 5, which doesn't. The test for -1 has to come first, because the high word of
  // -1 is 0xFFFF and would pass too.
  comCtl6_ = comctl != -1 && ((static_cast<std::uint32_t>(comctl) >> 16) & 0xFFFF) > 5;
  glyph_.SetTransparent(true);
  // Callers can edit the bitmap in place through Glyph(), so the repaint hangs on the bitmap's own
  // change event as well as on SetGlyph.
  glyph_.OnChange = [this](fw::TObject*) { Invalidate(); };
}

// The handler captures this, so it is detached before the members are destroyed; a change raised
// by the bitmap's teardown can't then call Invalidate on a half-destroyed button.
TVxGridButton::~TVxGridButton() { glyph_.OnChange = nullptr; }

void TVxGridButton::SetAllowAllUp(bool value) {
  if (value == allowAllUp_) return;
  allowAllUp_ = value;
  // The broadcast carries the new value to the rest of the group: ButtonPressed copies it from the
  // sender straight into the field, so the copies set off no further broadcasts.
  UpdateExclusive();
}

// Switching this on overwrites the button's colours at once; switching it off leaves the colours
// last applied.
void TVxGridButton::SetAutoThemeAdapt(bool value) {
  autoThemeAdapt_ = value;
  if (value) ApplyThemeColors();
}

void TVxGridButton::SetBorderColor(fw::TColor value) {
  borderColor_ = value;
  Invalidate();
}

void TVxGridButton::SetColorTo(fw::TColor value) {
  colorTo_ = value;
  Invalidate();
}

void TVxGridButton::SetColorChecked(fw::TColor value) {
  colorChecked_ = value;
  Invalidate();
}

void TVxGridButton::SetColorCheckedTo(fw::TColor value) {
  colorCheckedTo_ = value;
  Invalidate();
}

void TVxGridButton::SetGroupIndex(int value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  // If this button is down when it joins a group, the broadcast makes a down button already there
  // come up. For index 0 UpdateExclusive does nothing.
  UpdateExclusive();
}

// A button of no group is down only as a tasCheck button; in a group one button at a time is down, and
// the down one comes up only with AllowAllUp.
void TVxGridButton::SetDown(bool value) {
  if (groupIndex_ == 0) {
    if (style_ != tasCheck) return;
    // state_ stays as it is here, because Paint derives stPressed from down_ for a tasCheck
    // button.
    down_ = value;
    Invalidate();
    return;
  }
  if (value == down_) return;
  // This refusal also holds for calls from code. When another button of the group goes down,
  // ButtonPressed gets past it by writing down_ directly.
  if (down_ && !allowAllUp_) return;
  down_ = value;
  state_ = value ? stExclusive : stUp;
  Invalidate();
  if (value) UpdateExclusive();
}

void TVxGridButton::SetDropDownButton(bool value) {
  dropDownButton_ = value;
  Invalidate();
}

void TVxGridButton::SetDropDownMenu(fw::TPopupMenu* value) {
  dropDownMenu_ = value;
  // Asks the menu to report its destruction, which Notification needs in order to clear the
  // pointer.
  if (value != nullptr) value->FreeNotification(this);
}

void TVxGridButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // Without this, MouseDown would open a menu that has been freed.
  if (Operation == fw::opRemove && AComponent == dropDownMenu_) dropDownMenu_ = nullptr;
}

void TVxGridButton::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  Invalidate();
}

void TVxGridButton::SetGlyph(fw::TBitmap* value) {
  glyph_.Assign(value);
  // Derived only while there is no disabled glyph, so one supplied through SetGlyphDisabled is
  // kept.
  if (glyphDisabled_.Empty()) MakeDisabledGlyph();
  Invalidate();
}

void TVxGridButton::SetLayout(TButtonLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TVxGridButton::SetMargin(int value) {
  if (value == margin_ || value < -1) return;
  margin_ = value;
  Invalidate();
}

void TVxGridButton::SetSpacing(int value) {
  if (value == spacing_) return;
  spacing_ = value;
  Invalidate();
}

void TVxGridButton::SetRounded(bool value) {
  rounded_ = value;
  Invalidate();
}

void TVxGridButton::SetShaded(bool value) {
  shaded_ = value;
  // While the component is loading the glyph may not have been read yet, so the shadow is left to
  // Loaded.
  if (value && !ComponentState().Contains(fw::csLoading)) MakeShadow();
}

void TVxGridButton::SetShowCaption(bool value) {
  if (value == showCaption_) return;
  showCaption_ = value;
  Invalidate();
}

void TVxGridButton::SetStyle(TVxGridButtonStyle value) {
  style_ = value;
  Invalidate();
}

void TVxGridButton::Loaded() {
  TGraphicControl::Loaded();
  if (shaded_) MakeShadow();
  // Runs after the stored properties are in place, so the scheme's colours replace the stored
  // ones.
  if (autoThemeAdapt_) ApplyThemeColors();
}

// Each pixel becomes ((R + G + B) div 3) div 2 + 96.
fw::TColor DisabledGlyphGrey(fw::TColor rgb) {
  const unsigned sum = GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
  // The result stays within a byte: black gives 0 + 96 = 96 and white gives 255 / 2 + 96 = 223,
  // with the halves cut off.
  const unsigned grey = (sum / 3) / 2 + 96;
  return static_cast<fw::TColor>(RGB(grey, grey, grey));
}

void TVxGridButton::MakeDisabledGlyph() {
  glyphDisabled_.Assign(&glyph_);
  if (glyphDisabled_.Empty()) return;
  fw::TCanvas* canvas = glyphDisabled_.Canvas();
  for (int y = 0; y < glyphDisabled_.Height(); ++y) {
    for (int x = 0; x < glyphDisabled_.Width(); ++x) {
      canvas->SetPixels(x, y, DisabledGlyphGrey(static_cast<fw::TColor>(fw::ColorToRGB(canvas->Pixels(x, y)))));
    }
  }
  glyphDisabled_.SetTransparent(true);
}

// A grey silhouette of the glyph on the glyph's own transparent colour.
void TVxGridButton::MakeShadow() {
  if (glyph_.Empty()) {
    shadow_.SetSize(0, 0);
    return;
  }
  const int width = glyph_.Width();
  const int height = glyph_.Height();
  fw::TCanvas* source = glyph_.Canvas();
  // The bottom left pixel stands for the transparent colour, so a glyph has to keep that corner
  // free of its drawing.
  const fw::TColor transparent = source->Pixels(0, height - 1);
  // The silhouette is drawn in 0x808080. A glyph whose transparent colour is that same grey gets
  // white as its background, or the whole shadow would count as transparent.
  const fw::TColor background = transparent == 0x808080 ? 0xFFFFFF : transparent;
  shadow_.SetSize(width, height);
  fw::TCanvas* target = shadow_.Canvas();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      target->SetPixels(x, y, source->Pixels(x, y) == transparent ? background : 0x808080);
    }
  }
  shadow_.SetTransparentColor(background);
  shadow_.SetTransparent(true);
}

// Sends the group number and this button to the parent's controls; Dispatch passes it to
// ButtonPressed in buttons of the same group. It needs a parent, so a change made before the
// button has one reaches nobody.
void TVxGridButton::UpdateExclusive() {
  if (groupIndex_ == 0 || Parent() == nullptr) return;
  fw::TMessage message{fw::CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

// The receiving side of UpdateExclusive. The sender gets its own broadcast back and must ignore
// it, or a button going down would release itself at once.
void TVxGridButton::ButtonPressed(TVxGridButton* sender) {
  if (sender == this) return;
  if (sender->down_ && down_) {
    // Written directly because SetDown would refuse to release the button without AllowAllUp. It
    // is cleared before the action is unchecked, so a SetDown(false) coming back through the
    // action link finds nothing to change.
    down_ = false;
    state_ = stUp;
    if (auto* action = dynamic_cast<fw::TCustomAction*>(Action())) action->SetChecked(false);
    Invalidate();
  }
  // Copied even when neither button is down, which keeps the whole group agreeing on the setting.
  allowAllUp_ = sender->allowAllUp_;
}

// Works out the hover state from the real cursor position instead of relying on enter and leave
// messages, which may not come when the button is enabled, disabled or released from a press. It
// repaints only when the answer changes.
void TVxGridButton::UpdateTracking() {
  if (!Enabled() || Parent() == nullptr || !Parent()->HandleAllocated()) {
    mouseIn_ = false;
    return;
  }
  POINT cursor{};
  if (!::GetCursorPos(&cursor)) return;
  const fw::TPoint local = ScreenToClient(fw::TPoint{cursor.x, cursor.y});
  const bool inside = ClientRect().Contains(local);
  if (inside == mouseIn_) return;
  mouseIn_ = inside;
  Invalidate();
}

void TVxGridButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != fw::mbLeft || !Enabled()) return;
  // At width 22 the drop-down part starts at X = 11. A press there never sets tracking_, so
  // MouseUp returns early and neither toggles the button nor calls Click.
  if (dropDownButton_ && X > Width() - kGridButtonDropDownWidth) {
    state_ = stUp;
    Invalidate();
    // Fired before the menu field is read, so the handler can fill the menu or assign another one.
    FireEvent(Completed(), OnDropDown, this);
    if (dropDownMenu_ != nullptr) {
      const fw::TPoint at = ClientToScreen(fw::TPoint{0, Height()});
      dropDownMenu_->Popup(at.X, at.Y);
    }
    return;
  }
  // A button that is already down keeps its state, and MouseUp decides whether it comes up.
  if (!down_) state_ = stPressed;
  tracking_ = true;
  Invalidate();
}

void TVxGridButton::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!tracking_) {
    UpdateTracking();
    return;
  }
  // During a press the mouse is captured and the coordinates can lie outside the button; the face
  // follows the pointer, up when outside and pressed when back inside.
  const bool inside = X >= 0 && X < ClientWidth() && Y >= 0 && Y < ClientHeight();
  TState next = inside ? stPressed : stUp;
  // A down button of a group keeps its look wherever the pointer is dragged.
  if (down_ && groupIndex_ != 0) next = stExclusive;
  if (next == state_) return;
  state_ = next;
  Invalidate();
}

// Ends a press begun in MouseDown. Only a release inside the button toggles it and counts as a
// click; dragging off first cancels the press.
void TVxGridButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!tracking_) return;
  tracking_ = false;
  const bool inside = X >= 0 && X < ClientWidth() && Y >= 0 && Y < ClientHeight();
  if (groupIndex_ == 0) {
    state_ = stUp;
    if (inside && style_ == tasCheck) SetDown(!down_);
  } else if (inside) {
    SetDown(!down_);
  }
  // A button that stayed up must not keep the pressed look, for example after a refused or
  // cancelled press.
  if (!down_ || groupIndex_ == 0) {
    if (state_ != stExclusive) state_ = stUp;
  }
  Invalidate();
  // Called after the toggle, so a click handler reads the new Down(). The hover state is worked
  // out afterwards, because the handler may have disabled the button or opened a window over it.
  if (inside) Click();
  UpdateTracking();
}

void TVxGridButton::Click() { TGraphicControl::Click(); }

void TVxGridButton::DblClick() {
  // A double click is passed on only while the button is down.
  if (down_) TGraphicControl::DblClick();
}

void TVxGridButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_BUTTONPRESSED:
      // The broadcast reaches buttons of other groups as well, so the number is compared first;
      // the cast then drops senders of another class. The message ends here and isn't passed to
      // the base class.
      if (static_cast<int>(Message.WParam) == groupIndex_) {
        auto* control = reinterpret_cast<fw::TControl*>(Message.LParam);
        if (auto* sender = dynamic_cast<TVxGridButton*>(control)) ButtonPressed(sender);
      }
      return;
    case fw::CM_DIALOGCHAR:
      // Alt with the caption's underlined letter acts as a click, but leaves Down unchanged
      // because only MouseUp toggles. Result 1 marks the key as used.
      if (fw::IsAccel(Message.WParam, Caption()) && Enabled() && Visible() && Parent() != nullptr &&
          Parent()->Showing()) {
        Click();
        Message.Result = 1;
        return;
      }
      break;
    case fw::CM_MOUSEENTER:
      if (Enabled() && DragMode() != fw::dmAutomatic && !MouseCapture()) {
        mouseIn_ = true;
        Invalidate();
      }
      FireEvent(Completed(), OnMouseEnter, this);
      break;
    case fw::CM_MOUSELEAVE:
      // During a press the hover state is kept even when the pointer leaves; MouseUp brings it up
      // to date.
      if (!tracking_) {
        mouseIn_ = false;
        Invalidate();
      }
      FireEvent(Completed(), OnMouseLeave, this);
      break;
    case fw::CM_TEXTCHANGED:
    case fw::CM_FONTCHANGED:
    case WM_SYSCOLORCHANGE:
      Invalidate();
      break;
    case fw::CM_ENABLEDCHANGED:
      UpdateTracking();
      Invalidate();
      break;
    case WM_THEMECHANGED:
    case kSchemeChangedNotification:
      if (autoThemeAdapt_) ApplyThemeColors();
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

void TVxGridButton::ApplyThemeColors() {
  // Scheme 0 selects the classic set, which is also used on systems before Windows XP. Colours are
  // written blue, green, red: 0xCCF4FF is red FF, green F4, blue CC.
  const int scheme = IsWinXPOrLater() ? GetXPThemeColor() : 0;
  if (scheme == 0) {
    SetColor(fw::clBtnFace);
    colorTo_ = kColorNotSet;
    ColorHot = 0xEED2C1;
    ColorHotTo = kColorNotSet;
    ColorDown = 0xE2B598;
    ColorDownTo = kColorNotSet;
    colorChecked_ = 0xE8E6E1;
    colorCheckedTo_ = kColorNotSet;
    BorderDownColor = 0xC56A31;
    BorderHotColor = 0xC56A31;
  } else {
    switch (scheme) {
      case 2:  // olive
        SetColor(0xCFF0EA);
        colorTo_ = 0x8CC0B1;
        break;
      case 3:  // silver
        SetColor(0xECE2E1);
        colorTo_ = 0xB39698;
        break;
      default:  // blue
        SetColor(0xFDEADA);
        colorTo_ = 0xE4AE88;
        break;
    }
    ColorHot = 0xCCF4FF;
    ColorHotTo = 0x91D0FF;
    ColorDown = 0x4E91FE;
    ColorDownTo = 0x8ED3FF;
    colorChecked_ = 0x8ED3FF;
    colorCheckedTo_ = 0x55ADFF;
    BorderDownColor = 0;
    BorderHotColor = 0;
  }
  // The scheme also settles the shape, replacing any border, rounding or non-flat look set
  // earlier. Most fields are written directly so that one repaint at the end covers them.
  borderColor_ = kColorNotSet;
  rounded_ = false;
  flat_ = true;
  Invalidate();
}

fw::TControlActionLink* TVxGridButton::CreateActionLink() { return fw::Create<TVxGridButtonActionLink>(this); }

void TVxGridButton::ActionChange(fw::TObject* Sender, bool CheckDefaults) {
  TGraphicControl::ActionChange(Sender, CheckDefaults);
  auto* action = dynamic_cast<fw::TCustomAction*>(Sender);
  if (action == nullptr) return;
  // With CheckDefaults only values still at their defaults are taken from the action, so a group
  // or down state set on the button survives. The group goes first, since SetDown ignores a
  // tasButton button outside a group.
  if (!CheckDefaults || groupIndex_ == 0) SetGroupIndex(action->GroupIndex());
  if (!CheckDefaults || !down_) SetDown(action->Checked());
}

TVxGridButtonActionLink::TVxGridButtonActionLink(TVxGridButton* AClient)
    : fw::TControlActionLink(AClient), button_(AClient) {}

bool TVxGridButtonActionLink::IsCheckedLinked() const {
  const fw::TCustomAction* action = CustomAction();
  // AllowAllUp is required because without it SetDown(false) is refused and the button could not
  // follow an action being unchecked.
  return action != nullptr && button_->groupIndex_ != 0 && button_->allowAllUp_ &&
         action->Checked() == button_->down_;
}

bool TVxGridButtonActionLink::IsGroupIndexLinked() const {
  const fw::TCustomAction* action = CustomAction();
  return action != nullptr && action->GroupIndex() == button_->groupIndex_;
}

void TVxGridButtonActionLink::SetChecked(bool value) {
  // A button that has moved away from its action is left alone: if it is down while the action is
  // unchecked, the link is off and the value is dropped.
  if (IsCheckedLinked()) button_->SetDown(value);
}

void TVxGridButtonActionLink::SetGroupIndex(int value) {
  if (IsGroupIndexLinked()) button_->SetGroupIndex(value);
}

}  // namespace ui
