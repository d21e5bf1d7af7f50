/*
 * Runs four of the grid's wide-text editors: a one-line edit, a memo, an edit with a button and a
 * combo. Messages pass through Dispatch, where the shared steps drop characters or adjust the
 * result around the control's own handling. A pressed key is offered to the editor host first, and
 * the control sees it only if the host declines. On exit the host closes the edit before the
 * control's text is blanked, because the write-back reads that text. The combo also remembers the
 * item index last reported, so that its several paths to a change raise one event.
 */
#include "ui/grid/edit/grid_uni_editors.h"

#include <algorithm>
#include <utility>

#include "framework/controls/messages.h"
#include "framework/graphics/canvas.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_chars.h"
#include "framework/classes/stringlist.h"
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

// The steps the Unicode editors share, through the grid's editor host.
struct TUniEditorSteps {
// Enter and Escape are always the editor's; Tab is while the grid wants it.
static void AnswerSpecialKey(TEditorHost* host, fw::TMessage& Message) {
  // Result is only ever raised to 1 here, so a claim the control's own handling already made stays
  // in place when the host does not want the key.
  if (ClaimsEditorKey(Message.WParam, host->EditorWantsTab())) Message.Result = 1;
}

static void CaretToEnd(HWND window) {
  // Start and end are both the text length, which makes an empty selection: with five characters,
  // 5 and 5 put the caret after the last one.
  const auto length = static_cast<WPARAM>(GetWindowTextLengthW(window));
  SendMessageW(window, EM_SETSEL, length, static_cast<LPARAM>(length));
}

// The grid's wide text of the current cell.
static std::wstring CurrentWideText(TEditorHost* host) {
  return host->CellWideText(host->CurrentCell().Col, host->CurrentCell().Row);
}

// The characters the one-line edits drop (Tab and Enter) and the memo drops (Tab): answered unprocessed.
static bool DropsChar(const fw::TMessage& Message, bool dropsEnter) {
  // WM_CHAR carries a character code, and the key codes fit it because Tab is 9 and Enter 13 in
  // both sets.
  return Message.Msg == WM_CHAR && (Message.WParam == VK_TAB || (dropsEnter && Message.WParam == VK_RETURN));
}

// After the control's own handling: the special keys it wants and the caret once the focus comes.
template <class Edit>
static void AfterUniEditMessage(Edit* edit, TEditorHost* host, fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) AnswerSpecialKey(host, Message);
  // The caret moves only after the control has handled the focus message, so that handling cannot
  // undo it. With EditSelectAll on, the selection is left alone.
  if (Message.Msg == WM_SETFOCUS && !host->Settings().navigation->EditSelectAll() && edit->HandleAllocated()) {
    CaretToEnd(edit->Handle());
  }
}

// The editor was shown again while its exit wrote it back: the cell's check refused the value and the same edit
// goes on in it, with the text the refusal gave it.
static bool ReopenedOnExit(fw::TWinControl* edit) { return edit->Visible(); }

// The exit of a wide editor: its text written back, a blank left behind (none in an editor the refusal of its
// value opened again).
template <class Edit>
static void ExitUniEdit(Edit* edit, TEditorHost* host) {
  // The order matters: closing writes the control's text into the cell, so a blank set earlier
  // would be written in its place.
  host->CloseEditor();
  if (!ReopenedOnExit(edit)) edit->SetText(L" ");
}

// A refused wide value: the editor shows the cell's text again, caret at the end.
template <class Edit>
static void ShowCellTextAgain(Edit* edit, TEditorHost* host) {
  edit->SetText(CurrentWideText(host));
  // The caret position is measured from the window's text, so the text has to be set first.
  // Without a window there is no caret to place.
  if (edit->HandleAllocated()) CaretToEnd(edit->Handle());
  edit->Repaint();
}

// The ways out of the one-line edits.
static TEditorKeyUse OneLineKeyUse(WORD key) {
  // Left, Right, Home and End are not listed, so they keep moving the caret inside the text.
  const bool ends = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_UP || key == VK_DOWN;
  return ends ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

// The cell's text shown again: refused (caret at the end), cancelled, or taken where the editor wrote it first.
template <class Edit>
static void ShowAgain(Edit* edit, TEditorHost* host, TShownAgain why, bool writesFirst) {
  switch (why) {
    case TShownAgain::Refused:
    case TShownAgain::RefusedByTab:
      ShowCellTextAgain(edit, host);
      return;
    case TShownAgain::Taken:
      // An editor that hands back WideWrittenFirst has its value in the cell before the check, so
      // the cell is read again to show what it holds now. The others keep the text they have.
      if (writesFirst) edit->SetText(CurrentWideText(host));
      return;
    case TShownAgain::Kept:
      return;
    case TShownAgain::Cancelled:
      edit->SetText(CurrentWideText(host));
      return;
  }
}
};

