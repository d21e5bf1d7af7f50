// The detail drop-down's keys, wheel, incremental search and auto-completion.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/services/keystate.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

constexpr std::size_t kMaxCompletedText = 255;

std::string Upper(const std::string& Text) {
  std::string result;
  dropdown::CaseText(Text, false, result);
  return result;
}

}  // namespace

// ---- the wheel ----

void TVxDetailDropDown::SelectNextItem() {
  TVxCustomDropDown::SelectNextItem();
  if (!DroppedDown() || selector_ == nullptr) {
    SelectNext();
    return;
  }
  const int current = selector_->ItemIndex();
  const int target = current < 0 ? 0 : current + 1;
  if (target < selector_->Items()->Count()) SelectInList(target, true);
  Invalidate();
}

void TVxDetailDropDown::SelectPreviousItem() {
  TVxCustomDropDown::SelectPreviousItem();
  if (!DroppedDown() || selector_ == nullptr) {
    SelectPrevious();
    return;
  }
  const int current = selector_->ItemIndex();
  const int target = current < 0 ? 0 : current - 1;
  if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, true);
  Invalidate();
}

// ---- keys in the list ----

void TVxDetailDropDown::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_CHAR) {
    // A typed character and the completion it brings are one change: told once, when the text the user sees at
    // the end differs from the text before the key.
    AsOneChange([&] { TVxCustomDropDown::WndProc(Message); });
    return;
  }
  if (Message.Msg == WM_KEYDOWN && !ComponentState().Contains(fw::csDesigning) && UserMayChange() &&
      !fw::IsKeyDown(VK_MENU)) {
    if (ListKey(static_cast<WORD>(Message.WParam))) {
      Message.WParam = 0;
      Message.Result = 1;
      return;
    }
  }
  TVxCustomDropDown::WndProc(Message);
}

bool TVxDetailDropDown::ListKey(WORD Key) {
  const bool open = DroppedDown();
  const bool consumedWhenOpen = open;
  switch (Key) {
    case VK_PRIOR:
    case VK_NEXT: {
      if (selector_ == nullptr) return consumedWhenOpen;
      if (selector_->Items()->Count() != items_->Count()) PrepareSelector();
      const int page = selector_->PageItemCount();
      if (page <= 0) return consumedWhenOpen;
      const int current = selector_->ItemIndex();
      const int target =
          Key == VK_PRIOR ? std::max(current - page, 0) : std::min(current + page, items_->Count() - 1);
      if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, true);
      return consumedWhenOpen;
    }
    case VK_END:
    case VK_HOME:
      if (open && selector_ != nullptr) {
        StepInOpenList(Key);
      } else if (!open && !EditorEnabled()) {
        if (Key == VK_END) {
          SelectLast();
        } else {
          SelectFirst();
        }
      }
      return false;
    case VK_LEFT:
    case VK_RIGHT:
      if (open && !EditorEnabled() && selector_ != nullptr) {
        StepInOpenList(Key);
      }
      return consumedWhenOpen;
    case VK_UP:
    case VK_DOWN:
      if (open && selector_ != nullptr) {
        const int current = selector_->ItemIndex();
        int target = 0;
        if (current >= 0) target = Key == VK_UP ? current - 1 : current + 1;
        if (target >= 0 && target < selector_->Items()->Count()) SelectInList(target, true);
        Invalidate();
      } else if (Key == VK_UP) {
        SelectPrevious();
      } else {
        SelectNext();
      }
      return consumedWhenOpen;
    default:
      // With the editor on, the characters reach the edit, whose completion is the search: a search of the
      // list beside it would write its find over what is being typed. With it off the search is the list's.
      if (fw::IsKeyDown(VK_CONTROL) || selector_ == nullptr || EditorEnabled()) return false;
      // Restarted: the search text is kept until 500 ms after the last key.
      TypeAhead(Key, true);
      return false;
  }
}

// ---- typing ----

void TVxDetailDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (items_ == nullptr || items_->Count() == 0) {
    TVxCustomDropDown::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_BACK || Key == VK_ESCAPE || Key == VK_DELETE) {
    autoCompletion_ = false;
  } else if (Key == VK_RETURN) {
    const int index = TextEditedWhileClosed() ? items_->IndexOfCaption(Text()) : -1;
    if (index >= 0) {
      SetText(items_->Items(index)->Caption());
      SetItemIndex(index);
      Change();
    }
  } else {
    autoCompletion_ = true;
  }
  // Esc leaves the value and the text as they are: it cancels the open list (which gives back the item of the
  // opening) and changes nothing on the closed control.
  TVxCustomDropDown::KeyDown(Key, Shift);
}

void TVxDetailDropDown::KeyUp(WORD& Key, fw::TShiftState Shift) {
  TVxCustomDropDown::KeyUp(Key, Shift);
  if (!pendingCompletion_) return;
  SetItemIndex(completedIndex_);
  pendingCompletion_ = false;
}

void TVxDetailDropDown::Change() {
  if (completing_) return;
  pendingCompletion_ = false;
  TVxCustomDropDown::Change();
}

void TVxDetailDropDown::TextChanged() {
  TVxCustomDropDown::TextChanged();
  if (ComponentState().Contains(fw::csDesigning) || items_ == nullptr) return;
  if (autoCompletion_) {
    // Modified against the text the editing started from.
    SetModifiedFlag(Text() != OldText());
    CompleteText();
  }
  // The open list shows the row the text names (none when it names none).
  const fw::PairedScope listFollows([this] {
    if (DroppedDown() && selector_ != nullptr && selector_->ItemIndex() != itemIndex_) SelectInList(itemIndex_, true);
  });
  // A text typed over the chosen item's caption (and not completed to another) names no item: the item goes
  // with it, so the value is never an item beside another item's or no item's text. Typed back to that
  // caption (a letter and Backspace), the text names the item again and the value follows it.
  if (completing_) return;
  const auto names = [this](int Index) {
    return Index >= 0 && Index < items_->Count() && Upper(Text()) == Upper(items_->Items(Index)->Caption());
  };
  if (itemIndex_ >= 0 && itemIndex_ < items_->Count()) {
    if (names(itemIndex_)) return;
    typedAwayIndex_ = itemIndex_;
    itemIndex_ = -1;
  } else if (names(typedAwayIndex_)) {
    itemIndex_ = std::exchange(typedAwayIndex_, -1);
  }
}

void TVxDetailDropDown::SetText(const std::string& Value) {
  const fw::PairedScope written([this] { typedAwayIndex_ = -1; });
  TVxItemPickerDropDown::SetText(Value);
}

void TVxDetailDropDown::CompleteText() {
  const std::string text = Text();
  const auto caret = static_cast<std::size_t>(std::max(SelStart(), 0));
  const std::string typed = text.substr(0, std::min(caret, text.size()));
  const std::string prefix = Upper(typed);
  if (!prefix.empty()) {
    for (int i = 0; i < items_->Count(); ++i) {
      const std::string& caption = items_->Items(i)->Caption();
      if (Upper(caption).rfind(prefix, 0) != 0) continue;
      // The caption's own text, the typed part in its letter case: the text names the item it completed to
      // (captions are told apart by their case), and the key's release finds nothing left to write.
      std::string completed = caption;
      if (completed.size() > kMaxCompletedText) completed.resize(kMaxCompletedText);
      itemIndex_ = i;
      const FlagScope completing(completing_);
      SetText(completed);
      pendingCompletion_ = true;
      completedIndex_ = i;
      completedPrefix_ = static_cast<int>(prefix.size());
      // From the end back to the end of the typed part: typing on replaces the completed tail.
      if (HandleAllocated()) {
        SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(completed.size()), static_cast<LPARAM>(prefix.size()));
      }
      return;
    }
  }
  if (typed.empty()) return;
  if (typed != text) {
    const FlagScope completing(completing_);
    SetTextDirect(typed);
  }
  SetSelStart(static_cast<int>(typed.size()));
  SetSelLength(0);
}

}  // namespace ui
