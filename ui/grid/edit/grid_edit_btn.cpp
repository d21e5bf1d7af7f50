/*
 * Runs two in-cell editors that pair a text field with a button and leave the edit cycle to the
 * grid's host. Characters pass the typing filter in WndProc first; key-downs that may end the edit
 * go to the host's EditorKey together with the editor itself, whose KeyUse, HandBack and ShowAgain
 * are its side of that exchange. TGridEditBtn adds list completion and walking to the neighbouring
 * cell on key-up, and both depend on what its KeyDown noted beforehand. Button click, cancel and
 * refusal alike put their text in through the control, and losing the focus closes the edit
 * through the host.
 */
#include "ui/grid/edit/grid_edit_btn.h"

#include <algorithm>
#include <cctype>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/beep.h"
#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_chars.h"
#include "ui/grid/edit/editor_kinds.h"
#include "framework/classes/stringlist.h"
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {


bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The character filter of the numeric and floating kinds; false when the character is refused (a
// refused character beeps where the rules say so).
bool AcceptNumberChar(fw::TCustomEdit* edit, bool floating, char key) {
  // Text and selection are read as they stand before the character goes in, so each test below has
  // to work out what the typing would replace.
  const bool control = key == kBackspace || key == kTab || key == kEnter || key == kEscape;
  const std::string text = edit->Text();
  const int selStart = edit->SelStart();
  const std::string selected = edit->SelText();
  if (!floating) {
    if (control || IsDigit(key)) return true;
    // A whole number takes one minus, and only at the very start: with the caret at 1 in "12" it
    // is refused with a beep.
    if (key == '-' && text.find('-') == std::string::npos && selStart == 0) return true;
    fw::DefaultBeep(0);
    return false;
  }
  const char decimal = fw::FormatSettings.DecimalSeparator;
  const char thousand = fw::FormatSettings.ThousandSeparator;
  if (control || IsDigit(key) || key == ',' || key == '-' || key == '.') {
    if (key == decimal) {
      // A separator already there (and not about to be replaced) keeps the value a number.
      std::string rest = text;
      // The selection is cut out first because the typed separator replaces it. With '.' as
      // separator, "1.5" with ".5" selected leaves "1" and the character is accepted; with nothing
      // selected "1.5" remains and it is refused, without a beep.
      rest.erase(static_cast<size_t>(selStart), selected.size());
      return rest.find(decimal) == std::string::npos;
    }
    if (key == thousand) return false;
    // A minus is accepted when the selection it replaces holds one already, so "-5" fully selected
    // can be typed over; otherwise it must come first in a text that has none.
    if (key == '-' && selected.find('-') == std::string::npos &&
        (selStart != 0 || text.find('-') != std::string::npos)) {
      fw::DefaultBeep(0);
      return false;
    }
    return true;
  }
  // Any other character passes only while Ctrl is down, which lets the control characters of
  // shortcuts reach the edit control.
  return fw::IsKeyDown(VK_CONTROL);
}

// The character filter of an edit-with-button kind, after the Enter (and Tab) characters are swallowed.
bool AcceptEditButtonChar(fw::TCustomEdit* edit, TEditorType kind, char key) {
  const TTypingRule rule = EditorKind(kind).typing;
  if (rule == TTypingRule::Numeric) return AcceptNumberChar(edit, false, key);
  if (rule == TTypingRule::Float) return AcceptNumberChar(edit, true, key);
  return true;
}

// Works byte by byte, so the result has the length of its input; Lookup relies on that when it
// cuts an item at the typed length. The cast to unsigned char is needed because toupper is
// undefined for negative values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return text;
}

// The navigation keys an edit-with-button editor hands to the grid.
bool IsEditButtonNavigationKey(WORD key) {
  // Both editors' KeyUse and TGridEditBtn's KeyDown decide by this one list, so a key added here
  // leaves the edit in both.
  switch (key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_UP: case VK_DOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The methods use host_ without testing it, so AOwner must be a grid by the time a key, click or
// focus change arrives.
TGridEditBtn::TGridEditBtn(fw::TComponent* AOwner) : TAsgEditBtn(AOwner), host_(EditorHostOf(AOwner)) {
  OnClickBtn = [this](fw::TObject* Sender) { EllipsButtonClick(Sender); };
}

void TGridEditBtn::EllipsButtonClick(fw::TObject*) {
  SetText(host_->EllipsClick(Text()));
  SelectAll();
  Repaint();
  // Closing comes last, so that the edit ends with the new text already in the control.
  if (StopEditAfterClick) host_->CloseEditor();
}

void TGridEditBtn::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_CHAR) {
    const char key = static_cast<char>(Message.WParam);
    if (key == kEnter || key == kTab) return;
    // A refused character stops here and never reaches the base class.
    if (!AcceptEditButtonChar(this, EditsAs, key)) return;
  }
  TAsgEditBtn::WndProc(Message);
}

void TGridEditBtn::KeyDown(WORD& Key, fw::TShiftState Shift) {
  const bool navigation = IsEditButtonNavigationKey(Key);
  if (!navigation) FireEvent(Completed(), host_->Owner().OnKeyDown, &host_->Owner(), Key, Shift);
  // Noted for the Lookup on key-up: after Backspace or Delete a completion would put back what the
  // user has just removed.
  lookupEnabled_ = Key != VK_BACK && Key != VK_DELETE;
  // Taken before the control moves the caret; CursorWalk needs the position the key started from.
  selStartAtKeyDown_ = SelStart();
  // With Ctrl held even a navigation key stays with the edit control and does not reach the host.
  if (Shift.Contains(fw::ssCtrl) || !navigation) {
    TAsgEditBtn::KeyDown(Key, Shift);
    return;
  }
  FireEvent(Completed(), OnKeyDown, this, Key, Shift);
  // A handler that sets the key to 0 has consumed it, and the host is not asked.
  if (Key == 0) return;
  host_->EditorKey(Key, Shift, *this);
}

TEditorKeyUse TGridEditBtn::KeyUse(WORD key, fw::TShiftState) {
  return IsEditButtonNavigationKey(key) ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

// Cancelled goes back to the value before the edit and Kept leaves the text alone; the remaining
// cases show the validated value, which a check may have corrected. A plain refusal selects it all
// so that typing replaces it, while a refusal by Tab puts the caret at the end.
void TGridEditBtn::ShowAgain(TShownAgain why) {
  if (why == TShownAgain::Cancelled) {
    SetText(host_->EditValue(TEditValue::BeforeEdit));
    return;
  }
  if (why == TShownAgain::Kept) return;
  SetText(host_->EditValue(TEditValue::Validated));
  if (why == TShownAgain::Taken) return;
  if (why == TShownAgain::Refused) {
    SelectAll();
  } else {
    SetSelStart(static_cast<int>(Text().size()));
  }
  Repaint();
}

bool TGridEditBtn::CursorWalk(WORD Key) {
  const int length = static_cast<int>(Text().size());
  const bool right = Key == VK_RIGHT;
  if (SelLength() != 0) return false;
  if (right && SelStart() != length) return false;
  // By key-up the caret has already moved. Left from position 1 arrives at 0, but the noted start
  // is 1, so the edit stays; the next Left starts at 0 and walks.
  if (!right && selStartAtKeyDown_ != 0) return false;
  host_->WalkToNeighbour(right, Text());
  return true;
}

void TGridEditBtn::KeyUp(WORD& Key, fw::TShiftState Shift) {
  FireEvent(Completed(), host_->Owner().OnKeyUp, &host_->Owner(), Key, Shift);
  const bool noShift = !Shift.Contains(fw::ssShift) && !Shift.Contains(fw::ssCtrl) && !Shift.Contains(fw::ssAlt);
  // Only bare arrows walk; with Shift they extend the selection.
  if (host_->Settings().navigation->CursorWalkEditor() && noShift && (Key == VK_RIGHT || Key == VK_LEFT)) {
    if (CursorWalk(Key)) {
      Key = 0;
      return;
    }
  }
  if (Key != VK_RETURN) TAsgEditBtn::KeyUp(Key, Shift);
  // Completion waits for key-up, when the typed character is already in the text.
  Lookup();
}

void TGridEditBtn::Lookup() {
  const TEditorTextSettings settings = host_->Settings().text;
  if (!lookupEnabled_ || !settings.lookup || host_->Settings().lookupItems->Count() == 0 || !HandleAllocated()) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // A selection means there is no single caret position to complete at.
  if (start != end) return;
  const std::string text = Text();
  const std::string typed = text.substr(0, std::min<size_t>(start, text.size()));
  if (typed.empty()) return;
  const std::string prefix = settings.lookupCaseSensitive ? typed : Upper(typed);
  fw::TStrings* items = host_->Settings().lookupItems;
  for (int i = 0; i < items->Count(); ++i) {
    const std::string item = items->Strings(i);
    const std::string compared = settings.lookupCaseSensitive ? item : Upper(item);
    // An item shorter than the typed text cannot match, which keeps the substr below within the
    // item.
    if (compared.compare(0, prefix.size(), prefix) != 0) continue;
    // The user's own letters are kept: "be" against the item "Berlin" gives "berlin", with
    // positions 2 to 6 selected so that the next character replaces the proposal. The first match
    // in list order wins, and the result is cut at 255 characters.
    const std::string completed = (typed + item.substr(typed.size())).substr(0, 255);
    SetText(completed);
    SendMessageA(Handle(), EM_SETSEL, typed.size(), static_cast<LPARAM>(completed.size()));
    return;
  }
}

void TGridEditBtn::KeyPress(char& Key) {
  FireEvent(Completed(), host_->Owner().OnKeyPress, &host_->Owner(), Key);
  if (Key == kTab) return;
  TAsgEditBtn::KeyPress(Key);
}

void TGridEditBtn::Paste() {
  if (!fw::Clipboard()->HasFormat(CF_TEXT)) return;
  bool allow = true;
  std::string value = fw::Clipboard()->AsText();
  TCellEditorEvents& events = host_->Events();
  FireEvent(StateBefore(), events.OnClipboardPaste, this, allow);
  // This event fires even when the first handler disallowed the paste; allow is read only after
  // both.
  FireEvent(StateBefore(), events.OnClipboardBeforePasteCell, this, host_->CurrentCell().Col.Index(),
            host_->CurrentCell().Row.Index(), value, allow);
  if (!allow) return;
  // Drops one closing line break, so "12\r\n" pastes as "12"; breaks inside the text stay.
  if (value.size() >= 2 && value.compare(value.size() - 2, 2, "\r\n") == 0) value.erase(value.size() - 2);
  const bool replacing = SelLength() > 0;
  // Read before the insertion moves the caret. Pasting "abc" at 3 selects 3 to 6 if it replaced a
  // selection, otherwise the caret lands at 6.
  const int start = SelStart();
  SetSelText(value);
  // The cell takes the whole resulting text at once, not just the pasted part, so this must follow
  // the insertion.
  host_->SetCellText(host_->CurrentCell().Col, host_->CurrentCell().Row, Text(), TCellWrite::AsEdited);
  if (replacing) {
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + static_cast<int>(value.size())));
  } else {
    SetSelStart(start + static_cast<int>(value.size()));
  }
}

