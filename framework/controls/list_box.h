#pragma once
// TListBox: a Win32 list box over Items. A selection by the user fires OnClick, once per input message
// that left another item selected than it found (a click on the selected item, or a key at the end it
// stands at, is no change and fires nothing); the program's selections fire nothing. A double click fires
// OnDblClick. With a ScrollWidth wider than the box it shows a horizontal scroll bar.
#include "framework/classes/change_watch.h"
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

  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  int scrollWidth_ = 0;
  ChangeWatch<int> selectionWatch_{[this] { return ItemIndex(); }};
};

class TListBox : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;
};

}  // namespace fw
