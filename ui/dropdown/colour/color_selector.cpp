// The colour box selector: appearance, items, selection, hot box, layout, painting, keys and mouse.
#include "ui/dropdown/colour/color_selector.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "framework/controls/messages.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/items/box_flow.h"

namespace ui {

namespace {

// The default palette: six rows of ten, 0x00BBGGRR.
constexpr std::array<fw::TColor, 60> kPalette = {
    0xFFFFFF, 0x000000, 0xE1ECEE, 0x7D491F, 0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7,
    0xF2F2F2, 0x7F7F7F, 0xC3D9DD, 0xDACEC2, 0xF1E5DB, 0xDBDCF2, 0xDDF1EB, 0xECE0E5, 0xF3EEDB, 0xDAEAFD,
    0xD8D8D8, 0x595959, 0x97BDC4, 0xE2B38D, 0xE4CCB8, 0xB7B9E5, 0xBCE3D7, 0xD9C1CC, 0xE8DDB7, 0xB5D5FB,
    0xBFBFBF, 0x3F3F3F, 0x538993, 0xD48D54, 0xD7B395, 0x9496D9, 0x9BD6C3, 0xC7A2B2, 0xDCCD92, 0x8FC0FA,
    0xA5A5A5, 0x262626, 0x294449, 0x5D3617, 0x926036, 0x343795, 0x3C9276, 0x7A495F, 0x9B8531, 0x096CE3,
    0x7F7F7F, 0x0C0C0C, 0x101B1D, 0x3E240F, 0x614024, 0x232463, 0x28614F, 0x51313F, 0x675820, 0x064897,
};

// One entry for each palette row, read as kPaletteRowPos[i / 10]: colour 37 is in row 3 and gets
// ipMiddle. The first row stands alone with full frames, while rows 1 to 5 join into strips that
// are closed only at the top and bottom.
constexpr TItemPos kPaletteRowPos[] = {ipStandAlone, ipTop, ipMiddle, ipMiddle, ipMiddle, ipBottom};

}  // namespace

// ---- appearance and items ----

void TColorBoxAppearance::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TColorBoxAppearance*>(Source);
  if (source == nullptr) {
    fw::TPersistent::Assign(Source);
    return;
  }
  borderColor_ = source->borderColor_;
  outerHot_ = source->outerHot_;
  innerHot_ = source->innerHot_;
  outerSelected_ = source->outerSelected_;
  innerSelected_ = source->innerSelected_;
}

void TColorBoxAppearance::SetDefaults() {
  // A newly made object carries the initial colours, so the defaults are kept in one place and are
  // copied from there.
  const TColorBoxAppearance defaults;
  borderColor_ = defaults.borderColor_;
  outerHot_ = defaults.outerHot_;
  innerHot_ = defaults.innerHot_;
  outerSelected_ = defaults.outerSelected_;
  innerSelected_ = defaults.innerSelected_;
}

void TColorBoxItem::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TColorBoxItem*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  // Only the colour and the enabled flag are taken over; the box position stays as it was in the
  // target.
  SetColor(source->Color());
  enabled_ = source->enabled_;
}

// ---- the selector ----

TCustomColorSelector::TCustomColorSelector(fw::TComponent* AOwner)
    : TVxCustomColorSelectorPanel(AOwner),
      appearance_(std::make_unique<TColorBoxAppearance>()),
      items_(std::make_unique<TColorBoxItems>(this)) {
  SetParentColor(true);
}

TCustomColorSelector::~TCustomColorSelector() = default;

void TCustomColorSelector::SetItemColorStyle(int Style) {
  if (Style == itemColorStyle_) return;
  itemColorStyle_ = Style;
  // Styles 1 to 3 overwrite all five appearance colours with the defaults; any other style number
  // leaves them as they are.
  if (Style >= 1 && Style <= 3) appearance_->SetDefaults();
}

