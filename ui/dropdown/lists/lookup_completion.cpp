#include "ui/dropdown/lists/lookup_completion.h"

#include <algorithm>

#include "framework/classes/updatescope.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// At most this many characters of an entry complete a typed prefix.
constexpr size_t kMaxCompletion = 255;

// Selects from the end of the text back to Caret (the caret stands at Caret).
void SelectBackTo(TVxCustomDropDown& Edit, int Caret) {
  if (!Edit.HandleAllocated()) return;
  SendMessageA(Edit.Handle(), EM_SETSEL, static_cast<WPARAM>(Edit.Text().size()), static_cast<LPARAM>(Caret));
}

}  // namespace

std::string UpperText(std::string Text) {
  if (!Text.empty()) CharUpperBuffA(Text.data(), static_cast<DWORD>(Text.size()));
  return Text;
}

int FindItemPrefix(TDropDownItems* Items, int LookupColumn, const std::string& Prefix, bool KeepCase) {
  if (LookupColumn < 0) return -1;
  const std::string key = KeepCase ? Prefix : UpperText(Prefix);
  for (int i = 0; i < Items->Count(); ++i) {
    const TDropDownItem* item = Items->Items(i);
    if (!item->HasLine(LookupColumn)) continue;
    const std::string line = item->Line(LookupColumn);
    if ((KeepCase ? line : UpperText(line)).starts_with(key)) return i;
  }
  return -1;
}

bool IsUserEditMessage(UINT Msg) {
  switch (Msg) {
    case WM_CHAR: case WM_KEYDOWN: case WM_CUT: case WM_PASTE: case WM_CLEAR: case WM_UNDO: case EM_UNDO:
      return true;
    default:
      return false;
  }
}

int EntryNamedBy(const std::string& Text, int Current, int Count,
                 const std::function<std::optional<std::string>(int)>& EntryText) {
  // The current entry keeps a text in the typed case (a completion writes it so); it shows an empty text when
  // it has none.
  if (Current >= 0 && Current < Count && UpperText(EntryText(Current).value_or(std::string())) == UpperText(Text)) {
    return Current;
  }
  if (Text.empty()) return -1;
  for (int i = 0; i < Count; ++i) {
    if (EntryText(i) == Text) return i;
  }
  return -1;
}

void TLookupCompletion::Rebuild(TDropDownItems* Items, int LookupColumn) {
  if (LookupColumn < 0 || Items->Count() == 0) return;
  const fw::UpdateScope<fw::TStrings> update(lookup_);
  lookup_.Clear();
  for (int i = 0; i < Items->Count(); ++i) lookup_.Add(Items->Items(i)->Line(LookupColumn));
}

void TLookupCompletion::WriteOwnText(TVxCustomDropDown& Edit, const std::string& Value) {
  const FlagScope writing(writingOwnText_);
  Edit.SetText(Value);
}

void TLookupCompletion::Change(TVxCustomDropDown& Edit, int& ItemIndex, bool Designing) {
  if (writingOwnText_ || Designing || !enabled_) return;
  const std::string text = Edit.Text();
  // The text at the start of editing tells whether this change modified the value.
  Edit.SetModifiedFlag(text != Edit.OldText());
  const int caret = std::clamp(Edit.HandleAllocated() ? Edit.SelStart() : 0, 0, static_cast<int>(text.size()));
  const std::string typed = text.substr(0, static_cast<size_t>(caret));
  if (lookup_.Count() > 0 && !typed.empty()) {
    const std::string key = UpperText(typed);
    for (int i = 0; i < lookup_.Count(); ++i) {
      const std::string entry = lookup_.Strings(i);
      if (!UpperText(entry).starts_with(key)) continue;
      ItemIndex = i;
      item_ = i;
      typedLength_ = caret;
      pending_ = true;
      // The entry's own text at once (the typed part in the entry's letter case): the key's release, which takes
      // the entry, then finds the text it writes in place, and a key is one change of the text at most.
      WriteOwnText(Edit, entry.substr(0, typed.size()) + entry.substr(typed.size(), kMaxCompletion));
      SelectBackTo(Edit, caret);
      return;
    }
  }
  if (typed.empty()) return;
  WriteOwnText(Edit, typed);
  SelectBackTo(Edit, caret);
}

void TLookupCompletion::TakeExactEntry(TVxCustomDropDown& Edit, int& ItemIndex, const std::function<void()>& Report) {
  if (!Edit.TextEditedWhileClosed()) return;
  const int found = lookup_.IndexOf(Edit.Text());
  if (found < 0) return;
  const std::string entry = lookup_.Strings(found);
  const bool itemChanged = ItemIndex != found;
  // The change handlers see the entry's index; the entry is what Enter takes, so its report completes
  // nothing further (an entry that a longer one starts stays itself).
  ItemIndex = found;
  const FlagScope writing(writingOwnText_);
  if (Edit.Text() != entry) {
    Edit.SetText(entry);
  } else if (itemChanged) {
    Report();
  }
}

void TLookupCompletion::KeyUp(TVxCustomDropDown& Edit, const std::function<void(int)>& SetItemIndex) {
  if (!pending_) return;
  // The completion is taken once, also when the index handler raises.
  const fw::PairedScope taken([this] { pending_ = false; });
  const int typed = typedLength_;
  SetItemIndex(item_);
  if (Edit.HandleAllocated()) {
    SendMessageA(Edit.Handle(), EM_SETSEL, static_cast<WPARAM>(typed), static_cast<LPARAM>(Edit.Text().size()));
  }
}

}  // namespace ui
