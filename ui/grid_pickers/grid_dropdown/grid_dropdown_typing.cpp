// The grid drop-down's typing: the look-up by prefix or by narrowing filter for characters typed in the
// edit or in the open list, the edit's keys (row steps, auto-completion, Enter while a grid cell is
// edited) and the keys the open list keeps.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "framework/rtl/textutils.h"
#include "framework/services/keystate.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

constexpr char kEscape = '\x1b';

// The keys the open list moves its current row with itself.
bool ListKey(WORD Key) {
  return Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END || Key == VK_HOME || Key == VK_UP || Key == VK_DOWN;
}

// PgUp, PgDn, End, Home and the arrows.
bool MoveKey(WORD Key) { return Key >= VK_PRIOR && Key <= VK_DOWN; }

}  // namespace

// ---- the look-up ----

int TCustomVxGridDropDown::PrefixSearch(const std::string& Entry) const {
  const std::string typed = fw::Trim(Entry);
  if (useItems_) return FindItemPrefix(items_.get(), lookupColumn_.Index(), typed, caseSensitive_);
  if (grid_ == nullptr) return -1;
  const std::string key = caseSensitive_ ? typed : UpperText(typed);
  const int first = grid_->FixedRows();
  for (int r = first; r < grid_->RowCount(); ++r) {
    const std::string cell = LookupCell(TDisplRow{r});
    if ((caseSensitive_ ? cell : UpperText(cell)).starts_with(key)) return EntryOfRow(TDisplRow{r});
  }
  return -1;
}

std::string TCustomVxGridDropDown::FoundText(int FoundEntry) const {
  if (useItems_) return items_->Items(FoundEntry)->Line(lookupColumn_.Index());
  return EntryText(FoundEntry);
}

int TCustomVxGridDropDown::EntryOfRow(TDisplRow Row) const {
  if (useItems_) return ItemOfRow(Row);
  if (grid_ == nullptr) return Row.Index();
  return grid_->RealOf(Row).Index() - grid_->FixedRows();
}

bool TCustomVxGridDropDown::ShowsEntry(TDisplRow Row) const {
  return grid_ != nullptr && Row.Index() >= grid_->FixedRows() && Row.Index() < grid_->RowCount();
}

TDisplRow TCustomVxGridDropDown::RowOfEntry(int Entry) const {
  if (grid_ == nullptr || Entry < 0) return TDisplRow{-1};
  // A sorted list keeps each item's row through the rows' item links.
  if (useItems_) return grid_->RowOfItem(Entry);
  const int realRow = Entry + grid_->FixedRows();
  if (grid_->IsHiddenRow(realRow)) return TDisplRow{-1};
  return grid_->DisplOf(TRealRow{realRow});
}

std::string TCustomVxGridDropDown::EntryText(int Entry) const {
  if (grid_ == nullptr || Entry < 0) return {};
  return grid_->RealRowText(lookupColumn_.Index(), Entry + grid_->FixedRows());
}

void TCustomVxGridDropDown::SelectAfterEntry() {
  const int typed = static_cast<int>(lookupEntry_.size());
  SetSelStart(typed);
  SetSelLength(static_cast<int>(Text().size()) - typed);
}

bool TCustomVxGridDropDown::LookupBackspace() {
  const int start = SelStart();
  const int length = SelLength();
  if (length > 0) {
    std::string rest = Text();
    rest.erase(static_cast<size_t>(start), static_cast<size_t>(length));
    SetText(rest);
    SetSelStart(static_cast<int>(rest.size()));
    return true;
  }
  if (!lookupEntry_.empty()) lookupEntry_.pop_back();
  SetText(lookupEntry_);
  SetSelStart(static_cast<int>(lookupEntry_.size()));
  return false;
}