TGridUniEdit::TGridUniEdit(fw::TComponent* AOwner)
    : TAsgUniEdit(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridUniEdit::Dispatch(fw::TMessage& Message) {
  // A dropped character returns before the control sees it, and Result stays as it came.
  if (TUniEditorSteps::DropsChar(Message, true)) return;
  TAsgUniEdit::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, host_, Message);
}

void TGridUniEdit::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, host_);
  TAsgUniEdit::DoExit();
}

void TGridUniEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // A true answer means the host has dealt with the key, and the control must not act on it again.
  // Passing *this hands over the privately inherited key side, through which the host reaches
  // KeyUse, HandBack and ShowAgain.
  if (!host_->EditorKey(Key, Shift, *this)) TAsgUniEdit::KeyDown(Key, Shift);
}

TEditorKeyUse TGridUniEdit::KeyUse(WORD key, fw::TShiftState) { return TUniEditorSteps::OneLineKeyUse(key); }

// False matches HandBack's Wide form: the value was not written before its check, so a taken text
// stays as typed.
void TGridUniEdit::ShowAgain(TShownAgain why) { TUniEditorSteps::ShowAgain(this, host_, why, false); }

void TGridUniEdit::KeyPress(char& Key) {
  // Dispatch already drops Enter as WM_CHAR; this stops one that reaches the method by another
  // route.
  if (Key == kEnter) return;
  TAsgUniEdit::KeyPress(Key);
}

TGridUniMemo::TGridUniMemo(fw::TComponent* AOwner)
    : TAsgUniMemo(AOwner), host_(EditorHostOf(AOwner)) {
  SetWantReturns(true);
}

void TGridUniMemo::CreateParams(fw::TCreateParams& Params) {
  TAsgUniMemo::CreateParams(Params);
  // Added after the base has filled Params, and with |=, so the styles set there are kept.
  Params.Style |= ES_WANTRETURN;
}

void TGridUniMemo::Dispatch(fw::TMessage& Message) {
  // False lets Enter's character through to make the new line; Tab's is still dropped, so no tab
  // character gets into the text.
  if (TUniEditorSteps::DropsChar(Message, false)) return;
  TAsgUniMemo::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, host_, Message);
}

void TGridUniMemo::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, host_);
  TAsgUniMemo::DoExit();
}

void TGridUniMemo::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!host_->EditorKey(Key, Shift, *this)) TAsgUniMemo::KeyDown(Key, Shift);
}

TEditorKeyUse TGridUniMemo::KeyUse(WORD key, fw::TShiftState) {
  return key == VK_TAB || key == VK_ESCAPE ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

void TGridUniMemo::ShowAgain(TShownAgain why) { TUniEditorSteps::ShowAgain(this, host_, why, true); }

fw::PairedScope TGridUniMemo::LeavingRun(WORD key) {
  // Hiding the editor on a Tab writes the memo back.
  if (key == VK_TAB && host_->Settings().options.Contains(fw::goTabs)) host_->MarkEditing(true);
  // The scope is empty, so its end does not take the editing mark back.
  return {};
}

TGridUniEditBtn::TGridUniEditBtn(fw::TComponent* AOwner)
    : TAsgUniEditBtn(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridUniEditBtn::Dispatch(fw::TMessage& Message) {
  if (TUniEditorSteps::DropsChar(Message, true)) return;
  TAsgUniEditBtn::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, host_, Message);
}

void TGridUniEditBtn::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, host_);
  TAsgUniEditBtn::DoExit();
}

void TGridUniEditBtn::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!host_->EditorKey(Key, Shift, *this)) TAsgUniEditBtn::KeyDown(Key, Shift);
}

TEditorKeyUse TGridUniEditBtn::KeyUse(WORD key, fw::TShiftState) { return TUniEditorSteps::OneLineKeyUse(key); }

// True goes with HandBack's WideWrittenFirst form, as in the memo: a taken value is shown again
// from the cell.
void TGridUniEditBtn::ShowAgain(TShownAgain why) { TUniEditorSteps::ShowAgain(this, host_, why, true); }

void TGridUniEditBtn::KeyPress(char& Key) {
  if (Key == kEnter) return;
  TAsgUniEditBtn::KeyPress(Key);
}

TGridUniCombo::TGridUniCombo(fw::TComponent* AOwner)
    : TASGUniComboBox(AOwner), host_(EditorHostOf(AOwner)) {
  SetButtonWidth(16);
}

