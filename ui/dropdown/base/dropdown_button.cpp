/*
 * Shows the arrow button of a drop-down edit and turns a press on it into a click.
 * TDropDownEditButton is the window placed in the drop-down; it creates a TVxDropDownSpeedButton
 * that fills it and does the painting. The inner button finds its colours and the drop-down by
 * walking up its parents, while a left press on it travels through OnMouseDown and ArrowPressed to
 * the outer button's OnClick. The outer button holds its own width at buttonWidth_ whenever it is
 * sized, except while a form is loading at run time.
 */
#include "ui/dropdown/base/dropdown_button.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "framework/graphics/gdi_handles.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

bool ComCtlVersion6() { return IsComCtlVersion6(); }

// The combo box's drop-down button part and its states in the visual style.
constexpr int kDropDownButtonPart = 1;
// Passed to DrawThemeBackground as state numbers, so the values must stay those of the visual
// style.
enum ThemeState { kNormal = 1, kHot = 2, kPressed = 3, kDisabled = 4 };

}  // namespace

// Each speed button asks this once, in its constructor, and keeps the answer in themed_; a
// different answer later reaches only buttons made after it.
fw::Service<bool()> DropDownThemedControls(&ComCtlVersion6);

// ---- the speed button ----

TVxDropDownSpeedButton::TVxDropDownSpeedButton(fw::TComponent* AOwner)
    : fw::TSpeedButton(AOwner), themed_(DropDownThemedControls()) {}

void TVxDropDownSpeedButton::SetEtched(bool Value) {
  if (etched_ == Value) return;
  etched_ = Value;
  Invalidate();
}

void TVxDropDownSpeedButton::SetFocused(bool Value) {
  if (focused_ == Value) return;
  focused_ = Value;
  Invalidate();
}

void TVxDropDownSpeedButton::SetButtonStyle(TButtonStyle Value) {
  buttonStyle_ = Value;
  Invalidate();
}

// Out of range values go to the nearer end: 0 is stored as 1, 7 as 4.
void TVxDropDownSpeedButton::SetNumGlyphs(TNumGlyphs Value) { numGlyphs_ = std::clamp(Value, 1, 4); }

void TVxDropDownSpeedButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      fw::TSpeedButton::Dispatch(Message);
      // Read by PaintStyled for the hot colours and by PaintThemed for the hot state.
      hot_ = Message.Msg == fw::CM_MOUSEENTER;
      Invalidate();
      return;
    default:
      break;
  }
  fw::TSpeedButton::Dispatch(Message);
}

// Null when the parent is of another class, so callers must test the result.
TDropDownEditButton* TVxDropDownSpeedButton::EditButton() const { return dynamic_cast<TDropDownEditButton*>(Parent()); }

TVxCustomDropDown* TVxDropDownSpeedButton::DropDown() const {
  TDropDownEditButton* owner = EditButton();
  return owner != nullptr ? dynamic_cast<TVxCustomDropDown*>(owner->Parent()) : nullptr;
}

// The first look that applies wins: plain button, the host's own colours, the glyph, the visual
// style, the classic look. With a ButtonColor set, for example, a glyph is not drawn.
void TVxDropDownSpeedButton::Paint() {
  if (buttonStyle_ == TButtonStyle::bsButton) {
    fw::TSpeedButton::Paint();
    DrawArrow(fw::clBlack);
    return;
  }
  TDropDownEditButton* owner = EditButton();
  if (owner != nullptr && owner->ButtonColor() != fw::clNone) {
    PaintStyled(*owner);
    return;
  }
  if (!Glyph()->Empty()) {
    PaintGlyph();
    return;
  }
  // Enabled is brought in line with the drop-down before the two looks below are drawn, so a
  // read-only drop-down gets the themed disabled state. The looks above return earlier and leave
  // Enabled as it was.
  if (TVxCustomDropDown* dropDown = DropDown()) SetEnabled(dropDown->Enabled() && !dropDown->ReadOnly());
  if (themed_ && ThemeLib.IsThemeActive != nullptr && ThemeLib.IsThemeActive()) {
    PaintThemed();
  } else {
    PaintClassic();
  }
}

