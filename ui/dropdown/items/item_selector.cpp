// The item selector's scrolling container: its settings, the operations the owning drop-down calls, and
// scrolling an item into view.
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/items/item_selector.h"

#include <windows.h>

namespace ui {

TVxCustomItemSelector::TVxCustomItemSelector(fw::TComponent* AOwner)
    : fw::TScrollingWinControl(AOwner),
      items_(std::make_unique<TSelectorItems>(this)),
      itemAppearance_(std::make_unique<TItemAppearance>(this)) {
  // Any change of the items lays the panel out again. UpdateLayout does nothing while panel_ is
  // null, so this may be attached before the panel is made.
  items_->OnChange = [this](fw::TObject*) { UpdateLayout(); };
  SetAutoScroll(true);
  panel_ = fw::Create<TCustomItemSelector>(this);
  panel_->SetParent(this);
  // The panel's selection is passed on with the selector as Sender. OnItemSelect is read at the
  // moment of the call, so the owner can detach or replace it without touching the panel.
  panel_->OnSelect = [this](fw::TObject*) {
    dropdown::FireEvent(dropdown::Completed(), OnItemSelect, this);
  };
  UpdateLayout();
}

TVxCustomItemSelector::~TVxCustomItemSelector() {
  // The items go before the panel, which is freed as a child: nothing may lay them out meanwhile.
  items_->OnChange = nullptr;
}

void TVxCustomItemSelector::SetColumns(int Value) {
  // Values below 1 are ignored, so the column count that PageItemCount multiplies by is not set to
  // zero.
  if (Value < 1 || Value == columns_) return;
  columns_ = Value;
  UpdateLayout();
}

void TVxCustomItemSelector::SetSelectorType(TSelectorType Value) {
  if (Value == selectorType_) return;
  selectorType_ = Value;
  UpdateLayout();
}

void TVxCustomItemSelector::SetImages(fw::TCustomImageList* Value) {
  if (Value == images_) return;
  // The free notification moves from the old list to the new one, so that Notification hears when
  // the list in use is freed and images_ does not dangle.
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
  images_ = Value;
  if (images_ != nullptr) images_->FreeNotification(this);
  UpdateLayout();
}

void TVxCustomItemSelector::SetColorBoxHeight(int Value) {
  if (Value == colorBoxHeight_) return;
  colorBoxHeight_ = Value;
  UpdateLayout();
}

void TVxCustomItemSelector::SetColorBoxWidth(int Value) {
  if (Value == colorBoxWidth_) return;
  colorBoxWidth_ = Value;
  UpdateLayout();
}

void TVxCustomItemSelector::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TScrollingWinControl::Notification(AComponent, Operation);
  // While the selector itself is being destroyed the image list is left as it is, since SetImages
  // would start a new layout.
  if (Operation == fw::opRemove && AComponent != nullptr && AComponent == images_ &&
      !ComponentState().Contains(fw::csDestroying)) {
    SetImages(nullptr);
  }
  // From here on the methods that need the panel do nothing or answer -1 or 0.
  if (Operation == fw::opRemove && AComponent == panel_) panel_ = nullptr;
}

int TVxCustomItemSelector::ItemIndex() const { return panel_ != nullptr ? panel_->ItemIndex() : -1; }

void TVxCustomItemSelector::SetItemIndex(int Value) {
  if (panel_ == nullptr) return;
  panel_->SelectItem(Value);
  // Scrolls to the index the panel reports after the call, which need not be Value; -1 scrolls
  // nothing.
  ScrollItemInView(panel_->ItemIndex());
}

int TVxCustomItemSelector::HotIndex() const { return panel_ != nullptr ? panel_->HotIndex() : -1; }

void TVxCustomItemSelector::SelectFirst() {
  if (panel_ == nullptr) return;
  panel_->SelectFirst();
  ScrollItemInView(panel_->ItemIndex());
}

void TVxCustomItemSelector::SelectLast() {
  if (panel_ == nullptr) return;
  panel_->SelectLast();
  ScrollItemInView(panel_->ItemIndex());
}

void TVxCustomItemSelector::SelectNext() {
  if (panel_ == nullptr) return;
  panel_->SelectNext();
  ScrollItemInView(panel_->ItemIndex());
}

