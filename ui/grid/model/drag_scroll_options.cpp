/*
 * Copies drag-scroll settings one by one after a dynamic_cast, so a null source or one of another
 * class leaves the target as it was. The options hand their nested margins and delays to those
 * objects' own Assign, which checks the type again.
 */
#include "ui/grid/model/drag_scroll_options.h"

namespace ui {

void TDragScrollDelays::Assign(fw::TPersistent* Source) {
  const auto* source = dynamic_cast<TDragScrollDelays*>(Source);
  if (source == nullptr) return;
  InitialDelay = source->InitialDelay;
  RepeatDelay = source->RepeatDelay;
}

void TDragScrollMargins::Assign(fw::TPersistent* Source) {
  const auto* source = dynamic_cast<TDragScrollMargins*>(Source);
  if (source == nullptr) return;
  TopMargin = source->TopMargin;
  BottomMargin = source->BottomMargin;
  LeftMargin = source->LeftMargin;
  RightMargin = source->RightMargin;
}

void TDragScrollOptions::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TDragScrollOptions*>(Source);
  if (source == nullptr) return;
  Margins.Assign(&source->Margins);
  Delays.Assign(&source->Delays);
  Active = source->Active;
}

}  // namespace ui
