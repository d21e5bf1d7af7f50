/*
 * Turns mouse messages into hover, press and fade state and paints the button from it. Dispatch
 * calls the virtual MouseEnter and MouseLeave; these and the press handlers set fadeAlpha_,
 * pressLatched_ and the timer, and FadeTimerTick ends the fade. Paint then layers the frame, the
 * background or pressed look, the hover look and last the content. It rebuilds the look bitmaps
 * when they are marked stale or the size has changed.
 */
#include "ui/controls/w7_speed_button.h"

#include <windows.h>

#include <algorithm>

#include "framework/controls/messages.h"
#include "framework/controls/win_control.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/style_detection.h"

namespace ui {

namespace {
// A dark blue: red 0x1E, green 0x39, blue 0x5B. PaintContent also draws the arrow in it, even on a
// disabled button.
constexpr fw::TColor kCaptionColor = 0x5B391E;
constexpr fw::TColor kDisabledCaptionColor = 0x808080;
}  // namespace

// ---- TW7GraphicControl

TW7GraphicControl::TW7GraphicControl(fw::TComponent* AOwner) : fw::TGraphicControl(AOwner) {
  if (WindowsVersion().Major > 5) {
    Font()->SetName("Segoe UI");
    Font()->SetSize(9);
  }
}

void TW7GraphicControl::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_TEXTCHANGED: Invalidate(); break;
    case fw::CM_MOUSEENTER:
      // The state changes before the event fires, so a handler already sees the new MouseInside.
      MouseEnter();
      FireEvent(Completed(), OnMouseEnter, this);
      break;
    case fw::CM_MOUSELEAVE:
      MouseLeave();
      FireEvent(Completed(), OnMouseLeave, this);
      break;
    default: break;
  }
  fw::TGraphicControl::Dispatch(Message);
}

void TW7GraphicControl::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TGraphicControl::MouseDown(Button, Shift, X, Y);
  // Other buttons repaint the control but do not set the held state.
  if (Button == fw::mbLeft) mouseDownState_ = true;
  Invalidate();
}

void TW7GraphicControl::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TGraphicControl::MouseUp(Button, Shift, X, Y);
  mouseDownState_ = false;
  Invalidate();
}

// ---- TW7CustomSpeedButton

TW7CustomSpeedButton::TW7CustomSpeedButton(fw::TComponent* AOwner)
    : TW7GraphicControl(AOwner), imageChangeLink_(std::make_unique<fw::TChangeLink>()) {
  fadeTimer_ = fw::Create<fw::TTimer>(this);
  fadeTimer_->SetEnabled(false);
  fadeTimer_->OnTimer = [this](fw::TObject* Sender) { FadeTimerTick(Sender); };
  imageChangeLink_->OnChange = [this](fw::TObject*) { Invalidate(); };
  SetBounds(Left(), Top(), 34, 27);
  Font()->SetColor(kCaptionColor);
}

TW7CustomSpeedButton::~TW7CustomSpeedButton() {
  // The link is freed with the button, so the list must forget it first.
  if (images_ != nullptr) images_->UnRegisterChanges(imageChangeLink_.get());
}

void TW7CustomSpeedButton::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    Message.Result = 1;
    return;
  }
  if (Message.Msg == fw::CM_ENABLEDCHANGED) {
    enabledState_ = Enabled();
    RebuildLook();
  }
  TW7GraphicControl::Dispatch(Message);
}

// Marks the bitmaps stale for the next Paint, so several changes in a row cost one rebuild.
void TW7CustomSpeedButton::RebuildLook() { bitmapsBuilt_ = false; }

void TW7CustomSpeedButton::SetFlat(bool Value) {
  flat_ = Value;
  RebuildLook();
  Invalidate();
}

void TW7CustomSpeedButton::SetLight(bool Value) {
  light_ = Value;
  // Paint tests flat_ before light_, so a button left flat would not show the light look.
  if (Value) flat_ = false;
  RebuildLook();
  Invalidate();
}

void TW7CustomSpeedButton::SetShowArrow(bool Value) {
  showArrow_ = Value;
  Invalidate();
}

void TW7CustomSpeedButton::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  if (images_ != nullptr) images_->UnRegisterChanges(imageChangeLink_.get());
  images_ = Value;
  if (images_ != nullptr) {
    images_->RegisterChanges(imageChangeLink_.get());
    // Asks for the Notification call that clears images_ when the list is destroyed.
    images_->FreeNotification(this);
  }
  Invalidate();
}

