/*
 * Keeps the reference to the synchronised grid and its six switches, with Assign and stored
 * records both going through SetGrid so that neither can make the owner follow itself.
 */
#include "ui/grid/settings/sync_grid.h"

#include "framework/controls/string_grid.h"
#include "ui/grid/settings/stored_settings.h"

namespace ui {

void TSyncGrid::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TSyncGrid*>(Source);
  if (source == nullptr) return;
  // When A's settings, which name B, are assigned to B's own, SetGrid refuses B: B keeps its
  // earlier grid but still takes A's switches.
  SetGrid(source->grid_);
  v_ = source->v_;
}

void TSyncGrid::SetGrid(fw::TStringGrid* Value) {
  // Null is never the owner, so it passes this test and clears the reference.
  if (owner_->IsSettingsOwner(Value)) return;
  grid_ = Value;
  if (Value != nullptr) owner_->FollowGrid(Value);
}

void TSyncGrid::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using S = TSyncGrid;
  using stored::Switch;
  Switch(List, "ScrollHorizontal", &S::ScrollHorizontal, &S::SetScrollHorizontal, false);
  // A stored name that is no string grid leaves the reference as it was.
  List.Component<S>(
      "Grid", [](S* o) -> fw::TComponent* { return o->Grid(); },
      [](S* o, fw::TComponent* v) {
        // Null fails the cast too, so reading a record cannot clear the grid.
        if (auto* grid = dynamic_cast<fw::TStringGrid*>(v)) o->SetGrid(grid);
      });
  Switch(List, "ScrollVertical", &S::ScrollVertical, &S::SetScrollVertical, false);
  Switch(List, "SelectionRow", &S::SelectionRow, &S::SetSelectionRow, false);
  Switch(List, "SelectionColumn", &S::SelectionColumn, &S::SetSelectionColumn, false);
  Switch(List, "MoveRow", &S::MoveRow, &S::SetMoveRow, false);
  Switch(List, "MoveColumn", &S::MoveColumn, &S::SetMoveColumn, false);
}

}  // namespace ui
