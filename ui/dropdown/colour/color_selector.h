// TCustomColorSelector: a grid of small colour boxes, Columns to a row, with a hot (pointed-at) and a
// selected box drawn with two-colour borders. Boxes whose ColorBoxPos is ipTop/ipMiddle/ipBottom stack into
// columns without gaps; a row holding a stand-alone box is followed by ColumnGap. The colour picker creates
// it for its palette style, loads the default 60 colours, and forwards its navigation keys to it.
//
// Every SelectColorBox with an index of 0 or more fires OnSelect, also for the box already selected. A
// disabled box is never hot or selected. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include <windows.h>

#include "framework/classes/collection.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/dropdown/colour/color_selector_panel.h"
#include "ui/dropdown/items/notifying_collection.h"

namespace ui {

// Where a box stands in a stack of boxes: its border is left open towards its neighbours.
enum TItemPos : std::uint8_t { ipStandAlone, ipTop, ipMiddle, ipBottom };

// The border colours of the boxes.
class TColorBoxAppearance : public fw::TPersistent {
 public:
  // Another colour box appearance: the five colours; anything else goes to the framework.
  void Assign(fw::TPersistent* Source) override;

  fw::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(fw::TColor Value) { borderColor_ = Value; }
  fw::TColor OuterBorderColorHot() const { return outerHot_; }
  void SetOuterBorderColorHot(fw::TColor Value) { outerHot_ = Value; }
  fw::TColor InnerBorderColorHot() const { return innerHot_; }
  void SetInnerBorderColorHot(fw::TColor Value) { innerHot_ = Value; }
  fw::TColor OuterBorderColorSelected() const { return outerSelected_; }
  void SetOuterBorderColorSelected(fw::TColor Value) { outerSelected_ = Value; }
  fw::TColor InnerBorderColorSelected() const { return innerSelected_; }
  void SetInnerBorderColorSelected(fw::TColor Value) { innerSelected_ = Value; }

  // Puts back the five colours a new appearance has.
  void SetDefaults();

 private:
  fw::TColor borderColor_ = 0xC5C5C5;
  fw::TColor outerHot_ = 0x3694F2;
  fw::TColor innerHot_ = 0x94E2FF;
  fw::TColor outerSelected_ = 0x0000FF;
  fw::TColor innerSelected_ = 0x94E2FF;
};

class TColorBoxItem : public TNotifyingItem {
 public:
  using TNotifyingItem::TNotifyingItem;
  // Another colour box item: its colour and enabled flag.
  void Assign(fw::TPersistent* Source) override;

  // A changed colour fires the collection's OnChange.
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor Value) { StoreShown(color_, Value); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }
  TItemPos ColorBoxPos() const { return pos_; }
  void SetColorBoxPos(TItemPos Value) { pos_ = Value; }
  // Set by ArrangeColorBoxes, in selector coordinates.
  fw::TRect BoxRect() const { return rect_; }
  void SetBoxRect(const fw::TRect& Value) { rect_ = Value; }

 private:
  fw::TColor color_ = fw::clNone;
  bool enabled_ = true;
  fw::TRect rect_{};
  TItemPos pos_ = ipStandAlone;
};

// Owner: the selector (returned by GetOwner).
class TColorBoxItems : public TNotifyingItems<TColorBoxItem> {
 public:
  using TNotifyingItems<TColorBoxItem>::TNotifyingItems;
};

class TCustomColorSelector : public TVxCustomColorSelectorPanel {
 public:
  explicit TCustomColorSelector(fw::TComponent* AOwner);
  ~TCustomColorSelector() override;