void TW7CustomSpeedButton::SetImageIndex(int Value) {
  imageIndex_ = Value;
  Invalidate();
}

void TW7CustomSpeedButton::SetIconSize(TW7ButtonIconSize Value) {
  static constexpr int kPixels[] = {16, 24, 32, 48};
  iconSize_ = Value;
  iconPixels_ = kPixels[Value];
  Invalidate();
}

void TW7CustomSpeedButton::SetArrowType(TW7ArrowType Value) {
  arrowType_ = Value;
  arrowSize_ = Value == atLeft || Value == atRight ? 9 : 5;
  Invalidate();
}

void TW7CustomSpeedButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TW7GraphicControl::Notification(AComponent, Operation);
  // The null test matters while no list is set: a null AComponent would equal images_, which is
  // then dereferenced.
  if (Operation == fw::opRemove && AComponent != nullptr && AComponent == images_) {
    images_->UnRegisterChanges(imageChangeLink_.get());
    images_ = nullptr;
    Invalidate();
  }
}

// ---- the fade

void TW7CustomSpeedButton::MouseEnter() {
  if (enabledState_) {
    if (fadeAlpha_ < 1) fadeAlpha_ = 1;
    pressLatched_ = false;
    fadeTimer_->SetInterval(fadeInInterval_);
    fadeTimer_->SetEnabled(true);
  }
  TW7GraphicControl::MouseEnter();
}

void TW7CustomSpeedButton::MouseLeave() {
  if (enabledState_) {
    // 254 is the highest value Paint counts as a fade, so the hover look stays until the first
    // tick. A press leaves fadeAlpha_ at 0, hence the test of the latch.
    if (fadeAlpha_ > 254 || pressLatched_) fadeAlpha_ = 254;
    fadeTimer_->SetInterval(fadeOutInterval_);
    fadeTimer_->SetEnabled(true);
    pressLatched_ = false;
  }
  TW7GraphicControl::MouseLeave();
}

void TW7CustomSpeedButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TW7GraphicControl::MouseDown(Button, Shift, X, Y);
  fadeAlpha_ = 0;
  fadeTimer_->SetEnabled(false);
  pressLatched_ = true;
}

void TW7CustomSpeedButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TW7GraphicControl::MouseUp(Button, Shift, X, Y);
  if (fadeAlpha_ < 1) fadeAlpha_ = 1;
  // Keeps the pressed look under the hover look until the fade ends.
  if (MouseInside()) pressLatched_ = true;
  fadeTimer_->SetInterval(fadeInInterval_);
  fadeTimer_->SetEnabled(true);
}

void TW7CustomSpeedButton::FadeTimerTick(fw::TObject*) {
  // One step spans the whole range. Inside, 1 becomes 256 and is cut to 255; outside, 254 becomes
  // -1 and stays so, as Paint shows no hover look below 1 once the pointer is out.
  fadeAlpha_ += MouseInside() ? 255 : -255;
  if (fadeAlpha_ <= 0 || fadeAlpha_ >= 255) {
    fadeTimer_->SetEnabled(false);
    fadeAlpha_ = std::min(fadeAlpha_, 255);
    pressLatched_ = false;
  }
  Invalidate();
}

// ---- painting

