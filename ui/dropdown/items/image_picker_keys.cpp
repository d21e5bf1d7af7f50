// The image picker drop-down's keys, wheel and type-ahead search.
#include <windows.h>

#include <algorithm>

#include "framework/services/keystate.h"
#include "ui/dropdown/items/image_picker_dropdown.h"

namespace ui {

void TVxImagePickerDropDown::SelectNextItem() {
  TVxCustomDropDown::SelectNextItem();
  if (!Enabled() || ReadOnly() || selector_ == nullptr) return;
  // Open, only the hot item moves and ItemIndex stays; closed, the selection itself steps.
  if (DroppedDown()) {
    selector_->HotNext();
    return;
  }
  PrepareClosedSelector();
  // The step comes back through OnItemSelect to ItemChosen, which stores the new ItemIndex; the
  // flag keeps it from closing anything.
  InternalCall([&] { selector_->SelectNext(); });
}

void TVxImagePickerDropDown::SelectPreviousItem() {
  TVxCustomDropDown::SelectPreviousItem();
  if (!Enabled() || ReadOnly() || selector_ == nullptr) return;
  if (DroppedDown()) {
    selector_->HotPrevious();
    return;
  }
  PrepareClosedSelector();
  InternalCall([&] { selector_->SelectPrevious(); });
}

void TVxImagePickerDropDown::WndProc(fw::TMessage& Message) {
  if (Message.Msg != WM_KEYDOWN || ComponentState().Contains(fw::csDesigning)) {
    TVxCustomDropDown::WndProc(Message);
    return;
  }
  // Kept now, so that the handling after the base does not depend on what the base leaves in
  // Message.
  const auto key = static_cast<WORD>(Message.WParam);
  // Enter on the hot item of the open list chooses it, which closes the pop-up.
  if (Enabled() && DroppedDown() && key == VK_RETURN && selector_ != nullptr && selector_->HotIndex() >= 0) {
    // Done before the base sees the key, and without InternalCall, so that ItemChosen treats it as
    // the user's choice and closes the list.
    selector_->SetItemIndex(selector_->HotIndex());
  }
  TVxCustomDropDown::WndProc(Message);
  if (!UserMayChange() || fw::IsKeyDown(VK_MENU)) return;
  KeyAfterBase(key);
}

void TVxImagePickerDropDown::KeyAfterBase(WORD Key) {
  // Taken after the base's handling, which may have opened or closed the list.
  const bool open = DroppedDown();
  switch (Key) {
    case VK_RETURN:
      // Enter changes nothing by itself: a choice of the hot item reported itself.
      return;
    case VK_PRIOR:
    case VK_NEXT: {
      if (selector_ == nullptr) return;
      // The target below is limited by the count of items_ but used as an index in the selector,
      // so both must hold the same number. For that even an open list is refilled.
      if (SelectorStale()) {
        PrepareSelector();
      } else {
        PrepareClosedSelector();
      }
      const int page = selector_->PageItemCount();
      if (page <= 0) return;
      const int current = selector_->ItemIndex();
      // With 20 items, a page of 6 and item 17 selected, Page Down gives min(23, 19) = 19 and Page
      // Up gives 11. With nothing selected (-1) they give 5 and 0.
      const int target = Key == VK_PRIOR ? std::max(current - page, 0) : std::min(current + page, items_->Count() - 1);
      if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, false);
      return;
    }
    case VK_END:
    case VK_HOME:
      if (open && selector_ != nullptr) {
        StepInOpenList(Key);
      } else if (Key == VK_END) {
        SelectLast();
      } else {
        SelectFirst();
      }
      return;
    case VK_LEFT:
    case VK_RIGHT:
      // With the editor enabled, left and right are not used for the list.
      if (open && !EditorEnabled() && selector_ != nullptr) {
        StepInOpenList(Key);
      }
      return;
    case VK_UP:
    case VK_DOWN:
      if (open && selector_ != nullptr) {
        const int current = selector_->ItemIndex();
        int target = 0;
        // One row up or down is one column count away: with 3 columns, item 4 goes to 1 or 7. From
        // item 1, up gives -2, which the range test drops. Without a selection the target is item
        // 0.
        if (current >= 0) target = Key == VK_UP ? current - columns_ : current + columns_;
        if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, false);
      } else if (Key == VK_UP) {
        SelectPrevious();
      } else {
        SelectNext();
      }
      return;
    default:
      // A key pressed with Ctrl is a command, not a letter to search for.
      if (fw::IsKeyDown(VK_CONTROL) || selector_ == nullptr) return;
      PrepareClosedSelector();
      // Restarted: the search text is kept until 500 ms after the last key.
      TypeAhead(Key, true);
      return;
  }
}

}  // namespace ui
