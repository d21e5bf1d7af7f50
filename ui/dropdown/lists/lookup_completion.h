// TLookupCompletion: the auto-completion of a list drop-down's edit against its lookup list (the lookup
// text of every item, in item order). A change of the edit text completes the typed prefix (the text up to
// the caret) with the first entry that starts with it, ignoring case, writing the entry's own text (its letter
// case too) and selecting the completed part; the key release that follows takes the entry as the control's
// value, its text already in place. Backspace, Esc and
// Delete switch the completion of the next change off. Enter on the closed control takes the entry an edited
// text names. The multi-column and the grid drop-down each keep
// one. GUI thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <windows.h>

#include "framework/classes/stringlist.h"
#include "ui/dropdown/lists/dropdown_columns.h"
#include "ui/dropdown/base/dropdown_edit.h"

namespace ui {

// The text in upper case (the user's locale).
std::string UpperText(std::string Text);
// The first item whose line LookupColumn starts with Prefix, compared in upper case unless KeepCase; items
// without that line never match; -1 when none (or without a lookup column).
int FindItemPrefix(TDropDownItems* Items, int LookupColumn, const std::string& Prefix, bool KeepCase);

// The entry a list drop-down's text names, which its value follows as the user edits the text: the current
// entry when its lookup text is the text ignoring case (a completion writes the typed case), else the first
// entry whose lookup text is exactly the text (Enter takes one that differs in case); -1 when none. An empty
// text names only a current entry whose text is empty or that has none. EntryText gives an entry's lookup
// text, none for an entry without one.
int EntryNamedBy(const std::string& Text, int Current, int Count,
                 const std::function<std::optional<std::string>(int)>& EntryText);

// The messages by which the user edits a list drop-down's text (characters, the edit's keys, the clipboard,
// undo): the value follows the text only while the control handles one; a text the program writes leaves
// the value as the program set it.
bool IsUserEditMessage(UINT Msg);

class TLookupCompletion {
 public:
  // Each item's line LookupColumn (empty when it has none); only with a lookup column and items, otherwise
  // the list stays as it was.
  void Rebuild(TDropDownItems* Items, int LookupColumn);
  fw::TStringList& List() { return lookup_; }
  const fw::TStringList& List() const { return lookup_; }

  // Whether the next change completes: Backspace, Esc and Delete switch it off, other keys on.
  void KeyDown(WORD Key) { enabled_ = Key != VK_BACK && Key != VK_ESCAPE && Key != VK_DELETE; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }

  // Before the base's change handling; the change that the completion's own write reports keeps the
  // completion it belongs to pending.
  void BeginChange() {
    if (!writingOwnText_) pending_ = false;
  }
  // After it: unless the control writes its own text, designs or completion is off, the modified flag
  // (against the text at the start of editing), then the completion; a completion writes ItemIndex.
  void Change(TVxCustomDropDown& Edit, int& ItemIndex, bool Designing);
  // After the base's key release: a pending completion sets the value through SetItemIndex and selects
  // the completed part again.
  void KeyUp(TVxCustomDropDown& Edit, const std::function<void(int)>& SetItemIndex);
  bool Pending() const { return pending_; }
  // Enter on the closed control after the user edited the text (it differs from the text last written):
  // when the text is an entry of the lookup list (compared as the list compares), ItemIndex becomes its
  // index and the text that entry. The take is one change, completed no further: a text it rewrites reports
  // itself; Report (the control's change handling) runs when it moved ItemIndex beside a text that already
  // was the entry's; nothing runs when neither changed.
  void TakeExactEntry(TVxCustomDropDown& Edit, int& ItemIndex, const std::function<void()>& Report);

 private:
  // Writes the text without the completion a text change otherwise runs.
  void WriteOwnText(TVxCustomDropDown& Edit, const std::string& Value);

  fw::TStringList lookup_;
  bool enabled_ = true;
  bool pending_ = false;
  int item_ = -1;
  int typedLength_ = 0;
  bool writingOwnText_ = false;
};

}  // namespace ui
