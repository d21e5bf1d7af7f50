// The colour picker drop-down's keys, wheel, type-ahead search and the swatch after each paint.
#include <windows.h>

#include <algorithm>

#include "framework/services/keystate.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"

namespace ui {

void TVxColorPickerDropDown::SelectNextItem() {
  TVxCustomDropDown::SelectNextItem();
  if (!Enabled() || ReadOnly()) return;
  if (style_ == csList) {
    // The closed list steps its own selection: the pop-up's list is made at the first opening.
    if (!DroppedDown()) {
      SelectNext();
    } else if (selector_ != nullptr) {
      selector_->HotNext();
    }
  } else if (style_ == csDiscrete && discrete_ != nullptr) {
    if (DroppedDown()) {
      discrete_->HotNext();
    } else {
      InternalCall([&] { discrete_->SelectNext(); });
    }
  }
}

void TVxColorPickerDropDown::SelectPreviousItem() {
  TVxCustomDropDown::SelectPreviousItem();
  if (!Enabled() || ReadOnly()) return;
  if (style_ == csList) {
    if (!DroppedDown()) {
      SelectPrevious();
    } else if (selector_ != nullptr) {
      selector_->HotPrevious();
    }
  } else if (style_ == csDiscrete && discrete_ != nullptr) {
    if (DroppedDown()) {
      discrete_->HotPrevious();
    } else {
      InternalCall([&] { discrete_->SelectPrevious(); });
    }
  }
}

void TVxColorPickerDropDown::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    TVxCustomDropDown::WndProc(Message);
    DrawSelectedColor();
    return;
  }
  if (Message.Msg != WM_KEYDOWN) {
    TVxCustomDropDown::WndProc(Message);
    return;
  }
  const auto key = static_cast<WORD>(Message.WParam);
  // Enter on the hot colour of the open pop-up chooses it; Enter changes nothing else (the choice reports itself).
  if (Enabled() && DroppedDown() && key == VK_RETURN) {
    if (style_ == csList && selector_ != nullptr && selector_->HotIndex() >= 0) {
      selector_->SetItemIndex(selector_->HotIndex());
    } else if (style_ == csDiscrete && discrete_ != nullptr && discrete_->HotIndex() >= 0) {
      discrete_->SelectColorBox(discrete_->HotIndex());
    }
  }
  TVxCustomDropDown::WndProc(Message);
  if (!UserMayChange() || fw::IsKeyDown(VK_MENU)) return;
  if (style_ == csList && selector_ != nullptr) {
    ListKey(key);
  } else if (style_ == csDiscrete && discrete_ != nullptr) {
    InternalCall([&] { discrete_->HandleNavigationKey(key, EditorEnabled(), DroppedDown()); });
  }
}

void TVxColorPickerDropDown::ListKey(WORD Key) {
  const bool open = DroppedDown();
  const int count = colors_->Count();
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
      if (!EditorEnabled() && open) {
        StepInOpenList(Key);
      }
      return;
    case VK_HOME:
    case VK_END:
      if (open) {
        StepInOpenList(Key);
      } else if (Key == VK_HOME) {
        SelectFirst();
      } else {
        SelectLast();
      }
      return;
    case VK_UP:
    case VK_DOWN:
      if (open) {
        int target = 0;
        if (itemIndex_ >= 0) target = Key == VK_UP ? itemIndex_ - columns_ : itemIndex_ + columns_;
        if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, true);
      } else if (Key == VK_UP) {
        SelectPrevious();
      } else {
        SelectNext();
      }
      return;
    case VK_PRIOR:
    case VK_NEXT: {
      if (selector_->Items()->Count() != count) FillList();
      const int page = selector_->PageItemCount();
      if (page < 1) return;
      const int target = Key == VK_PRIOR ? std::max(itemIndex_ - page, 0) : std::min(itemIndex_ + page, count - 1);
      if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, true);
      return;
    }
    default:
      if (fw::IsKeyDown(VK_CONTROL)) return;
      // The list is filled at the opening: a search before the first one fills it.
      if (selector_->Items()->Count() != count) FillList();
      // Not restarted: the search text empties 500 ms after the first key of a run.
      TypeAhead(Key, false);
      return;
  }
}

}  // namespace ui