  int ItemIndex() const { return itemIndex_; }
  int HotIndex() const { return hotIndex_; }
  // The margin of the box area.
  int OffsetX() const { return offsetX_; }
  void SetOffsetX(int Value) { offsetX_ = Value; }
  int OffsetY() const { return offsetY_; }
  void SetOffsetY(int Value) { offsetY_ = Value; }
  int Columns() const { return columns_; }
  void SetColumns(int Value) { columns_ = Value; }
  // Pixels between boxes of a row, and below a row that holds a stand-alone box.
  int ColumnGap() const { return columnGap_; }
  void SetColumnGap(int Value) { columnGap_ = Value; }
  int ColorBoxHeight() const { return colorBoxHeight_; }
  void SetColorBoxHeight(int Value) { colorBoxHeight_ = Value; }
  int ColorBoxWidth() const { return colorBoxWidth_; }
  void SetColorBoxWidth(int Value) { colorBoxWidth_ = Value; }
  // Owned.
  TColorBoxAppearance* ColorBoxAppearance() const { return appearance_.get(); }
  TColorBoxItems* Items() const { return items_.get(); }
  int ItemColorStyle() const { return itemColorStyle_; }
  // Nothing when unchanged; the styles 1 to 3 put the default border colours back.
  void SetItemColorStyle(int Style);
  fw::TColor SelectedColor() const { return selectedColor_; }
  // Nothing when unchanged; selects the first box of exactly that colour (firing OnSelect), or none.
  void SetSelectedColor(fw::TColor Value);

  // Ignored for a disabled box. Unselects a different previous box; an index of 0 or more takes the box's
  // colour, is painted at once and fires OnSelect.
  void SelectColorBox(int Index);
  // Nothing for the hot box or a disabled one; otherwise the old hot box is repainted plain and the new one
  // painted hot.
  void SetHotColorBox(int Index);
  // The first box holding the point (right and bottom exclusive), or -1.
  int ColorBoxAtPos(int X, int Y) const;
  // The box's rectangle; (-1, -1, -1, -1) for an index out of range.
  fw::TRect GetColorBoxRect(int Index) const;
  void SelectFirst();
  void SelectLast();
  // Next and previous stop at the ends; from no selection next takes box 0 and previous does nothing.
  void SelectNext();
  void SelectPrevious();
  void HotNext();
  void HotPrevious();
  // The arrow, page, Home and End keys (VK_PRIOR..VK_DOWN); others are ignored, as is everything while the
  // selector is disabled.
  void HandleNavigationKey(WORD Key, bool EditorEnabled, bool DroppedDown);
  // Replaces the boxes by the 60-colour palette: a stand-alone row over five stacked rows.
  void LoadDefaultColors();

  // Sender: the selector.
  fw::TNotifyEvent OnSelect;

  // ---- operations, in slot order ----
  // Paints one box with its borders; nothing for an index out of range, a null canvas or a box left of the
  // control.
  virtual void DrawColorBox(int Index, fw::TCanvas* Canvas);
  // The client rectangle inset by the offsets.
  virtual void GetBoxArea(fw::TRect& Area);
  virtual void GetColorBoxSize(SIZE& Size);
  // Places the boxes in rows of Columns and sizes the control (100 x 50 without boxes).
  virtual void ArrangeColorBoxes();
  // Invalidates the box's rectangle with erasing; nothing for an index out of range.
  virtual void InvalidateColorBox(int Index);

 protected:
  void Paint() override;
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  void Dispatch(fw::TMessage& Message) override;

 private:
  bool ValidIndex(int Index) const { return Index >= 0 && Index < items_->Count(); }
  bool Disabled(int Index) const { return ValidIndex(Index) && !items_->Items(Index)->Enabled(); }
  // Draws one box on the window outside a paint (nothing without a window).
  void DrawColorBoxOnWindow(int Index);
  // The box one row up or down from the selection (box 0 from none), selected when it exists.
  void SelectRowStep(int Step);

  std::unique_ptr<TColorBoxAppearance> appearance_;
  std::unique_ptr<TColorBoxItems> items_;
  int itemIndex_ = -1;
  int hotIndex_ = -1;
  int offsetX_ = 4;
  int offsetY_ = 4;
  int columns_ = 10;
  int columnGap_ = 4;
  int colorBoxHeight_ = 12;
  int colorBoxWidth_ = 12;
  int itemColorStyle_ = 1;
  fw::TColor selectedColor_ = fw::clNone;
};

}  // namespace ui