void TGridUniCombo::ReportComboValue(fw::TObject* Sender) {
  const int index = ItemIndex();
  // The index is compared, not the text, and is noted as heard before the event goes out. With 2
  // heard, a second 2 raises nothing, while 3 raises one event, and a handler that causes another
  // report of 3 raises no second one.
  if (heardIndex_.Changed(index)) FireComboChange(Sender, index);
}

void TGridUniCombo::FireComboChange(fw::TObject* Sender, int index) {
  // Index -1, as when typed text matches no chosen item, is reported with an empty text.
  const std::string text = index >= 0 && index < Items()->Count() ? NarrowText(Items()->Strings(index)) : std::string();
  const int col = host_->CurrentCell().Col.Index();
  const int row = host_->CurrentCell().Row.Index();
  TCellEditorEvents& events = host_->Events();
  FireEvent(Completed(), events.OnComboChange, Sender, col, row, index, text);
  if (events.OnComboObjectChange) {
    // The range is tested again because the handler of the first event may have changed the items;
    // the text passed on is still the one read before it.
    fw::TObject* object = index >= 0 && index < Items()->Count() ? Items()->GetObjectAt(index) : nullptr;
    FireEvent(Completed(), events.OnComboObjectChange, &host_->Owner(), col, row, index, text, object);
  }
}

void TGridUniCombo::WndProc(fw::TMessage& Message) {
  // A wheelMessage of 0 means there is none; without that test it would match WM_NULL, which is
  // also 0.
  const bool wheel = Message.Msg == WM_MOUSEWHEEL ||
                     (host_->Settings().wheelMessage != 0 && Message.Msg == host_->Settings().wheelMessage);
  if (!wheel) {
    if (listOpening_.Toggles(this, [&] { TASGUniComboBox::WndProc(Message); })) ListToggled();
    return;
  }
  // The cast to short restores the sign: a high word of 0xFF88 is -120, one notch down. Only the
  // sign is used, so a larger delta still moves one item.
  const auto delta = static_cast<short>(HIWORD(Message.WParam));
  const int index = ItemIndex();
  if (delta < 0) {
    // From no selection (-1) a notch down picks item 0; in an empty list -1 is not below -1, so
    // nothing moves.
    if (index < Items()->Count() - 1) SetItemIndex(index + 1);
  } else if (index > 0) {
    SetItemIndex(index - 1);
  }
  const int now = ItemIndex();
  // A notch at either end of the list moves nothing: no change to tell.
  if (now != index) host_->ReportEditorChange(now >= 0 ? NarrowText(Items()->Strings(now)) : std::string());
  ReportComboValue(&host_->Owner());
  // The base never gets the wheel message, so the list cannot move a second time.
  Message.Result = 0;
}

void TGridUniCombo::ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  if (listOpening_.Toggles(this, [&] { TASGUniComboBox::ComboWndProc(Message, ChildWindow, ChildProc); })) {
    ListToggled();
  }
}

void TGridUniCombo::ListToggled() {
  if (!host_->Editing() || !Visible()) return;
  // The opening text is settled before the report, so the index told is the one that remains. An
  // editable combo tells its item on selection changes and key presses instead.
  listOpening_.KeepOpeningText(this);
  if (Style() == fw::csDropDownList) ReportComboValue(&host_->Owner());
}

void TGridUniCombo::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_WANTSPECIALKEY:
      TASGUniComboBox::Dispatch(Message);
      TUniEditorSteps::AnswerSpecialKey(host_, Message);
      return;
    case fw::CN_COMMAND: {
      const WORD code = HIWORD(Message.WParam);
      // The text is noted as the list is about to drop; a selection or edit change after that
      // counts as the user's move, and the noted text is then no longer to be kept.
      if (code == CBN_DROPDOWN) listOpening_.Opened(Text());
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) listOpening_.Taken();
      if (code == CBN_SELCHANGE) ReportComboValue(&host_->Owner());
      TASGUniComboBox::Dispatch(Message);
      return;
    }
    default:
      break;
  }
  TASGUniComboBox::Dispatch(Message);
}

void TGridUniCombo::DoEnter() {
  // Clears what an earlier edit may have noted, so its opening text is not put back into this one.
  listOpening_.Taken();
  TASGUniComboBox::DoEnter();
}

void TGridUniCombo::DoExit() {
  // Comes before Text() is read, so the history and the write-back both get the text that is kept.
  listOpening_.KeepOpeningText(this);
  const std::wstring text = Text();
  if (host_->Settings().text.lookupHistory && !text.empty() && Items()->IndexOf(text) < 0) Items()->Add(text);
  host_->CloseEditor();
  if (Style() == fw::csDropDown && !TUniEditorSteps::ReopenedOnExit(this)) SetText(L" ");
  TASGUniComboBox::DoExit();
}

