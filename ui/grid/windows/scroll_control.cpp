/*
 * Draws a scroll thumb along an edge of a string grid and turns mouse input on it into scrolling.
 * The strip stores no scroll position: Thumb reads sizes, counts and the first row or column in
 * view from the parent grid at each call and passes them to ScrollThumbGeometry. Paint and
 * MouseDown both use that result, so a click is tested against the same thumb that is drawn. New
 * positions go back to the grid through SetFirst, which also repaints the strip. The only state
 * kept between mouse events is the drag, begun in MouseDown, followed in MouseMove and ended in
 * MouseUp.
 */
#include "ui/grid/windows/scroll_control.h"

#include <algorithm>

#include "framework/rtl/arith.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/round_to_int.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr int kMinThumbLength = 20;

}  // namespace

// With extent 200, lead 20, trail 20, first 11, fixed 1, visible 10 and count 41, the track is 160
// pixels. Start is 20 + 160 * 10 / 40 = 60 and Length is 160 * 10 / 41, rounded to 39.
TScrollThumb ScrollThumbGeometry(int extent, int lead, int trail, int first, int fixed, int visible, int count) {
  const int track = extent - lead - trail;
  TScrollThumb thumb;
  const int scrollable = count - fixed;
  // Without scrollable items the division is skipped and the thumb starts at the track's start.
  thumb.Start = lead + (scrollable > 0 ? RoundToInt(static_cast<double>(track) * (first - fixed) / scrollable) : 0);
  thumb.Length = count > 0 ? RoundToInt(static_cast<double>(track) * visible / count) : track;
  thumb.Length = std::max(thumb.Length, kMinThumbLength);
  // Raising the length to the minimum can push the thumb over the end, so it is moved back: in a
  // strip of 200, a thumb of 20 at 190 goes to 180.
  if (thumb.Start + thumb.Length > extent) thumb.Start = extent - thumb.Length;
  return thumb;
}

TScrollControl::TScrollControl(fw::TComponent* AOwner) : TCustomControl(AOwner) {
  TControl::SetColor(0xC0C0C0);
}

// Looked up at each call, so a change of parent takes effect at once. First and SetFirst use the
// result unchecked; their callers test it for null beforehand.
TVxStringGrid* TScrollControl::Grid() const { return dynamic_cast<TVxStringGrid*>(Parent()); }

int TScrollControl::First() const {
  TVxStringGrid* grid = Grid();
  return Direction == sdVertical ? grid->TopRow() : grid->LeftCol();
}

void TScrollControl::SetFirst(int value) {
  TVxStringGrid* grid = Grid();
  if (Direction == sdVertical) {
    grid->SetTopRow(value);
  } else {
    grid->SetLeftCol(value);
  }
  Invalidate();
}

// With 50 rows, 1 of them fixed, 49 visible rows show no thumb and 48 do.
bool TScrollControl::ThumbShown() const {
  TVxStringGrid* grid = Grid();
  if (grid == nullptr) return false;
  if (Direction == sdVertical) return grid->VisibleRowCount() < grid->RowCount() - grid->TBaseGrid::FixedRows();
  return grid->VisibleColCount() < grid->ColCount() - grid->FixedCols();
}

TScrollThumb TScrollControl::Thumb() const {
  TVxStringGrid* grid = Grid();
  if (grid == nullptr) return {};
  if (Direction == sdVertical) {
    const int fixed = grid->TBaseGrid::FixedRows();
    int lead = 0;
    for (int row = 0; row < fixed; ++row) lead += grid->RowHeights(row);
    int trail = 0;
    // Starting no earlier than the fixed rows keeps a row from counting in both lead and trail.
    // With 3 rows, 2 fixed and 2 footers, only row 2 is added here.
    for (int row = std::max(fixed, grid->RowCount() - grid->FixedFooters()); row < grid->RowCount(); ++row) {
      trail += grid->RowHeights(row);
    }
    return ScrollThumbGeometry(Height(), lead, trail, grid->TopRow(), fixed, grid->VisibleRowCount(),
                               grid->RowCount());
  }
  const int fixed = grid->FixedCols();
  int lead = 0;
  for (int col = 0; col < fixed; ++col) lead += grid->ColWidths(col);
  int trail = 0;
  for (int col = std::max(fixed, grid->ColCount() - grid->FixedRightCols()); col < grid->ColCount(); ++col) {
    trail += grid->ColWidths(col);
  }
  return ScrollThumbGeometry(Width(), lead, trail, grid->LeftCol(), fixed, grid->VisibleColCount(), grid->ColCount());
}

