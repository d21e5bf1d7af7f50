/*
 * Draws an etched frame broken by its caption and keeps aligned children inside it. Painting and
 * alignment both work from the height of the caption's font, so the frame line and the children's
 * area move together when the font changes. The opaque control style follows the parent-background
 * setting, and Paint fills the client area only while that setting is off. Dialog characters are
 * checked against the caption before the base class sees them.
 */
#include "framework/controls/group_box.h"

#include <algorithm>

#include "framework/controls/accelerators.h"
#include "framework/controls/draw_text.h"
#include "framework/graphics/gdi_handles.h"

namespace fw {

namespace {
constexpr int kCaptionIndent = 8;
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  controlStyle_.Include(csAcceptsControls).Include(csOpaque);
  SetBoundsFields(0, 0, 185, 105);
  SetParentColor(true);
}

int TCustomGroupBox::CaptionHeight() {
  // Measured on a screen DC, so the group's own canvas is not needed while children are being
  // aligned.
  WindowDC screen(nullptr);
  SelectedObject font(screen.Get(), Font()->Handle());
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

void TCustomGroupBox::AlignControls(TControl* AControl, TRect& Rect) {
  // With a caption height of 13, (0, 0, 185, 105) becomes (2, 13, 183, 103). The max calls leave a
  // group too small for its frame with an empty area rather than an inverted one.
  Rect = fw::Rect(Rect.Left + 2, Rect.Top + CaptionHeight(), std::max(Rect.Left + 2, Rect.Right - 2),
                  std::max(Rect.Top + CaptionHeight(), Rect.Bottom - 2));
  TCustomControl::AlignControls(AControl, Rect);
}

void TCustomGroupBox::SetParentBackground(bool Value) {
  if (parentBackground_ == Value) return;
  parentBackground_ = Value;
  // Without a face of its own the group is erased before each painting.
  if (Value) {
    controlStyle_.Exclude(csOpaque);
  } else {
    controlStyle_.Include(csOpaque);
  }
  Invalidate();
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  if (!parentBackground_) canvas->FillRect(client);
  canvas->SetFont(Font());
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  const std::string caption = Caption();
  const TSize text = MeasureCanvasText(canvas, caption, 0, DT_SINGLELINE);
  const TRect label = Bounds(kCaptionIndent, 0, text.cx, text.cy);
  // The line runs through the middle of the caption: a text 13 high puts the frame's top at 6.
  RECT frame = Rect(0, text.cy / 2, client.Width(), client.Height()).ToRECT();
  {
    // The frame's line stops either side of the caption.
    const SavedDCState state(canvas->Handle());
    // The exclusion must end with this scope, because the caption is drawn afterwards into the
    // very rectangle excluded here.
    if (!caption.empty()) ExcludeClipRect(canvas->Handle(), label.Left, label.Top, label.Right, label.Bottom);
    DrawEdge(canvas->Handle(), &frame, EDGE_ETCHED, BF_RECT);
  }
  if (caption.empty()) return;
  DrawCanvasText(canvas, caption, label, DT_SINGLELINE);
}

void TCustomGroupBox::Dispatch(TMessage& Message) {
  // An accelerator in the caption focuses the first control of the group.
  if (Message.Msg == CM_DIALOGCHAR && IsAccel(Message.WParam, Caption()) && CanFocus()) {
    SelectNext(nullptr, true, true);
    Message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(Message);
}

}  // namespace fw
