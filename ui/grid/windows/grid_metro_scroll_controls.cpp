// The two thin scroll strips that replace the window's scroll bars while ScrollType is ssMetro.
#include "framework/rtl/object.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/scroll_control.h"

namespace ui {

namespace {

TScrollControl* MakeStrip(TVxStringGrid* grid, TScrollDirection direction) {
  auto* strip = fw::Create<TScrollControl>(grid);
  strip->Direction = direction;
  if (direction == sdVertical) {
    // Just the thin side is given; the alignment stretches the strip along the grid's edge.
    strip->SetWidth(6);
    strip->SetAlign(fw::alRight);
  } else {
    strip->SetHeight(6);
    strip->SetAlign(fw::alBottom);
  }
  strip->SetParent(grid);
  strip->SetDoubleBuffered(true);
  strip->SetVisible(true);
  return strip;
}

}  // namespace

void TVxStringGrid::CreateMetroScrollControls() {
  // Each strip is tested by itself, so a repeated call keeps the strips that exist and makes only
  // one that is absent.
  if (vertScrollControl_ == nullptr) vertScrollControl_ = MakeStrip(this, sdVertical);
  if (horzScrollControl_ == nullptr) horzScrollControl_ = MakeStrip(this, sdHorizontal);
}

void TVxStringGrid::FreeMetroScrollControls() {
  // The pointers go back to null, so a later repaint skips the strips and
  // CreateMetroScrollControls can make new ones.
  fw::FreeAndNil(vertScrollControl_);
  fw::FreeAndNil(horzScrollControl_);
}

void TVxStringGrid::RepaintMetroScrollControls() {
  if (vertScrollControl_ != nullptr) vertScrollControl_->Invalidate();
  if (horzScrollControl_ != nullptr) horzScrollControl_->Invalidate();
}

}  // namespace ui