void TW7CustomSpeedButton::Paint() {
  fw::TCanvas* canvas = Canvas();
  const int W = Width();
  const int H = Height();
  if (!bitmapsBuilt_ || background_.Width() != W || background_.Height() != H) {
    BuildW7LookBitmaps(&background_, &hover_, &pressed_, W, H, flat_);
    bitmapsBuilt_ = true;
  }
  const bool heldInside = MouseDownState() && MouseInside();
  if (!heldInside) DrawW7Frame(canvas, enabledState_ ? w7fEnabled : w7fDisabled, W, H);

  // The looks' rounded corners show what is behind the button.
  for (const fw::TPoint corner : {fw::Point(0, 0), fw::Point(W - 1, 0), fw::Point(0, H - 1), fw::Point(W - 1, H - 1)}) {
    // Read before either look is drawn, while the rounded frame leaves this pixel uncovered. The
    // looks are opaque, so the colour is copied into them at each paint.
    const fw::TColor behind = canvas->Pixels(corner.X, corner.Y);
    hover_.Canvas()->SetPixels(corner.X, corner.Y, behind);
    pressed_.Canvas()->SetPixels(corner.X, corner.Y, behind);
  }

  const fw::TRect inner = fw::Rect(1, 1, W - 1, H - 1);
  // The order of the tests sets the priority: disabled, pressed, flat, light, then the normal
  // look.
  if (!enabledState_) {
    AlphaBlendBitmap(&background_, canvas, inner, 10, false);
  } else if (MouseDownState() || pressLatched_) {
    canvas->Draw(0, 0, &pressed_);
  } else if (flat_) {
    AlphaBlendBitmap(&background_, canvas, inner, 20, false);
  } else if (light_) {
    // Grading the halves separately gives the step in the middle. At a height of 27 they cover
    // rows 1 to 12 and 13 to 25.
    AlphaBlendGradient(canvas, &background_, 230, 180, fw::Rect(1, 1, W - 1, H / 2), 1);
    AlphaBlendGradient(canvas, &background_, 125, 150, fw::Rect(1, H / 2, W - 1, H - 1), 1);
  } else {
    AlphaBlendGradient(canvas, &background_, 180, 70, fw::Rect(1, 1, W - 1, H / 2), 1);
    AlphaBlendGradient(canvas, &background_, 20, 10, fw::Rect(1, H / 2, W - 1, H - 1), 1);
  }

  // Shown during a fade and while the pointer is inside, but not over a button held inside. At 255
  // it hides everything beneath, the pressed look included.
  if (!heldInside && ((fadeAlpha_ >= 1 && fadeAlpha_ <= 254) || MouseInside())) {
    AlphaBlendBitmap(&hover_, canvas, fw::Rect(0, 0, W, H), fadeAlpha_ & 0xFF, false);
  }
  PaintContent(canvas, W, H);
}

void TW7CustomSpeedButton::PaintContent(fw::TCanvas* canvas, int W, int H) {
  canvas->Font()->Assign(Font());
  if (!Enabled()) canvas->Font()->SetColor(kDisabledCaptionColor);
  canvas->Brush()->SetStyle(fw::bsClear);
  const std::string caption = Caption();
  const fw::TSize text = canvas->TextExtent(caption);

  // A gap of 5 pixels plus the arrow's width: 9 for up and down, 5 for left and right.
  const int arrowWidth = !showArrow_ ? 0 : (arrowType_ == atDown || arrowType_ == atUp) ? 14 : 10;
  const int p = MouseDownState() && pressButtonEffect_ ? 1 : 0;
  const bool image = images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count();
  const int imageWidth = image ? iconPixels_ + 5 : 0;
  constexpr int kMargin = 3;
  const int total = text.cx + arrowWidth + imageWidth;
  const int h = text.cy / 2;
  RECT r;
  // Too wide: the text gets the room between image and arrow, and DT_WORD_ELLIPSIS shortens it.
  if (total > W - 2 * kMargin) {
    r = RECT{imageWidth + kMargin + p, H / 2 + p - h, W + p - kMargin - arrowWidth - 1, H / 2 + h + p + 1};
  } else {
    // Centres image, text and arrow as one group. With W = 100, a 40 pixel text, a 16 pixel icon
    // and no arrow, total is 61 and x0 = 50 + 21 - 30 = 41, so the image starts at 20.
    const int x0 = W / 2 + imageWidth + p - total / 2;
    r = RECT{x0, H / 2 + p - h, x0 + text.cx, H / 2 + h + p + 1};
  }
  HDC dc = canvas->Handle();
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  canvas->TextExtent("");  // selects the canvas font and its colour into the DC
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS);
  SetBkMode(dc, oldMode);
  if (showArrow_) DrawW7Arrow(canvas, kCaptionColor, r.right + 5, H / 2 + p - arrowSize_ / 2, arrowType_);
  if (image) images_->Draw(canvas, r.left - imageWidth, H / 2 + p - iconPixels_ / 2, imageIndex_, true);
}

TW7SpeedButton* MakeW7SpeedButton(fw::TWinControl* owner, const std::string& name, const std::string& caption,
                                  int width, fw::TNotifyEvent onClick) {
  auto* button = fw::Create<TW7SpeedButton>(owner);
  button->SetParent(owner);
  button->SetName(name);
  button->SetCaption(caption);
  button->SetWidth(width);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace ui