void TGridEditBtn::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_WANTSPECIALKEY:
      if (ClaimsEditorKey(Message.WParam, host_->EditorWantsTab())) {
        // The result 1 claims the key for the editor, so it arrives as a key-down instead of
        // moving the focus in the form.
        Message.Result = 1;
        return;
      }
      break;
    case WM_PASTE:
      if (EditorEnabled() && !ReadOnly()) Paste();
      // The message ends here in either case, so the native paste never runs beside Paste.
      return;
    default:
      break;
  }
  TAsgEditBtn::Dispatch(Message);
}

void TGridEditBtn::DblClick() {
  TAsgEditBtn::DblClick();
  FireEvent(Completed(), host_->Events().OnDblClickCell, &host_->Owner(), host_->CurrentCell().Row.Index(),
            host_->CurrentCell().Col.Index());
}

void TGridEditBtn::Change() {
  TAsgEditBtn::Change();
  host_->ReportEditorChange(Text());
}

void TGridEditBtn::DoExit() {
  // The edit is closed before the base class handles the exit.
  host_->CloseEditor();
  TAsgEditBtn::DoExit();
}

TGridUnitEditBtn::TGridUnitEditBtn(fw::TComponent* AOwner) : TAsgUnitEditBtn(AOwner), host_(EditorHostOf(AOwner)) {
  OnClickBtn = [this](fw::TObject* Sender) { EllipsButtonClick(Sender); };
}

