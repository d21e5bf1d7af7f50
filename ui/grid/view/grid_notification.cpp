// Components the grid refers to going away: the grid forgets them.
#include "framework/controls/scroll_bar.h"
#include "framework/graphics/image_list.h"
#include "framework/menus/menu.h"
#include "framework/messaging/timer.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/edit/cell_checker.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui {

// The tests are independent, not an else chain, so a component held in several places is cleared
// from each. AComponent is only compared by address here, and the slot accessors yield references,
// so assigning nullptr clears the painter's own pointer.
void TVxStringGrid::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Operation == fw::opRemove) {
    if (AComponent == painter_->GridImagesSlot()) painter_->GridImagesSlot() = nullptr;
    if (AComponent == painter_->PictureContainerSlot()) painter_->PictureContainerSlot() = nullptr;
    if (AComponent == painter_->FooterPanelSlot()) painter_->FooterPanelSlot() = nullptr;
    if (AComponent == painter_->ScrollHintWindowSlot()) painter_->ScrollHintWindowSlot() = nullptr;
    if (AComponent == painter_->CellScrollBarSlot()) painter_->CellScrollBarSlot() = nullptr;
    if (AComponent == painter_->DragScrollTimerSlot()) painter_->DragScrollTimerSlot() = nullptr;
    if (AComponent == cellChecker_) cellChecker_ = nullptr;
    if (AComponent == editLink_) editLink_ = nullptr;
    ForgetEditControl(AComponent);
    if (AComponent == fixedDropDownMenu_) fixedDropDownMenu_ = nullptr;
    // The destroying test comes first, so SyncGrid() is not reached while this grid is itself
    // being torn down.
    if (!ComponentState().Contains(fw::csDestroying) && SyncGrid() != nullptr && SyncGrid()->Grid() == AComponent) {
      SyncGrid()->SetGrid(nullptr);
    }
  }
  TBaseGrid::Notification(AComponent, Operation);
}

// Grid must not be null. Its removal then arrives in Notification, even when this grid does not
// own it.
void TVxStringGrid::FollowGrid(fw::TStringGrid* Grid) { Grid->FreeNotification(this); }

void TVxStringGrid::SetCellChecker(TVxStringGridCheck* Value) {
  // Only the pointer is kept. A replaced checker may still report its removal later, but it no
  // longer matches this field, so the new one stays.
  cellChecker_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxStringGrid::SetEditLink(TEditLink* Value) {
  editLink_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxStringGrid::SetFixedDropDownMenu(fw::TPopupMenu* Value) {
  fixedDropDownMenu_ = Value;
  // Without this registration the field would dangle once a menu with another owner is freed.
  if (Value != nullptr) Value->FreeNotification(this);
}

}  // namespace ui