// Stores the colour first, so a colour that no box has remains the selected colour with no box
// selected. The first matching box wins: 0x7F7F7F is in the default palette at 11 and 50, and 11
// is taken. A match goes through SelectColorBox and so fires OnSelect, which is why the picker
// detaches its handler while it sets the opening value.
void TCustomColorSelector::SetSelectedColor(fw::TColor Value) {
  if (Value == selectedColor_) return;
  selectedColor_ = Value;
  if (Value == fw::clNone) SelectColorBox(-1);
  for (int i = 0; i < items_->Count(); ++i) {
    if (items_->Items(i)->Color() == Value) {
      SelectColorBox(i);
      return;
    }
  }
  SelectColorBox(-1);
}

void TCustomColorSelector::SelectColorBox(int Index) {
  // An index past the boxes has no colour to take: it is ignored like a disabled box.
  if (Disabled(Index) || Index >= items_->Count()) return;
  // The old box is only invalidated and loses its frame at the next paint, whereas the new one is
  // drawn at once. The index is cleared first so that no painting in between still shows the old
  // box as selected.
  if (itemIndex_ != Index && itemIndex_ >= 0) {
    const int previous = itemIndex_;
    itemIndex_ = -1;
    InvalidateColorBox(previous);
  }
  itemIndex_ = Index;
  // Index -1 ends here: the selection is cleared, but selectedColor_ is kept and OnSelect stays
  // silent.
  if (Index < 0) return;
  selectedColor_ = items_->Items(Index)->Color();
  DrawColorBoxOnWindow(Index);
  // Fired last, because handlers read SelectedColor(). Choosing the box that is already selected
  // fires too, so the picker can close its pop-up on that press as well.
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TCustomColorSelector::SetHotColorBox(int Index) {
  // A disabled box is ignored and the previous hot box stays hot; a caller that wants none hot
  // must pass -1.
  if (Index == hotIndex_ || Disabled(Index)) return;
  if (hotIndex_ >= 0) {
    const int previous = hotIndex_;
    hotIndex_ = -1;
    InvalidateColorBox(previous);
  }
  hotIndex_ = Index;
  if (Index >= 0) DrawColorBoxOnWindow(Index);
}

int TCustomColorSelector::ColorBoxAtPos(int X, int Y) const {
  for (int i = 0; i < items_->Count(); ++i) {
    const fw::TRect r = items_->Items(i)->BoxRect();
    // Right and bottom edges are excluded, so a point on the common edge of two adjoining boxes
    // hits just one: a box from 4 to 18 takes X from 4 to 17.
    if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
  }
  return -1;
}

fw::TRect TCustomColorSelector::GetColorBoxRect(int Index) const {
  if (!ValidIndex(Index)) return fw::TRect{-1, -1, -1, -1};
  return items_->Items(Index)->BoxRect();
}

void TCustomColorSelector::SelectFirst() {
  if (items_->Count() > 0) SelectColorBox(0);
}

void TCustomColorSelector::SelectLast() {
  if (items_->Count() > 0) SelectColorBox(items_->Count() - 1);
}

void TCustomColorSelector::SelectNext() {
  // With nothing selected the index is -1, so the first step takes box 0. At the last box nothing
  // happens; there is no wrapping.
  if (itemIndex_ + 1 < items_->Count()) SelectColorBox(itemIndex_ + 1);
}

void TCustomColorSelector::SelectPrevious() {
  if (itemIndex_ >= 1) SelectColorBox(itemIndex_ - 1);
}

void TCustomColorSelector::HotNext() {
  if (hotIndex_ + 1 < items_->Count()) SetHotColorBox(hotIndex_ + 1);
}

void TCustomColorSelector::HotPrevious() {
  if (hotIndex_ >= 1) SetHotColorBox(hotIndex_ - 1);
}

void TCustomColorSelector::SelectRowStep(int Step) {
  // With 10 columns, a step down from box 3 gives 13, and from 55 it gives 65, which is past a
  // palette of 60 and is ignored. With nothing selected, either direction starts at box 0.
  const int target = itemIndex_ < 0 ? 0 : itemIndex_ + Step;
  if (target >= 0 && target < items_->Count()) SelectColorBox(target);
}

void TCustomColorSelector::HandleNavigationKey(WORD Key, bool EditorEnabled, bool DroppedDown) {
  // The key codes from VK_PRIOR to VK_DOWN are contiguous and hold just the paging, Home, End and
  // arrow keys, so the default case below sees only Up and Down.
  if (!Enabled() || Key < VK_PRIOR || Key > VK_DOWN) return;
  switch (Key) {
    case VK_PRIOR:
    case VK_HOME:
      SelectFirst();
      return;
    case VK_NEXT:
    case VK_END:
      SelectLast();
      return;
    case VK_LEFT:
    case VK_RIGHT:
      // While the pop-up is closed, an enabled editor needs Left and Right for its caret.
      if (EditorEnabled && !DroppedDown) return;
      if (Key == VK_LEFT) {
        SelectPrevious();
      } else {
        SelectNext();
      }
      return;
    default:  // VK_UP, VK_DOWN
      // Up and Down move by a whole row in the open grid, but by one box while it is closed and no
      // rows are visible.
      if (DroppedDown) {
        SelectRowStep(Key == VK_UP ? -columns_ : columns_);
      } else if (Key == VK_UP) {
        SelectPrevious();
      } else {
        SelectNext();
      }
      return;
  }
}

void TCustomColorSelector::LoadDefaultColors() {
  items_->Clear();
  for (size_t i = 0; i < kPalette.size(); ++i) {
    TColorBoxItem* item = items_->Add();
    item->SetColor(kPalette[i]);
    item->SetColorBoxPos(kPaletteRowPos[i / 10]);
  }
}

// ---- layout ----

void TCustomColorSelector::GetBoxArea(fw::TRect& Area) {
  Area = ClientRect();
  Area.Left += offsetX_;
  Area.Right -= offsetX_;
  Area.Top += offsetY_;
  Area.Bottom -= offsetY_;
}

void TCustomColorSelector::GetColorBoxSize(SIZE& Size) { Size = SIZE{colorBoxWidth_, colorBoxHeight_}; }

void TCustomColorSelector::ArrangeColorBoxes() {
  const int count = items_->Count();
  if (count == 0) {
    // Without boxes there is no extent to size from, so the panel takes a fixed size.
    SetBounds(Left(), Top(), 100, 50);
    return;
  }
  // The boxes are about to move, so the old hot index may no longer be the box under the pointer;
  // the next mouse move sets it again.
  hotIndex_ = -1;
  SIZE size{};
  GetColorBoxSize(size);
  const int w = size.cx;
  const int h = size.cy;
  fw::TRect area;
  GetBoxArea(area);
  const TBoxFlowExtent extent = FlowBoxes(
      count, columns_, area, w, h, columnGap_,
      [this](int Index, const fw::TRect& Box) { items_->Items(Index)->SetBoxRect(Box); },
      [this](int Index) { return items_->Items(Index)->ColorBoxPos() == ipStandAlone; });
  // The panel is sized from the boxes just placed, with the left and top margins repeated on the
  // right and bottom. The extra 1 makes room for the frame line, which is drawn at X = Right, one
  // pixel past the box.
  SetBounds(Left(), Top(), extent.RightmostLeft + w + area.Left + 1, extent.LastTop + h + area.Top);
}

void TCustomColorSelector::InvalidateColorBox(int Index) {
  if (!ValidIndex(Index) || !HandleAllocated()) return;
  const fw::TRect r = items_->Items(Index)->BoxRect();
  const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
  ::InvalidateRect(Handle(), &rect, TRUE);
}

// ---- painting ----

void TCustomColorSelector::DrawColorBoxOnWindow(int Index) {
  DrawOnWindow([&](fw::TCanvas* Canvas) { DrawColorBox(Index, Canvas); });
}

void TCustomColorSelector::DrawColorBox(int Index, fw::TCanvas* Canvas) {
  if (!ValidIndex(Index) || Canvas == nullptr) return;
  const TColorBoxItem* item = items_->Items(Index);
  fw::TRect r = item->BoxRect();
  if (r.Left < 0 && r.Right < 0) return;
  fw::TColor outer = appearance_->BorderColor();
  fw::TColor inner = fw::clNone;
  const bool hot = Index == hotIndex_;
  const bool selected = Index == itemIndex_;
  if (hot) {
    outer = appearance_->OuterBorderColorHot();
    inner = appearance_->InnerBorderColorHot();
  }
  // Tested after hot, so a box that is both shows the selected colours.
  if (selected) {
    outer = appearance_->OuterBorderColorSelected();
    inner = appearance_->InnerBorderColorSelected();
  }
  if (item->Color() != fw::clNone) {
    Canvas->Brush()->SetStyle(fw::bsSolid);
    Canvas->Brush()->SetColor(item->Color());
    // The pen takes the fill colour so that Rectangle leaves no outline of another colour.
    Canvas->Pen()->SetColor(item->Color());
    Canvas->Rectangle(r);
  }
  if (hot || selected) {
    // A clear brush makes the rectangles below outlines only, so the fill just painted stays
    // visible.
    Canvas->Brush()->SetStyle(fw::bsClear);
    if (outer != fw::clNone) {
      Canvas->Pen()->SetColor(outer);
      Canvas->Rectangle(r);
      // The inner frame goes one pixel inside the outer one: 4 to 18 becomes 5 to 17. Without an
      // outer colour the rectangle is not shrunk, and the inner frame runs along the box edge.
      r = fw::TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (inner != fw::clNone) {
      Canvas->Pen()->SetColor(inner);
      Canvas->Rectangle(r);
    }
    return;
  }
  Canvas->Pen()->SetColor(appearance_->BorderColor());
  const int L = r.Left;
  const int T = r.Top;
  const int R = r.Right;
  const int B = r.Bottom;
  // Boxes of a strip leave out the sides where they meet: the top one has no bottom line, a middle
  // one has only its two sides, and the bottom one has no top line.
  switch (item->ColorBoxPos()) {
    case ipStandAlone:
      Canvas->MoveTo(L, B);
      Canvas->LineTo(L, T);
      Canvas->LineTo(R, T);
      Canvas->LineTo(R, B);
      Canvas->LineTo(L, B);
      break;
    case ipTop:
      Canvas->MoveTo(L, B);
      Canvas->LineTo(L, T);
      Canvas->LineTo(R, T);
      Canvas->LineTo(R, B);
      break;
    case ipMiddle:
      Canvas->MoveTo(L, T);
      Canvas->LineTo(L, B);
      Canvas->MoveTo(R, T);
      Canvas->LineTo(R, B);
      break;
    case ipBottom:
      Canvas->MoveTo(L, T);
      Canvas->LineTo(L, B);
      Canvas->LineTo(R, B);
      Canvas->MoveTo(R, T);
      // LineTo does not paint its end point, so the bottom line above stops short of the corner;
      // going to B + 1 fills it.
      Canvas->LineTo(R, B + 1);
      break;
  }
}

void TCustomColorSelector::Paint() {
  // The base paints first, so that its background cannot cover the boxes.
  TVxCustomColorSelectorPanel::Paint();
  for (int i = 0; i < items_->Count(); ++i) DrawColorBox(i, Canvas());
}

// ---- mouse ----

void TCustomColorSelector::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
  const int index = ColorBoxAtPos(X, Y);
  if (index >= 0 && items_->Items(index)->Enabled()) SelectColorBox(index);
}

void TCustomColorSelector::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseMove(Shift, X, Y);
  int index = ColorBoxAtPos(X, Y);
  // SetHotColorBox would ignore a disabled box and leave the previous one hot, so the pointer over
  // it counts as over none.
  if (Disabled(index)) index = -1;
  SetHotColorBox(index);
}

void TCustomColorSelector::Dispatch(fw::TMessage& Message) {
  TVxCustomColorSelectorPanel::Dispatch(Message);
  // Once the pointer has left, no further mouse move arrives to clear the hot box.
  if (Message.Msg == fw::CM_MOUSELEAVE) SetHotColorBox(-1);
}

}  // namespace ui