void TVxCustomItemSelector::SelectPrevious() {
  if (panel_ == nullptr) return;
  panel_->SelectPrevious();
  ScrollItemInView(panel_->ItemIndex());
}

void TVxCustomItemSelector::HotNext() {
  if (panel_ == nullptr) return;
  panel_->HotNext();
  // The hot item is brought into view, not the selected one, as moving the hot item leaves the
  // selection alone.
  ScrollItemInView(panel_->HotIndex());
}

void TVxCustomItemSelector::HotPrevious() {
  if (panel_ == nullptr) return;
  panel_->HotPrevious();
  ScrollItemInView(panel_->HotIndex());
}

bool TVxCustomItemSelector::LookupItem(const std::string& Text) {
  return panel_ != nullptr && panel_->LookupItem(Text);
}

int TVxCustomItemSelector::PageItemCount() {
  if (panel_ == nullptr || items_->Count() == 0) return 0;
  // The height of the first item stands for every row.
  const fw::TRect first = items_->Items(0)->ItemRect();
  const int itemHeight = first.Bottom - first.Top;
  // An item size handler may answer a height of 0: no row fits then.
  if (itemHeight <= 0) return 0;
  int height = Height();
  if (HorzScrollBar()->IsScrollBarVisible()) height -= 20;
  // Whole rows only: a height of 150 with items 48 high and 3 columns gives 3 rows, so 9 items.
  // With the horizontal scroll bar showing, 130 / 48 gives 2 rows and 6 items.
  return height / itemHeight * columns_;
}

void TVxCustomItemSelector::ScrollItemInView(int Index) {
  if (panel_ == nullptr || Index < 0 || Index >= items_->Count()) return;
  fw::TControlScrollBar* bar = VertScrollBar();
  // Without a vertical scroll bar there is nothing to scroll.
  if (!bar->IsScrollBarVisible()) return;
  fw::TRect r = items_->Items(Index)->ItemRect();
  r.Top -= bar->Margin();
  r.Bottom += bar->Margin();
  // Panel to selector client coordinates: the panel stands where the scrolling moved it.
  r.Top += panel_->Top();
  r.Bottom += panel_->Top();
  const int clientHeight = ClientHeight();
  if (r.Top < 0) {
    // r.Top is negative here, so the position goes back. At position 100 with the panel at -100,
    // an item at 60 has its top at -40 (margin 0), which gives position 60.
    bar->SetPosition(bar->Position() + r.Top);
  } else if (r.Bottom > clientHeight) {
    // An item taller than the view cannot fit, so its top edge is shown.
    if (r.Bottom - r.Top > clientHeight) {
      bar->SetPosition(bar->Position() + r.Top);
    } else {
      // Just far enough for the bottom edge: at position 100 with the panel at -100 and a client
      // height of 150, an item ending at 320 ends at 220 in the view, so the position becomes 170.
      bar->SetPosition(bar->Position() + r.Bottom - clientHeight);
    }
  }
}

void TVxCustomItemSelector::UpdateLayout() {
  if (panel_ != nullptr) panel_->ArrangeItems();
}

SIZE TVxCustomItemSelector::GetPanelSize() const {
  // A fixed size stands in when there is no panel to measure.
  if (panel_ == nullptr) return SIZE{100, 50};
  return SIZE{panel_->Width(), panel_->Height()};
}

void TVxCustomItemSelector::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_VSCROLL: {
      fw::TScrollingWinControl::Dispatch(Message);
      // The list follows the thumb while it is dragged. The thumb position travels in 16 bits.
      if (LOWORD(Message.WParam) == SB_THUMBTRACK && Message.LParam == 0 && VertScrollBar()->MaxPosition() <= 0xFFFF) {
        VertScrollBar()->SetPosition(HIWORD(Message.WParam));
      }
      return;
    }
    case WM_GETDLGCODE:
      // Asks the dialog handling to leave the arrows and all other keys to this control, so that
      // they are not used to move between controls.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
      return;
    default:
      fw::TScrollingWinControl::Dispatch(Message);
  }
}

}  // namespace ui