void TGridUnitEditBtn::EllipsButtonClick(fw::TObject*) {
  SetText(host_->EllipsClick(Text()));
  SelectAll();
  Repaint();
}

void TGridUnitEditBtn::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_CHAR) {
    const char key = static_cast<char>(Message.WParam);
    // Only Enter is dropped here; Tab goes on to the filter, which lets it through.
    if (key == kEnter) return;
    if (!AcceptEditButtonChar(this, EditsAs, key)) return;
  }
  TAsgUnitEditBtn::WndProc(Message);
}

void TGridUnitEditBtn::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Each key is offered to the host first, and the base class sees just those it does not take.
  if (!host_->EditorKey(Key, Shift, *this)) TAsgUnitEditBtn::KeyDown(Key, Shift);
}

TEditorKeyUse TGridUnitEditBtn::KeyUse(WORD key, fw::TShiftState) {
  return IsEditButtonNavigationKey(key) ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

void TGridUnitEditBtn::ShowAgain(TShownAgain why) {
  const TRealCell cell = host_->CurrentCell();
  const std::string current = host_->CellText(cell.Col, cell.Row, TCellTextForm::Raw);
  switch (why) {
    case TShownAgain::Taken:
      // HandBack gives text and unit as one string, so a taken value is split into the two again
      // here.
      SetTextWithUnit(current);
      return;
    case TShownAgain::Kept:
      return;
    case TShownAgain::Cancelled:
      SetUnitID("");
      SetText(current);
      return;
    case TShownAgain::Refused:
    case TShownAgain::RefusedByTab:
      SetText(current);
      return;
  }
}

void TGridUnitEditBtn::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY && ClaimsEditorKey(Message.WParam, host_->EditorWantsTab())) {
    Message.Result = 1;
    return;
  }
  TAsgUnitEditBtn::Dispatch(Message);
}

void TGridUnitEditBtn::DoExit() {
  host_->CloseEditor();
  TAsgUnitEditBtn::DoExit();
}

}  // namespace ui