void TGridUniCombo::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // After Backspace or Delete the key-up must not complete: with "Ber" completed to "Berlin",
  // deleting the selected "lin" would bring it straight back.
  autoCompleteArmed_ = Key != VK_BACK && Key != VK_DELETE;
  if (!host_->EditorKey(Key, Shift, *this)) TASGUniComboBox::KeyDown(Key, Shift);
}

TEditorKeyUse TGridUniCombo::KeyUse(WORD key, fw::TShiftState) {
  // A dropped list makes an editable combo behave like a list combo: Down then moves in the list,
  // while with the list closed it leaves the cell. Home falls to the default and stays with the
  // control in both modes.
  const bool listMode = Style() == fw::csDropDownList || DroppedDown();
  switch (key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE:
      return TEditorKeyUse::Leave;
    case VK_LEFT: case VK_RIGHT:
      return listMode ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_UP: case VK_DOWN:
      return listMode ? TEditorKeyUse::Own : TEditorKeyUse::Leave;
    default:
      return TEditorKeyUse::Own;
  }
}

fw::PairedScope TGridUniCombo::TakeRun(WORD key) {
  // HandBack returns Text(), which this call may change, so Enter and Tab settle it here.
  if (key == VK_RETURN || key == VK_TAB) listOpening_.KeepOpeningText(this);
  return {};
}

void TGridUniCombo::ShowAgain(TShownAgain why) {
  if (why == TShownAgain::Cancelled) {
    // Clearing the selection empties the edit part: the cell's text goes in after it.
    SetItemIndex(-1);
    SetText(TUniEditorSteps::CurrentWideText(host_));
    // Notes the index the cancel left as already heard, so the next report raises no change event
    // for it.
    HearOpeningValue();
  } else if (why == TShownAgain::Refused || why == TShownAgain::RefusedByTab) {
    TUniEditorSteps::ShowCellTextAgain(this, host_);
  }
}

void TGridUniCombo::KeyUp(WORD& Key, fw::TShiftState Shift) {
  if (Key != VK_RETURN) TASGUniComboBox::KeyUp(Key, Shift);
  AutoComplete();
}

void TGridUniCombo::KeyPress(char& Key) {
  if (Key == kEnter) FireEvent(Completed(), OnReturnKey, this);
  // A zeroed key goes on to the base as no character. Dispatch does not drop Tab and Enter for the
  // combo, so it happens here, after OnReturnKey has fired.
  if (Key == kTab || Key == kEnter) Key = 0;
  TASGUniComboBox::KeyPress(Key);
  ReportComboValue(this);
}

void TGridUniCombo::FitDropDownWidth() {
  if (!HandleAllocated()) return;
  int width = Width();
  const HDC dc = host_->Owner().Canvas()->Handle();
  const bool scrolls = Items()->Count() > host_->Settings().controlLook->DropDownCount();
  for (int i = 0; i < Items()->Count(); ++i) {
    const std::wstring item = Items()->Strings(i);
    SIZE size{};
    GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &size);
    // Starting from the control's own width, the list only grows. At width 100, an item of 96
    // pixels exceeds 95 and gives 104, or 121 with room for a scroll bar; an item of 98 then
    // leaves 104 as it is.
    if (width - 5 < size.cx) width = size.cx + (scrolls ? 25 : 8);
  }
  SendMessageW(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void TGridUniCombo::AutoComplete() {
  const TEditorTextSettings settings = host_->Settings().text;
  if (!autoCompleteArmed_ || !settings.lookup || !HandleAllocated()) return;
  DWORD start = 0;
  SendMessageW(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), 0);
  const std::wstring text = Text();
  const std::wstring typed = text.substr(0, std::min<size_t>(start, text.size()));
  // An empty prefix matches every item, so without this the first one would be filled in.
  if (typed.empty()) return;
  const auto fold = [&settings](std::wstring s) {
    return settings.lookupCaseSensitive ? s : UpperWideText(std::move(s));
  };
  const std::wstring prefix = fold(typed);
  for (int i = 0; i < Items()->Count(); ++i) {
    const std::wstring item = Items()->Strings(i);
    // The first match in list order wins; an item shorter than the prefix compares unequal and is
    // passed over.
    if (fold(item).compare(0, prefix.size(), prefix) != 0) continue;
    const std::wstring completed = (typed + item.substr(typed.size())).substr(0, 255);
    SetItemIndex(i);
    // Set after the index, because choosing an item puts its own spelling into the edit part.
    // Typing "be" with the item "Berlin" ignoring case gives "berlin", and the selection from 2 to
    // 6 lets the next character replace the added rest.
    SetText(completed);
    SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), completed.size()));
    return;
  }
}

}  // namespace ui