void TVxDropDownSpeedButton::PaintStyled(TDropDownEditButton& owner) {
  fw::TCanvas* canvas = Canvas();
  const bool pressed = Sunken();
  fw::TColor fill = hot_ ? owner.ButtonColorHot() : owner.ButtonColor();
  fw::TColor arrow = hot_ ? owner.ArrowColorHot() : owner.ArrowColor();
  // Pressed overrides hot, as the pointer is normally over the button while it is held down.
  if (pressed) {
    fill = owner.ButtonColorDown();
    arrow = owner.ArrowColorDown();
  }
  const fw::TRect client = ClientRect();
  canvas->Brush()->SetColor(fill);
  canvas->Pen()->SetColor(fill);
  canvas->Rectangle(client);
  // The separator towards the edit, in the drop-down's frame colour; one that is not set draws as clNone
  // draws, as the arrow colours do.
  if (TVxCustomDropDown* dropDown = DropDown()) {
    canvas->Pen()->SetColor(dropDown->BorderColor());
    canvas->MoveTo(0, client.Top);
    canvas->LineTo(0, client.Bottom);
  }
  DrawArrow(arrow);
}

void TVxDropDownSpeedButton::PaintGlyph() {
  fw::TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(fw::clBtnFace);
  canvas->Pen()->SetColor(fw::clGray);
  canvas->Rectangle(ClientRect());
  // A copied glyph brings its own transparency: the button draws it transparent all the same.
  Glyph()->SetTransparent(true);
  Glyph()->SetTransparentMode(fw::tmAuto);
  canvas->Draw(0, 0, Glyph());
}

// Falls back to the classic look when the theme functions are not there or the current style has
// no combo box theme.
void TVxDropDownSpeedButton::PaintThemed() {
  if (ThemeLib.OpenThemeData == nullptr || ThemeLib.DrawThemeBackground == nullptr) {
    PaintClassic();
    return;
  }
  // Only a handle that already exists is used; OpenThemeData accepts null too.
  HWND window = Parent() != nullptr && Parent()->HandleAllocated() ? Parent()->Handle() : nullptr;
  const HTHEME theme = ThemeLib.OpenThemeData(window, L"combobox");
  if (theme == nullptr) {
    PaintClassic();
    return;
  }
  RECT r = ClientRect().ToRECT();
  // For a 16 by 25 client area, Vista and later get (1, 0, 16, 25) and older systems (1, -1, 17,
  // 26). Both leave column 0 free, but the older rectangle runs one pixel past the top, right and
  // bottom edges.
  if (IsWinVistaOrLater()) {
    ++r.left;
  } else {
    InflateRect(&r, 1, 1);
    r.left += 2;
  }
  int state = kNormal;
  // Disabled comes before pressed, and pressed before hot.
  if (!Enabled()) {
    state = kDisabled;
  } else if (Sunken()) {
    state = kPressed;
  } else if (hot_) {
    state = kHot;
  }
  ThemeLib.DrawThemeBackground(theme, Canvas()->Handle(), kDropDownButtonPart, state, &r, nullptr);
  if (ThemeLib.CloseThemeData != nullptr) ThemeLib.CloseThemeData(theme);
}

void TVxDropDownSpeedButton::PaintClassic() {
  fw::TSpeedButton::Paint();
  fw::TCanvas* canvas = Canvas();
  const int w = Width();
  const int h = Height();
  // These lines must follow the base painting, which they partly cover. On a 16 by 25 button the
  // outer line runs along row 0 from x 14 to 0 and down column 0 to y 23; the white one lies a
  // pixel further in.
  canvas->Pen()->SetColor(fw::clBtnFace);
  canvas->MoveTo(w - 2, 0);
  canvas->LineTo(0, 0);
  canvas->LineTo(0, h - 1);
  canvas->Pen()->SetColor(fw::clWhite);
  canvas->MoveTo(w - 3, 1);
  canvas->LineTo(1, 1);
  canvas->LineTo(1, h - 2);
  DrawArrow(fw::clBlack);
}

