/*
 * Draws a caption and, with auto-size on, fits the control's bounds to it. AdjustBounds does the
 * fitting after changes of text, font, wrapping or accelerator display, and once more when loading
 * ends. It measures with the same TextFlags that Paint draws with, so size and drawing agree.
 * Transparency has no field of its own: it is the absence of the opaque control style. The label
 * also passes its accelerator on to a linked control, whose removal it watches for.
 */
#include "framework/controls/label.h"

#include "framework/controls/accelerators.h"
#include "framework/controls/draw_text.h"
#include "framework/graphics/gdi_handles.h"

namespace fw {

namespace {

// Labels measure their text on a memory DC of the screen's kind, one per thread: a screen DC from GetDC
// costs a round trip to the window system each time, and a form sizes its labels hundreds of times while
// it is made.
HDC MeasuringDC() {
  thread_local const MemoryDC dc;
  return dc.Get();
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  controlStyle_.Include(csOpaque).Include(csReplicatable);
  SetBoundsFields(0, 0, 65, 17);
  SetParentColor(true);
}

UINT TCustomLabel::TextFlags() const {
  UINT flags = DT_EXPANDTABS | AlignmentFlags(alignment_);
  if (wordWrap_) flags |= DT_WORDBREAK;
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  return flags;
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
  }
  canvas->SetFont(Font());
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  const std::string text = Caption();
  TRect area = client;
  if (layout_ != tlTop) {
    // With a client height of 40 and a text height of 13, 27 is spare: centred text starts at 13,
    // bottom text at 27. A text taller than the label makes it negative, and the text then starts
    // above the top edge.
    const int spare = client.Height() - MeasureCanvasText(canvas, text, client.Width(), TextFlags()).cy;
    area.Top += layout_ == tlCenter ? spare / 2 : spare;
  }
  DrawCanvasText(canvas, text, area, TextFlags());
}

void TCustomLabel::AdjustBounds() {
  // While loading, properties arrive one at a time, so fitting waits for Loaded.
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  const HDC dc = MeasuringDC();
  // The DC is shared by the labels of this thread, so the font is selected only for the length of
  // this call.
  SelectedObject font(dc, Font()->Handle());
  const std::string text = Caption();
  // Wrapped text is measured within the present width and only the height follows; otherwise the
  // width is free to grow from 0.
  RECT measured{0, 0, wordWrap_ ? Width() : 0, 0};
  // An empty caption is measured as a space, which keeps the label one line high.
  DrawTextA(dc, text.empty() ? " " : text.c_str(), -1, &measured, TextFlags() | DT_CALCRECT);
  int left = Left();
  const int width = measured.right - measured.left;
  // The aligned edge stays put as the width changes. A label at 10, 65 wide, whose text needs 40
  // moves to 35 when right-justified, keeping its right edge at 75; centred, it moves to 22.
  if (!wordWrap_ && alignment_ == taRightJustify) left += Width() - width;
  if (!wordWrap_ && alignment_ == taCenter) left += (Width() - width) / 2;
  SetBounds(left, Top(), wordWrap_ ? Width() : width, measured.bottom - measured.top);
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  // The size of the text does not depend on its alignment, so a repaint is enough.
  alignment_ = value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (Transparent() == value) return;
  if (value) {
    controlStyle_.Exclude(csOpaque);
  } else {
    controlStyle_.Include(csOpaque);
  }
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (showAccelChar_ == value) return;
  showAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
  if (focusControl_ == value) return;
  // The notification request moves with the link, so Notification can clear the pointer when the
  // linked control is removed and Dispatch does not reach for a control that is gone.
  if (focusControl_ != nullptr) focusControl_->RemoveFreeNotification(this);
  focusControl_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      // Fitted before the base class handles the message, which still receives it after the break.
      AdjustBounds();
      break;
    case CM_DIALOGCHAR:
      // If one of these conditions fails, the character goes on to the base class with its result
      // untouched; a result of 1 marks it as used.
      if (focusControl_ != nullptr && Enabled() && showAccelChar_ && IsAccel(Message.WParam, Caption()) &&
          focusControl_->CanFocus()) {
        focusControl_->SetFocus();
        Message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

}  // namespace fw
