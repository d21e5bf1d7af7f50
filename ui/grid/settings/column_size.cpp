/*
 * Copies the column-width settings between objects and reports stretch writes through OnStretch;
 * Assign leaves the grid reference and the event handler as they are.
 */
#include "ui/grid/settings/column_size.h"

#include "ui/foundation/fire_event.h"

namespace ui {

void TColumnSize::Assign(fw::TPersistent* Source) {
  const auto* source = dynamic_cast<TColumnSize*>(Source);
  if (source == nullptr) return;
  Rows = source->Rows;
  Save = source->Save;
  Key = source->Key;
  Section = source->Section;
  stretch_ = source->stretch_;
  StretchColumn = source->StretchColumn;
  SynchWithGrid = source->SynchWithGrid;
  SynchNormalCellsOnly = source->SynchNormalCellsOnly;
  Location = source->Location;
}

void TColumnSize::SetStretch(bool value) {
  // Equal values are not filtered out, so writing true again requests another stretch.
  stretch_ = value;
  FireEvent(Completed(), OnStretch, this);
}

}  // namespace ui