void TVxDropDownSpeedButton::DrawArrow(fw::TColor Color) {
  // Nothing sets the arrow colours of the styled look: unset draws black, as the classic arrow.
  const fw::TColor color = Color == fw::clNone ? fw::clBlack : Color;
  fw::TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(color);
  canvas->Pen()->SetColor(color);
  // Fixed points that suit a width of 16: the arrow is centred on x 8 and stays in rows 7 to 10
  // however high the button is.
  const std::array<fw::TPoint, 3> arrow{fw::TPoint{5, 7}, fw::TPoint{11, 7}, fw::TPoint{8, 10}};
  canvas->Polygon(arrow);
}

// ---- the edit button ----

TDropDownEditButton::TDropDownEditButton(fw::TComponent* AOwner) : fw::TWinControl(AOwner) {
  controlStyle_.Exclude(fw::csAcceptsControls).Exclude(fw::csSetCaption).Include(fw::csOpaque);
  button_ = fw::Create<TVxDropDownSpeedButton>(this);
  button_->SetParent(this);
  // The click itself does nothing; the press handler below acts as soon as the mouse button goes
  // down.
  button_->OnClick = [](fw::TObject*) {};
  button_->OnMouseDown = [this](fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
    ArrowPressed(Sender, Button, Shift, X, Y);
  };
  button_->SetVisible(true);
  button_->SetEnabled(Enabled());
  button_->SetCaption("");
  button_->SetButtonStyle(TButtonStyle::bsDropDown);
  button_->Glyph()->Assign(nullptr);
  SetBoundsFields(Left(), Top(), 16, 25);
  buttonWidth_ = 16;
}

void TDropDownEditButton::ArrowPressed(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
  if (Button == fw::mbLeft && Sender == button_) dropdown::FireEvent(dropdown::Completed(), OnClick, this);
}

void TDropDownEditButton::SetFocusControl(fw::TWinControl* Value) {
  focusControl_ = Value;
  // Asks to be told when the control is freed, so that Notification can clear the pointer.
  if (Value != nullptr) Value->FreeNotification(this);
}

// Field is the colour member to change, written in place. The inner button is repainted because it
// does the drawing.
void TDropDownEditButton::SetLookColor(fw::TColor& Field, fw::TColor Value) {
  if (Field == Value) return;
  Field = Value;
  button_->Invalidate();
}

// Overwrites Width with the fixed width and stretches the inner button to the given height. False
// means that nothing was touched: there is no inner button, or a form is loading outside the
// designer.
bool TDropDownEditButton::AdjustSize(int& Width, int Height) {
  if (button_ == nullptr) return false;
  if (ComponentState().Contains(fw::csLoading) && !ComponentState().Contains(fw::csDesigning)) return false;
  Width = buttonWidth_;
  button_->SetBounds(0, 0, buttonWidth_, Height);
  return true;
}

void TDropDownEditButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // With a buttonWidth_ of 16, a request for 40 by 30 becomes 16 by 30.
  AdjustSize(AWidth, AHeight);
  fw::TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TDropDownEditButton::ReadjustSize() {
  int width = Width();
  const int height = Height();
  // Calls the base SetBounds, as AdjustSize has already run. The width test ends the cycle: a
  // WM_SIZE caused by this correction finds the width right and sizes nothing again.
  if (AdjustSize(width, height) && width != Width()) fw::TWinControl::SetBounds(Left(), Top(), width, height);
}

void TDropDownEditButton::Loaded() {
  fw::TWinControl::Loaded();
  // Makes up for the sizing that AdjustSize skipped during loading.
  ReadjustSize();
}

void TDropDownEditButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TWinControl::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  if (AComponent == focusControl_) focusControl_ = nullptr;
  // The inner button can go before this control does; AdjustSize and Dispatch test for null
  // because of it.
  if (AComponent == button_) button_ = nullptr;
}

void TDropDownEditButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE:
      fw::TWinControl::Dispatch(Message);
      ReadjustSize();
      Message.Result = 0;
      return;
    case fw::CM_ENABLEDCHANGED:
      fw::TWinControl::Dispatch(Message);
      // In the designer the inner button keeps its own enabled state.
      if (button_ != nullptr && !ComponentState().Contains(fw::csDesigning)) button_->SetEnabled(Enabled());
      return;
    default:
      break;
  }
  fw::TWinControl::Dispatch(Message);
}

}  // namespace ui
