#pragma once
// TListBox: a Win32 list box over Items. A selection by the user fires OnClick, a double click
// OnDblClick. With a ScrollWidth wider than the box it shows a horizontal scroll bar.
#include "framework/controls/list_control.h"

namespace fw {

class TCustomListBox : public TCustomListControl {
 public:
  explicit TCustomListBox(TComponent* AOwner);

  int Count() { return Items()->Count(); }
  // The first item shown.
  int TopIndex();
  void SetTopIndex(int value);
  // How wide the lines may be, in pixels: wider than the box, it scrolls sideways to them (0: no sideways scroll).
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int value);

  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  int scrollWidth_ = 0;
};

class TListBox : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;
};

}  // namespace fw
