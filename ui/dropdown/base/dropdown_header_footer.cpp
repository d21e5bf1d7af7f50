// The header bar (above the picker) and the footer bar (below it, with the size grip) of the pop-up.
#include <windows.h>

#include <array>

#include "framework/controls/control_types.h"
#include "framework/forms/screen.h"
#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

// The light inner frame: a fifth of the border colour on white, one pixel wide, unfilled.
void DrawInnerFrame(fw::TCanvas* canvas, fw::TColor border, const fw::TRect& r) {
  // The clear brush makes Rectangle draw an outline only, so what is already painted inside stays.
  // Pen and brush are left changed, which is why both DrawBorder methods call this after their own
  // lines.
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(dropdown::BlendColor(border, fw::clWhite, 20));
  canvas->Brush()->SetStyle(fw::bsClear);
  canvas->Rectangle(r);
}

}  // namespace

// ---- header ----

TVxHeader::TVxHeader(fw::TComponent* AOwner)
    : TDropDownBar(AOwner), appearance_(std::make_unique<THeaderAppearance>(AOwner)) {
  AttachAppearance(appearance_.get());
  // Assigned after AttachAppearance, so this empty handler is the one that stays in place.
  appearance_->OnButtonsChange = [](fw::TObject*) {};
}

// Null while no drop-down is linked, so callers must check the result.
THeaderButtons* TVxHeader::Buttons() const {
  return dropDown_ != nullptr ? dropDown_->DropDownHeader()->Buttons() : nullptr;
}

TBarAppearance* TVxHeader::SourceAppearance(TVxCustomDropDown* Value) const { return Value->DropDownHeader(); }

// Two pixels in on three sides and three at the bottom, where DrawBorder's line takes the row at
// Bottom - 1. A client area of 100 x 25 gives 2, 2, 98, 22.
fw::TRect TVxHeader::ButtonArea() {
  const fw::TRect r = ClientRect();
  return fw::TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 3};
}

// Draws with the pen as it finds it. The bottom line is always drawn; the other three sides and
// the inner frame follow only when PopupWithoutBorder() holds. The frame ends BorderWidth above
// the bottom so that it doesn't cover that line.
void TVxHeader::DrawBorder(fw::TCanvas* ACanvas, const fw::TRect& R) {
  ACanvas->MoveTo(R.Left, R.Bottom - 1);
  ACanvas->LineTo(R.Right, R.Bottom - 1);
  if (!PopupWithoutBorder()) return;
  ACanvas->MoveTo(R.Left, R.Bottom - 1);
  ACanvas->LineTo(R.Left, R.Top);
  ACanvas->LineTo(R.Right, R.Top);
  ACanvas->LineTo(R.Right, R.Bottom - 1);
  DrawInnerFrame(ACanvas, appearance_->BorderColor(),
                 fw::TRect{R.Left, R.Top, R.Right, R.Bottom - appearance_->BorderWidth()});
}

// Header buttons get neither a drop-down nor a modal result here; the footer's version sets both.
void TVxHeader::ConfigureButton(TVxButton*, TBarButton*) {}

// dropDown_ must be set: it is dereferenced without a check.
void TVxHeader::ReportClick(int Index) {
  dropdown::FireEvent(dropdown::Completed(), dropDown_->OnDropDownHeaderButtonClick, dropDown_, Index);
}

// ---- footer ----

TVxFooter::TVxFooter(fw::TComponent* AOwner)
    : TDropDownBar(AOwner), appearance_(std::make_unique<TFooterAppearance>(AOwner)) {
  AttachAppearance(appearance_.get());
}

TFooterButtons* TVxFooter::Buttons() const {
  return dropDown_ != nullptr ? dropDown_->DropDownFooter()->Buttons() : nullptr;
}

TBarAppearance* TVxFooter::SourceAppearance(TVxCustomDropDown* Value) const { return Value->DropDownFooter(); }

// While the pop-up form does not exist yet, its GripSizing doesn't count and the other conditions
// decide. ButtonArea and DrawExtras both ask here, so the buttons leave room exactly when the grip
// is drawn.
bool TVxFooter::SizeGripShown() const {
  return appearance_->SizeGrip() && dropDown_ != nullptr && dropDown_->DropDownSizeable() &&
         (dropDown_->DropDownForm() == nullptr || dropDown_->DropDownForm()->GripSizing());
}

fw::TRect TVxFooter::ButtonArea() {
  const fw::TRect r = ClientRect();
  // The 14 pixels keep the buttons clear of the grip. With Right 200 and a border width of 1 the
  // area ends at 186, and the leftmost square of DrawExtras starts at 187.
  return fw::TRect{r.Left + 2, r.Top + 2, r.Right - (SizeGripShown() ? 14 : 2), r.Bottom - 2};
}