void TScrollControl::Paint() {
  if (!ThumbShown()) return;
  const TScrollThumb thumb = Thumb();
  fw::TCanvas* canvas = Canvas();
  canvas->Pen()->SetColor(Color());
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(fw::bsSolid);
  if (Direction == sdVertical) {
    // Pen and brush have the same colour, so the rectangle shows as a plain block without an
    // outline.
    canvas->Rectangle(0, thumb.Start, ScrollWidth, thumb.Start + thumb.Length);
  } else {
    canvas->Rectangle(thumb.Start, 0, thumb.Start + thumb.Length, ScrollWidth);
  }
}

// The strip lies over the grid: its background is the grid's own image under it.
void TScrollControl::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    Message.Result = 1;
    return;
  }
  if (Message.Msg == WM_PAINT && Grid() != nullptr) {
    // The callback goes to the base class, because a WM_PAINT given to this WndProc would enter
    // this branch again.
    PaintTransparently(this, Message, [this](fw::TMessage& m) { TCustomControl::WndProc(m); });
    return;
  }
  TCustomControl::WndProc(Message);
}

void TScrollControl::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  TVxStringGrid* grid = Grid();
  if (grid == nullptr) return;
  const TScrollThumb thumb = Thumb();
  const int at = Direction == sdVertical ? Y : X;
  const int fixed = Direction == sdVertical ? grid->TBaseGrid::FixedRows() : grid->FixedCols();
  const int visible = Direction == sdVertical ? grid->VisibleRowCount() : grid->VisibleColCount();
  const int count = Direction == sdVertical ? grid->RowCount() : grid->ColCount();
  if (at < thumb.Start) {
    // A page back stops at the first scrollable item: from 8 with 10 visible and 1 fixed, -2
    // becomes 1.
    SetFirst(std::max(fixed, First() - visible));
  } else if (at >= thumb.Start + thumb.Length) {
    // A page on stops where the last page is full: from 85 with 10 of 100 visible, 95 becomes 90.
    SetFirst(std::min(First() + visible, count - visible));
  } else {
    // The drag remembers where it began, and the capture keeps mouse moves coming when the pointer
    // leaves the narrow strip.
    dragging_ = true;
    dragStart_ = at;
    dragFirst_ = First();
    SetMouseCapture(true);
  }
}

void TScrollControl::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  TVxStringGrid* grid = Grid();
  if (!dragging_ || grid == nullptr) return;
  const bool vertical = Direction == sdVertical;
  const int extent = vertical ? Height() - grid->RowHeights(0) : Width() - grid->ColWidths(0);
  // A strip no longer than the first row (column) has no track to drag along.
  if (extent <= 0) return;
  const int fixed = vertical ? grid->TBaseGrid::FixedRows() : grid->FixedCols();
  const int visible = vertical ? grid->VisibleRowCount() : grid->VisibleColCount();
  const int count = vertical ? grid->RowCount() : grid->ColCount();
  const int moved = (vertical ? Y : X) - dragStart_;
  // The step is counted from the drag's start, so rounding does not add up over many moves. On an
  // extent of 200 with 100 rows, 50 pixels give 25 rows; a drag begun at row 1 then shows row 26.
  const int step = RoundToInt(static_cast<double>(moved) / extent * count);
  // The lower bound is applied last, so the fixed rows or columns win when count - visible falls
  // below them.
  SetFirst(std::max(fixed, std::min(step + dragFirst_, count - visible)));
}

void TScrollControl::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (!dragging_) return;
  dragging_ = false;
  SetMouseCapture(false);
}

}  // namespace ui
