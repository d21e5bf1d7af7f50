// The item selector's inner panel: selection, hot item, navigation, type-ahead lookup, layout and mouse.
#include <windows.h>

#include <algorithm>

#include "framework/controls/control_canvas.h"
#include "framework/controls/messages.h"
#include "framework/forms/application.h"
#include "framework/graphics/bitmap.h"
#include "framework/rtl/ansicase.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/items/box_flow.h"
#include "ui/dropdown/items/item_selector.h"
#include "ui/foundation/html_text_routines.h"

namespace ui {

namespace {

// The box item captions are measured in.
constexpr fw::TRect kMeasureBox{0, 0, 1000, 500};

}  // namespace

TCustomItemSelector::TCustomItemSelector(fw::TComponent* AOwner) : fw::TCustomControl(AOwner) {
  selector_ = dynamic_cast<TVxCustomItemSelector*>(AOwner);
  // The cast gives null for a null owner as well, so that throws too. The other methods use
  // selector_ without checking it.
  if (selector_ == nullptr) throw fw::EComponentError("Invalid parent");
  SetParentColor(true);
}

int TCustomItemSelector::Count() const { return selector_->Items()->Count(); }

bool TCustomItemSelector::ValidIndex(int Index) const { return Index >= 0 && Index < Count(); }

// ---- selection and hot item ----

void TCustomItemSelector::SelectItem(int Index) {
  if (itemIndex_ != Index && itemIndex_ >= 0) {
    const int previous = itemIndex_;
    // Cleared before the invalidation so that any repaint of the old item finds it unselected.
    itemIndex_ = -1;
    InvalidateItem(previous);
  }
  itemIndex_ = Index;
  if (Index < 0) return;
  DrawItemOnWindow(Index);
  // Fired last, when the index is stored and the item painted, so a handler already reads the new
  // ItemIndex.
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TCustomItemSelector::SetHotItem(int Index) {
  // Mouse moves within one item end here without drawing again.
  if (Index == hotIndex_) return;
  if (hotIndex_ >= 0) {
    const int previous = hotIndex_;
    hotIndex_ = -1;
    InvalidateItem(previous);
  }
  hotIndex_ = Index;
  if (Index >= 0) DrawItemOnWindow(Index);
}

int TCustomItemSelector::ItemAtPos(int X, int Y) const {
  for (int i = 0; i < Count(); ++i) {
    if (selector_->Items()->Items(i)->ItemRect().Contains(fw::TPoint{X, Y})) return i;
  }
  return -1;
}

fw::TRect TCustomItemSelector::GetItemRect(int Index) const {
  if (!ValidIndex(Index)) return fw::TRect{-1, -1, -1, -1};
  return selector_->Items()->Items(Index)->ItemRect();
}

// ---- navigation ----

void TCustomItemSelector::SelectFirst() {
  if (Count() > 0) SelectItem(0);
}

void TCustomItemSelector::SelectLast() {
  if (Count() > 0) SelectItem(Count() - 1);
}

// With three items, repeated calls go from -1 to 0, 1 and 2 and then do nothing: at the end
// SelectItem is not called, so no event fires. SelectFirst and SelectLast, in contrast, fire again
// on an item already selected.
void TCustomItemSelector::SelectNext() {
  if (Count() == 0) return;
  if (itemIndex_ < 0) {
    SelectItem(0);
  } else if (itemIndex_ + 1 < Count()) {
    SelectItem(itemIndex_ + 1);
  }
}

void TCustomItemSelector::SelectPrevious() {
  if (Count() == 0) return;
  if (itemIndex_ < 0) {
    SelectItem(0);
  } else if (itemIndex_ - 1 >= 0) {
    SelectItem(itemIndex_ - 1);
  }
}

void TCustomItemSelector::HotNext() {
  if (Count() == 0) return;
  if (hotIndex_ < 0) {
    SetHotItem(0);
  } else if (hotIndex_ + 1 < Count()) {
    SetHotItem(hotIndex_ + 1);
  }
}

void TCustomItemSelector::HotPrevious() {
  if (Count() == 0) return;
  if (hotIndex_ < 0) {
    SetHotItem(0);
  } else if (hotIndex_ - 1 >= 0) {
    SetHotItem(hotIndex_ - 1);
  }
}

bool TCustomItemSelector::LookupItem(const std::string& Text) {
  for (int i = 0; i < Count(); ++i) {
    // Markup goes before trimming, because removing a tag can bare leading spaces: "<b> Apple</b>"
    // becomes "APPLE". Text must arrive in upper case: "AP" finds this item, "ap" does not. An
    // empty Text matches the first item.
    const std::string caption = fw::AnsiUpperCase(fw::Trim(StripHTML(selector_->Items()->Items(i)->Caption())));
    if (caption.compare(0, Text.size(), Text) == 0) {
      SelectItem(i);
      return true;
    }
  }
  return false;
}

// ---- layout ----

void TCustomItemSelector::GetItemArea(fw::TRect& Area) {
  const fw::TRect client = ClientRect();
  Area = fw::TRect{client.Left + marginX_, client.Top + marginY_, client.Right - marginX_, client.Bottom - marginY_};
}

// Takes the largest picture width and height and the largest caption width and height separately,
// so the four values may come from different items, and combines them by the layout.
void TCustomItemSelector::GetItemSize(SIZE& Size) {
  if (dropdown::FireEvent(dropdown::Completed(), selector_->OnItemSize, this, Size)) return;
  const bool colorBoxes = selector_->SelectorType() == stColor;
  // Colour boxes share one size, so it is set here and the loop looks at captions only.
  int pw = colorBoxes ? selector_->ColorBoxWidth() : 0;
  int ph = colorBoxes ? selector_->ColorBoxHeight() : 0;
  int tw = 0;
  int th = 0;
  fw::TCustomImageList* images = selector_->Images();
  // Captions are measured on a bitmap of their own: the panel may have no window yet.
  fw::TBitmap measure;
  measure.SetSize(1, 1);
  fw::TCanvas* canvas = measure.Canvas();
  canvas->SetFont(selector_->ItemAppearance()->Font());
  for (int i = 0; i < Count(); ++i) {
    const TSelectorItem* item = selector_->Items()->Items(i);
    if (!colorBoxes) {
      if (!item->Image()->Empty()) {
        pw = std::max(pw, item->Image()->Width());
        ph = std::max(ph, item->Image()->Height());
      } else if (images != nullptr && item->ImageIndex() >= 0) {
        pw = std::max(pw, images->Width());
        ph = std::max(ph, images->Height());
      }
    }
    SIZE extent{};
    // The fixed box keeps the result independent of the panel's present width, which ArrangeItems
    // derives from this size.
    dropdown::MeasureHTMLText(canvas, item->Caption(), kMeasureBox, extent, HandleAllocated() ? Handle() : nullptr,
                              true, images);
    tw = std::max(tw, static_cast<int>(extent.cx));
    th = std::max(th, static_cast<int>(extent.cy));
  }
  if (tw > 0) tw += 4;
  const TItemLayout layout = selector_->ItemLayout();
  // With insets and spacing of 4, a 16 x 16 picture and a caption of 64 x 13 (spare width
  // included), side by side gives 8 + 16 + 4 + 64 = 92 wide and 16 + 8 = 24 high. Stacked gives 64
  // + 8 = 72 wide and 8 + 16 + 4 + 13 = 41 high. The spacing counts only when both parts exist.
  if (layout == ilCaptionLeft || layout == ilCaptionRight) {
    int width = 2 * itemInsetX_;
    if (pw > 0) width += pw;
    if (pw > 0 && tw > 0) width += captionSpacing_;
    if (tw > 0) width += tw;
    Size = SIZE{width, std::max(th, ph) + 2 * itemInsetY_};
  } else {
    int height = 2 * itemInsetY_;
    if (ph > 0) height += ph;
    if (ph > 0 && th >= 1) height += captionSpacing_;
    if (th >= 1) height += th;
    Size = SIZE{std::max(tw, pw) + 2 * itemInsetX_, height};
  }
}

void TCustomItemSelector::ArrangeItems() {
  const int count = Count();
  if (count == 0) {
    SetBounds(Left(), Top(), 100, 50);
    return;
  }
  // The rectangles are about to move, so the old hot item need not be under the mouse any more.
  // The selection stays.
  hotIndex_ = -1;
  SIZE size{};
  GetItemSize(size);
  const int w = size.cx;
  const int h = size.cy;
  fw::TRect area;
  GetItemArea(area);
  const TBoxFlowExtent extent = FlowBoxes(
      count, selector_->Columns(), area, w, h, 0,
      [this](int Index, const fw::TRect& Box) { selector_->Items()->Items(Index)->SetItemRect(Box); }, nullptr);
  // Adding area.Left and area.Top again leaves the same margin at the right and bottom: a last
  // column at 94, items 92 wide and a margin of 2 make the panel 188 wide.
  SetBounds(Left(), Top(), extent.RightmostLeft + w + area.Left, extent.LastTop + h + area.Top);
}

// Only marks the area; the repaint comes with a later paint message, whereas DrawItemOnWindow
// draws immediately.
void TCustomItemSelector::InvalidateItem(int Index) {
  if (!ValidIndex(Index) || !HandleAllocated()) return;
  const fw::TRect r = selector_->Items()->Items(Index)->ItemRect();
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::InvalidateRect(Handle(), &rect, TRUE);
}

// ---- mouse ----

void TCustomItemSelector::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseDown(Button, Shift, X, Y);
  // Button is not tested, so each button selects. A press between or beside the items leaves the
  // selection alone.
  const int index = ItemAtPos(X, Y);
  if (index >= 0) SelectItem(index);
}

void TCustomItemSelector::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseMove(Shift, X, Y);
  const int index = ItemAtPos(X, Y);
  if (index >= 0) {
    // Leaving early also keeps the hint of the current item from being cancelled at every move.
    if (index == hotIndex_) return;
    SetHotItem(index);
    SetHint(selector_->Items()->Items(index)->Hint());
    // The hint shown for the previous item goes, so that this item's shows.
    if (fw::Application != nullptr) fw::Application->CancelHint();
  } else if (hotIndex_ >= 0) {
    SetHotItem(-1);
  }
}

void TCustomItemSelector::Dispatch(fw::TMessage& Message) {
  fw::TCustomControl::Dispatch(Message);
  // No mouse move arrives once the mouse is outside the panel, so the hot item is cleared here.
  if (Message.Msg == fw::CM_MOUSELEAVE) SetHotItem(-1);
}

}  // namespace ui