void TVxFooter::DrawBorder(fw::TCanvas* ACanvas, const fw::TRect& R) {
  ACanvas->MoveTo(R.Left, R.Top);
  ACanvas->LineTo(R.Right, R.Top);
  if (!PopupWithoutBorder()) return;
  ACanvas->MoveTo(R.Left, R.Top);
  ACanvas->LineTo(R.Left, R.Bottom);
  ACanvas->LineTo(R.Right, R.Bottom);
  ACanvas->LineTo(R.Right, R.Top);
  DrawInnerFrame(ACanvas, appearance_->BorderColor(),
                 fw::TRect{R.Left, R.Top + appearance_->BorderWidth(), R.Right, R.Bottom});
}

// Six 2 x 2 squares on a 4-pixel grid pointing to the bottom-right corner: white, then the border colour
// one pixel up and left.
void TVxFooter::DrawExtras(fw::TCanvas* ACanvas, const fw::TRect& R) {
  if (!SizeGripShown()) return;
  // The squares' X counts right from here and their Y counts up from the bottom. With R.Right 200,
  // R.Bottom 25 and a border width of 1, left is 183, so {5, 4} puts a white square at 188, 21 and
  // its border-coloured copy at 187, 20.
  const int left = R.Right - appearance_->BorderWidth() - 16;
  const int bottom = R.Bottom;
  static constexpr std::array<fw::TPoint, 6> kSquares{
      fw::TPoint{5, 4}, fw::TPoint{9, 4}, fw::TPoint{13, 4}, fw::TPoint{13, 8}, fw::TPoint{13, 12}, fw::TPoint{9, 8}};
  auto squares = [&](fw::TColor color, int shift) {
    ACanvas->Pen()->SetWidth(1);
    ACanvas->Pen()->SetColor(color);
    ACanvas->Brush()->SetStyle(fw::bsSolid);
    ACanvas->Brush()->SetColor(color);
    for (const fw::TPoint& s : kSquares) {
      const int x = left + s.X - shift;
      const int y = bottom - s.Y - shift;
      ACanvas->Rectangle(x, y, x + 2, y + 2);
    }
  };
  // White goes first: the shifted copies then cover part of it and leave a light edge at the right
  // and below.
  squares(fw::clWhite, 0);
  squares(appearance_->BorderColor(), 1);
}

void TVxFooter::ConfigureButton(TVxButton* Button, TBarButton* Item) {
  // The link lets TVxButton::Click close the pop-up for a closing result. The cast below relies on
  // Item being one of the footer's own TFooterButton items.
  Button->SetDropDown(dropDown_);
  Button->SetModalResult(static_cast<TFooterButton*>(Item)->ModalResult());
}

void TVxFooter::ReportClick(int Index) {
  dropdown::FireEvent(dropdown::Completed(), dropDown_->OnDropDownFooterButtonClick, dropDown_, Index);
}

// ---- resizing by the grip ----

void TVxFooter::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != fw::mbLeft || !Resizable() || !InGripCorner(X, Y)) return;
  // The system sizes the pop-up from here on, as if its own corner had been pressed.
  ReleaseCapture();
  // SendMessage returns only after the system's sizing loop has ended, so code placed after it
  // would run when the drag is over.
  SendMessageA(Parent()->Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, 0);
}

void TVxFooter::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseMove(Shift, X, Y);
  if (!Resizable()) return;
  // The cursor is set on the whole screen, not on this control, so each path that ends the hover
  // has to put the old one back.
  if (InGripCorner(X, Y)) {
    if (fw::Screen->Cursor() != fw::crSizeNWSE) fw::Screen->SetCursor(fw::crSizeNWSE);
  } else {
    RestoreCursor();
  }
}

void TVxFooter::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Resizable()) RestoreCursor();
}

void TVxFooter::RestoreCursor() {
  if (fw::Screen->Cursor() != savedCursor_) fw::Screen->SetCursor(savedCursor_);
}

void TVxFooter::Dispatch(fw::TMessage& Message) {
  // Enter and leave messages that name another control are not about this bar and must not touch
  // the saved cursor.
  const bool own = Message.LParam == 0 || reinterpret_cast<fw::TControl*>(Message.LParam) == this;
  if (Message.Msg == fw::CM_MOUSEENTER && own && Resizable()) {
    // The grip cursor itself is never saved; otherwise RestoreCursor would keep it on after the
    // mouse has left.
    if (fw::Screen->Cursor() != fw::crSizeNWSE) savedCursor_ = fw::Screen->Cursor();
  }
  TDropDownBar::Dispatch(Message);
  if (Message.Msg == fw::CM_MOUSELEAVE && own && Resizable()) RestoreCursor();
}

}  // namespace ui
