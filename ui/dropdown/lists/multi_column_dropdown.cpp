// The multi-column drop-down: construction, copying, the value and its lookup list, the edit's keys with
// auto-completion and Enter's exact match, and the style table. The list in the pop-up is in
// multi_column_list.cpp, typing in the open list in multi_column_typing.cpp.
#include "ui/dropdown/lists/multi_column_dropdown.h"

#include <windows.h>

#include <algorithm>

#include "framework/services/keystate.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/lists/list_style_table.h"
#include "ui/dropdown/lists/lookup_completion.h"
#include "ui/foundation/flag_scope.h"

namespace ui {


// ---- construction ----

TVxMultiColumnDropDown::TVxMultiColumnDropDown(fw::TComponent* AOwner)
    : TVxCustomDropDown(AOwner),
      TMultiColumnLook(this, 0xF1EDEB, 0xD1BBA4),
      items_(std::make_unique<TDropDownItems>(this)) {}

TVxMultiColumnDropDown::~TVxMultiColumnDropDown() {
  // The grid draws from the items and columns: it goes before them.
  fw::FreeAndNil(grid_);
}

void TVxMultiColumnDropDown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  columnSizing_ = false;
  lookupColumn_ = 0;
  headerColorTo_ = 0x808080;
  headerColor_ = fw::clWhite;
  headerHeight_ = 25;
  lineColor_ = 0xC0C0C0;
  SetDropDownColor(fw::clWhite);
  SetDropDownHeight(200);
  itemIndex_ = -1;
  oldItemIndex_ = -1;
  completion_.SetEnabled(true);
  SetAutoSelect(true);
  dropDownAutoWidth_ = true;
  SetSelectionColorStyle(1);
  selectionTextColor_ = 0;
  columnSizeWithDropDown_ = true;
  dropDownRowHeight_ = 22;
}

void TVxMultiColumnDropDown::Assign(fw::TPersistent* Source) {
  TVxCustomDropDown::Assign(Source);
  auto* source = dynamic_cast<TVxMultiColumnDropDown*>(Source);
  if (source == nullptr) return;
  caseSensitive_ = source->caseSensitive_;
  dropDownAutoWidth_ = source->dropDownAutoWidth_;
  dropDownRowHeight_ = source->dropDownRowHeight_;
  AssignLook(*source);
  columnSizing_ = source->columnSizing_;
  columnSizeWithDropDown_ = source->columnSizeWithDropDown_;
  lookupColumn_ = source->lookupColumn_;
  selectionTextColor_ = source->selectionTextColor_;
  items_->Assign(source->items_.get());
  itemIndex_ = source->itemIndex_;
}

void TVxMultiColumnDropDown::Loaded() {
  TVxCustomDropDown::Loaded();
  RebuildLookup();
}

void TVxMultiColumnDropDown::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TVxCustomDropDown::Notification(AComponent, Operation);
  // The pop-up window frees its children: the list grid goes with it.
  if (Operation == fw::opRemove && AComponent == grid_) grid_ = nullptr;
}

// ---- the value ----

std::string TVxMultiColumnDropDown::LookupText(int Index) const {
  if (Index < 0 || Index >= items_->Count() || lookupColumn_ < 0) return {};
  return items_->Items(Index)->Line(lookupColumn_);
}

void TVxMultiColumnDropDown::SetItemIndex(int Value) {
  if (Value >= items_->Count()) return;
  // The row and its text are one change: another row of the same text is a change too.
  AsOneChange([&] {
    itemIndex_ = Value;
    SetText(LookupText(Value));
  });
}

int TVxMultiColumnDropDown::IndexOfLookup(const std::string& S) const {
  if (lookupColumn_ < 0) return -1;
  for (int i = 0; i < items_->Count(); ++i) {
    const TDropDownItem* item = items_->Items(i);
    if (item->HasLine(lookupColumn_) && item->Line(lookupColumn_) == S) return i;
  }
  return -1;
}

void TVxMultiColumnDropDown::RebuildLookup() { completion_.Rebuild(items_.get(), lookupColumn_); }

int TVxMultiColumnDropDown::FindPrefix(const std::string& Prefix, bool KeepCase) const {
  return FindItemPrefix(items_.get(), lookupColumn_, Prefix, KeepCase);
}

// ---- the edit's keys ----

void TVxMultiColumnDropDown::Change() {
  completion_.BeginChange();
  FollowText();
  TVxCustomDropDown::Change();
}

void TVxMultiColumnDropDown::FollowText() {
  if (!userEditing_ || Designing()) return;
  itemIndex_ = EntryNamedBy(Text(), itemIndex_, items_->Count(), [this](int Index) -> std::optional<std::string> {
    const TDropDownItem* item = items_->Items(Index);
    if (lookupColumn_ < 0 || !item->HasLine(lookupColumn_)) return std::nullopt;
    return item->Line(lookupColumn_);
  });
}

void TVxMultiColumnDropDown::TextChanged() {
  TVxCustomDropDown::TextChanged();
  completion_.Change(*this, itemIndex_, Designing());
}

void TVxMultiColumnDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!HasLookup()) {
    TVxCustomDropDown::KeyDown(Key, Shift);
    return;
  }
  completion_.KeyDown(Key);
  if (Key == VK_RETURN) completion_.TakeExactEntry(*this, itemIndex_, [this] { Change(); });
  // Esc leaves the value and the text as they are: it cancels the open list (which gives back the row of the
  // opening) and changes nothing on the closed control.
  TVxCustomDropDown::KeyDown(Key, Shift);
}

void TVxMultiColumnDropDown::KeyUp(WORD& Key, fw::TShiftState Shift) {
  TVxCustomDropDown::KeyUp(Key, Shift);
  completion_.KeyUp(*this, [this](int Index) { SetItemIndex(Index); });
}

void TVxMultiColumnDropDown::WndProc(fw::TMessage& Message) {
  const FlagScope editing(userEditing_, userEditing_ || IsUserEditMessage(Message.Msg));
  if (!IsUserActionMessage(Message.Msg)) {
    TVxCustomDropDown::WndProc(Message);
    return;
  }
  // A key and what it brings (the completion of a typed character, the list's step) are one change, told once.
  HandleWhole([&] {
    AsOneChange([&] {
      TVxCustomDropDown::WndProc(Message);
      if (Message.Msg == WM_KEYDOWN && UserMayChange() && !fw::IsKeyDown(VK_MENU)) {
        StepByKey(static_cast<WORD>(Message.WParam));
      }
    });
  });
}

void TVxMultiColumnDropDown::StepByKey(WORD Key) {
  switch (Key) {
    case VK_PRIOR: Step(TListStep::PageUp); break;
    case VK_NEXT: Step(TListStep::PageDown); break;
    case VK_END:
      if (!EditorEnabled()) Step(TListStep::Last);
      break;
    case VK_HOME:
      if (!EditorEnabled()) Step(TListStep::First);
      break;
    case VK_UP: SelectPreviousItem(); break;
    case VK_DOWN: SelectNextItem(); break;
    default: break;
  }
}

// ---- styles ----

void TVxMultiColumnDropDown::SetSelectionColorStyle(int Style) {
  SetListSelectionLineColors(*this, Style);
  TVxCustomDropDown::SetSelectionColorStyle(Style);
}

void TVxMultiColumnDropDown::ApplyStyle(int Style) {
  TVxCustomDropDown::ApplyStyle(Style);
  ApplyListStyle(*this, *this, selectionTextColor_, Style, 15);
}

}  // namespace ui
