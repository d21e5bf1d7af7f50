#pragma once
// TGroupBox: a container framed by an etched line with its caption in the top edge; children are aligned
// inside the frame, below the caption. With ParentBackground the group paints only its frame and caption: what
// shows behind them is what its erase leaves (its colour, unless a painter of its parent's image takes the erase).
#include "framework/controls/custom_control.h"

namespace fw {

class TCustomGroupBox : public TCustomControl {
 public:
  explicit TCustomGroupBox(TComponent* AOwner);

  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool Value);

 protected:
  void Paint() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Dispatch(TMessage& Message) override;
  // The height of a line of the caption's font.
  int CaptionHeight();

 private:
  bool parentBackground_ = false;
};

class TGroupBox : public TCustomGroupBox {
 public:
  using TCustomGroupBox::TCustomGroupBox;
};

}  // namespace fw