TDisplRow TCustomVxGridDropDown::Lookup(char Key, bool Proposes) {
  // Tab and the control characters of the clipboard's and other Ctrl keys are no typed characters: they look
  // nothing up (the entry as it stands would find a row the user left, an empty one the first row, and a copy
  // or a paste would end showing that row).
  if (lookupMethod_ == lmNone || (static_cast<unsigned char>(Key) < ' ' && Key != '\b')) return TDisplRow{-1};
  if (Key == '\b') {
    // A shorter entry widens the narrowing; a look-up by prefix searches nothing, and neither does the
    // removal of the found text's selected rest, which narrowing again by the same entry would write back.
    if (LookupBackspace() || lookupMethod_ == lmLookup) return TDisplRow{-1};
  } else {
    lookupEntry_ += Key;
  }
  const std::string typed = fw::Trim(lookupEntry_);
  if (lookupMethod_ == lmNarrowDown) {
    if (grid_ == nullptr) return TDisplRow{-1};
    if (typed.empty()) {
      grid_->RemoveAllFilters();
    } else {
      grid_->SetFixedRowAlways(true);
      grid_->NarrowDown(typed, lookupColumn_.Index());
      if (Proposes && style_ == dsDropDown && grid_->RowCount() > grid_->FixedRows()) {
        // The first remaining row is proposed as a look-up proposes the row it found: it becomes the value
        // with its text, so that the edit never shows one row's text beside another row's value (the
        // value's own row may be among those the entry hid).
        const TDisplRow first{grid_->FixedRows()};
        itemIndex_ = EntryOfRow(first);
        SetText(LookupCell(first));
        SelectAfterEntry();
      }
    }
    return TDisplRow{grid_->FixedRows()};
  }
  // The typed text stays as the user typed it: no entry is proposed.
  if (!Proposes) return TDisplRow{-1};
  int found = PrefixSearch(lookupEntry_);
  if (found >= 0) {
    itemIndex_ = found;
    SetText(FoundText(found));
    if (style_ == dsDropDown) SelectAfterEntry();
    return RowOfEntry(found);
  }
  if (style_ != dsDropDownList) return TDisplRow{-1};
  // Nothing starts with the entry: the character starts a new one when some entry starts with it.
  found = PrefixSearch(std::string(1, Key));
  if (found < 0) {
    lookupEntry_.clear();
    return TDisplRow{-1};
  }
  itemIndex_ = found;
  SetText(FoundText(found));
  lookupEntry_ = std::string(1, Key);
  return RowOfEntry(found);
}

// ---- the edit ----

void TCustomVxGridDropDown::WndProc(fw::TMessage& Message) {
  if (!IsUserActionMessage(Message.Msg)) {
    HandleListMessage(Message);
    return;
  }
  // A key and what it brings (the look-up of a typed character, the list's step) are one change, told once.
  HandleWhole([&] { AsOneChange([&] { HandleListMessage(Message); }); });
}

void TCustomVxGridDropDown::HandleListMessage(fw::TMessage& Message) {
  const FlagScope editing(userEditing_, userEditing_ || IsUserEditMessage(Message.Msg));
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_RETURN && grid_ != nullptr) grid_->SetConfirmFlag(true);
  if (Message.Msg == WM_CHAR) charReached_ = false;
  // A Backspace the edit takes itself over a narrowing's proposal (the selected rest) takes that back only.
  const bool editTakesBack = Message.Msg == WM_CHAR && (Message.WParam & 0xFF) == '\b' && EditorEnabled() &&
                             style_ == dsDropDown && HandleAllocated() && SelLength() > 0;
  if (Message.Msg != WM_CHAR) {
    TVxCustomDropDown::WndProc(Message);
  } else {
    bool reached = false;
    // A typed character and what the look-up writes after it are one change: told once, when the text the user
    // sees at the end differs from the text before the key.
    AsOneChange([&] {
      TVxCustomDropDown::WndProc(Message);
      const char key = static_cast<char>(Message.WParam & 0xFF);
      // Enter and Esc close or confirm; they are no part of an entry. Nor is a character the key handlers
      // took (a grid editor takes the Tab that left the last cell, which would otherwise find the first entry).
      reached = std::exchange(charReached_, false);
      if (!reached) return;
      if (key == '\b' && lookupMethod_ == lmNarrowDown && editTakesBack) {
        // The entry and the narrowing stay as typed; the text is what the edit shows.
      } else if (key == '\b' && lookupMethod_ == lmLookup && EditorEnabled() && style_ == dsDropDown) {
        // The edit took the Backspace itself: the prefix looked up is what stays typed before the caret, and the
        // text is left as the user sees it (letters typed after a chosen row's text are no prefix of that text).
        const std::string text = Text();
        lookupEntry_ = text.substr(0, static_cast<size_t>(std::clamp(SelStart(), 0, static_cast<int>(text.size()))));
      } else if (key != 0 && key != '\r' && key != kEscape) {
        // With the completion switched off (Backspace, Esc, Delete) typing proposes no entry; an edit that takes
        // no typing of its own (a list-only style) chooses by its look-up alone.
        Lookup(key, !EditorEnabled() || completion_.Enabled());
      }
    });
    if (reached && autoShowDropDown_ && !DroppedDown()) DropDown();
    return;
  }
  if (Message.Msg != WM_KEYDOWN || !Enabled() || fw::IsKeyDown(VK_MENU)) return;
  const auto key = static_cast<WORD>(Message.WParam);
  if (ListKey(key)) lookupEntry_.clear();
  const bool toEnds = style_ == dsDropDownList && !fw::IsKeyDown(VK_SHIFT);
  switch (key) {
    case VK_PRIOR: Step(TListStep::PageUp); break;
    case VK_NEXT: Step(TListStep::PageDown); break;
    case VK_END:
      if (toEnds) Step(TListStep::Last);
      break;
    case VK_HOME:
      if (toEnds) Step(TListStep::First);
      break;
    case VK_UP: Step(TListStep::Previous); break;
    case VK_DOWN: Step(TListStep::Next); break;
    default: break;
  }
}

void TCustomVxGridDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (grid_ != nullptr && grid_->Options().Contains(fw::goEditing) && grid_->Editing() && Key == VK_RETURN &&
      !Shift.Contains(fw::ssShift)) {
    // Enter ends the cell edit in the list: the edited cell's row becomes the value.
    grid_->HideCellEditor();
    TakeEntry(EntryOfRow(TDisplRow{grid_->Row()}), LookupCell(TDisplRow{grid_->Row()}));
    Key = 0;
    return;
  }
  // Whether what is typed next completes: the look-up over the program's rows asks it as the items' does.
  completion_.KeyDown(Key);
  if (lookupColumn_.Index() < 0 || items_->Count() == 0) {
    TVxCustomDropDown::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_RETURN) completion_.TakeExactEntry(*this, itemIndex_, [this] { Change(); });
  if (Key == VK_ESCAPE || MoveKey(Key)) lookupEntry_.clear();
  // Esc leaves the value and the text as they are: it cancels the open list (which gives back the row of the
  // opening) and changes nothing on the closed control.
  TVxCustomDropDown::KeyDown(Key, Shift);
}

void TCustomVxGridDropDown::KeyUp(WORD& Key, fw::TShiftState Shift) {
  TVxCustomDropDown::KeyUp(Key, Shift);
  if (grid_ != nullptr && grid_->Options().Contains(fw::goEditing) && grid_->Editing() && Key == VK_RETURN &&
      !Shift.Contains(fw::ssShift)) {
    // Enter in a cell of the lookup column closes the list: the current cell's real column is compared.
    if (grid_->CurrentRealCol() == lookupColumn_) {
      CloseUp(false);
    } else {
      grid_->HideCellEditor();
    }
  }
  completion_.KeyUp(*this, [this](int Index) { SetItemIndex(Index); });
}

void TCustomVxGridDropDown::KeyPress(char& Key) {
  TVxCustomDropDown::KeyPress(Key);
  charReached_ = Key != 0;
}

void TCustomVxGridDropDown::Change() {
  completion_.BeginChange();
  FollowText();
  TVxCustomDropDown::Change();
}

void TCustomVxGridDropDown::FollowText() {
  // Without a look-up typing chooses nothing; the program's rows are known only through the grid.
  if (!userEditing_ || lookupMethod_ == lmNone || (!useItems_ && grid_ == nullptr)) return;
  if (ComponentState().Contains(fw::csDesigning)) return;
  const int column = lookupColumn_.Index();
  itemIndex_ = EntryNamedBy(Text(), itemIndex_, EntryCount(), [this, column](int Entry) -> std::optional<std::string> {
    if (column < 0) return std::nullopt;
    if (!useItems_) return EntryText(Entry);
    const TDropDownItem* item = items_->Items(Entry);
    if (!item->HasLine(column)) return std::nullopt;
    return item->Line(column);
  });
}

void TCustomVxGridDropDown::TextChanged() {
  TVxCustomDropDown::TextChanged();
  completion_.Change(*this, itemIndex_, ComponentState().Contains(fw::csDesigning));
}

void TCustomVxGridDropDown::DoEnter() {
  TVxCustomDropDown::DoEnter();
  // A narrowing left from the last visit goes.
  if (grid_ != nullptr) grid_->RemoveAllFilters();
  lookupEntry_.clear();
}

// ---- the open list's keys ----

void TCustomVxGridDropDown::DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!ListKey(Key) || Shift.Contains(fw::ssAlt)) TVxCustomDropDown::DropDownControlKeyDown(Key, Shift);
  DoGridKeyDown(this, Key, Shift);
}

void TCustomVxGridDropDown::DropDownControlKeyUp(WORD& Key, fw::TShiftState Shift) {
  if (ListKey(Key) && !Shift.Contains(fw::ssAlt)) {
    lookupEntry_.clear();
  } else {
    TVxCustomDropDown::DropDownControlKeyUp(Key, Shift);
  }
  DoGridKeyUp(this, Key, Shift);
}

void TCustomVxGridDropDown::DropDownControlKeyPress(char& Key) {
  const FlagScope editing(userEditing_);
  const bool closing = (Key == '\r' || Key == kEscape) && !fw::IsKeyDown(VK_MENU);
  if (closing || (grid_ != nullptr && grid_->Options().Contains(fw::goEditing))) {
    lookupEntry_.clear();
  } else if (grid_ != nullptr && Key != '\t') {
    const TDisplRow row = Lookup(Key, true);
    TVxColGrid& grid = *grid_;
    if (row.Index() >= grid.FixedRows() && row.Index() < grid.RowCount()) {
      if (grid.VisibleRowCount() + grid.FixedRows() < grid.RowCount()) grid.SetTopRow(row.Index());
      grid.SetRow(row.Index());
      // The first shown column.
      grid.SetCol(0);
      grid.RepaintRow(row.Index());
    } else {
      lookupEntry_.clear();
    }
  }
  DoGridKeyPress(this, Key);
}

}  // namespace ui
