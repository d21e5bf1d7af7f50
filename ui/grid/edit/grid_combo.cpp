/*
 * Runs the combo box as a grid cell editor between two parties: the Windows combo with its
 * messages, and the grid's editor host. Keys go through KeyDown to the host, which gets this
 * object as its key side and learns from it which keys leave the edit and what to show afterwards.
 * Changes travel back as edit text through ReportEditorChange and as item and text through
 * ReportComboValue, which compares them with the value heard last. listOpening_ is told when the
 * list opens and when the user makes a choice, so that the opening text can be put back before the
 * value is read on closing or leaving.
 */
#include "ui/grid/edit/grid_combo.h"

#include <algorithm>

#include "framework/classes/stringlist.h"
#include "framework/controls/custom_control.h"
#include "framework/controls/messages.h"
#include "framework/graphics/canvas.h"
#include "framework/rtl/ansicase.h"
#include "framework/services/cursorpos.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

// Caps the part added to the typed text, not the whole completed text.
constexpr int kMaxCompletion = 255;

// Tab, Enter and Escape count in both states. The arrows swap: Left and Right count with the list
// open, Up and Down with it closed.
bool IsHandledKey(WORD key, bool dropped) {
  if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) return true;
  if (dropped) return key == VK_LEFT || key == VK_RIGHT;
  return key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_UP || key == VK_DOWN;
}

}  // namespace

TGridCombo::TGridCombo(fw::TComponent* AOwner) : TAsgComboBox(AOwner) {
  host_ = EditorHostOf(AOwner);
  SetButtonWidth(16);
}

// The width starts at the control's own and only grows. With 100 and a scroll bar, a 90 wide text
// gives 115, since 75 is less than 90; without the bar the same text fits and 100 stays.
void TGridCombo::FitDropDownWidth() {
  int width = Width();
  const bool scrollBar = Items()->Count() > DropDownCount();
  fw::TCanvas* canvas = host_ != nullptr ? host_->Owner().Canvas() : Canvas();
  if (host_ != nullptr) canvas->SetFont(host_->Owner().Font());
  for (int i = 0; i < Items()->Count(); ++i) {
    const int textWidth = canvas->TextWidth(Items()->Strings(i));
    if (scrollBar) {
      if (width - 25 < textWidth) width = textWidth + 25;
    } else if (width - 5 < textWidth) {
      width = textWidth + 8;
    }
  }
  if (HandleAllocated()) SendMessageA(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void TGridCombo::FireComboChange(int AItemIndex, const std::string& ASelection) {
  if (host_ == nullptr) return;
  const int col = host_->CurrentCell().Col.Index();
  const int row = host_->CurrentCell().Row.Index();
  TCellEditorEvents& events = host_->Events();
  fw::TCustomControl* grid = &host_->Owner();
  FireEvent(Completed(), events.OnComboChange, grid, col, row, AItemIndex, ASelection);
  if (events.OnComboObjectChange) {
    // An index of -1, for text that matches no item, yields a null object, so handlers must accept
    // null.
    fw::TObject* object = AItemIndex >= 0 && AItemIndex < Items()->Count() ? Items()->Objects(AItemIndex) : nullptr;
    FireEvent(Completed(), events.OnComboObjectChange, grid, col, row, AItemIndex, ASelection, object);
  }
}

void TGridCombo::HearOpeningValue(int AItemIndex, const std::string& ASelection) {
  heardValue_.Heard({AItemIndex, ASelection});
}

void TGridCombo::HearOpeningValue() {
  const int index = ItemIndex();
  HearOpeningValue(index, index >= 0 && index < Items()->Count() ? Items()->Strings(index) : Text());
}

void TGridCombo::ReportComboValue() {
  const int index = ItemIndex();
  const std::string text = index >= 0 && index < Items()->Count() ? Items()->Strings(index) : Text();
  if (heardValue_.Changed({index, text})) FireComboChange(index, text);
}

// Runs on key up, once the edit already holds the new character.
void TGridCombo::DoLookup() {
  if (!lookupEnabled_ || host_ == nullptr || !host_->Settings().text.lookup || !HandleAllocated()) return;
  DWORD selStart = 0;
  SendMessageA(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&selStart), 0);
  const std::string text = Text();
  // Text after the selection start is the tail an earlier completion added and selected, so only
  // what stands before it counts as typed.
  const std::string typed = text.substr(0, std::min<std::size_t>(selStart, text.size()));
  if (typed.empty()) return;
  const bool caseSensitive = host_->Settings().text.lookupCaseSensitive;
  const std::string prefix = caseSensitive ? typed : fw::AnsiUpperCase(typed);
  auto matches = [&](const std::string& entry) {
    const std::string key = caseSensitive ? entry : fw::AnsiUpperCase(entry);
    // An entry shorter than the prefix compares unequal, so it never matches.
    return key.compare(0, prefix.size(), prefix) == 0;
  };
  auto complete = [&](const std::string& entry, int itemIndex) {
    // Selecting an item makes the combo show that item's text, so this has to come before SetText.
    if (itemIndex >= 0) SetItemIndex(itemIndex);
    // The user's own letters stay: typing "be" against "Berlin" gives "berlin", with characters 2
    // to 6 selected so that the next key replaces them.
    const std::string completed = typed + entry.substr(std::min(typed.size(), entry.size()), kMaxCompletion);
    SetText(completed);
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), completed.size()));
  };
  for (int i = 0; i < Items()->Count(); ++i) {
    if (matches(Items()->Strings(i))) {
      complete(Items()->Strings(i), i);
      return;
    }
  }
  fw::TStringList* words = host_->Settings().lookupItems;
  for (int i = 0; i < words->Count(); ++i) {
    if (matches(words->Strings(i))) {
      // A lookup word is no item of the list, so -1 leaves the item index alone.
      complete(words->Strings(i), -1);
      return;
    }
  }
}

// Uses host_ unchecked; KeyDown hands this object to the host only when there is one.
TEditorKeyUse TGridCombo::KeyUse(WORD key, fw::TShiftState shift) {
  if ((key == VK_UP || key == VK_DOWN) && !host_->Settings().navigation->ComboGetUpDown() && !DroppedDown()) {
    return TEditorKeyUse::Leave;
  }
  // A list-only combo counts as dropped even while closed, so it keeps Page Up and Page Down,
  // while Left and Right leave it.
  const bool dropped = Style() == fw::csDropDownList || DroppedDown();
  if ((key == VK_DOWN && shift.Contains(fw::ssAlt)) || !IsHandledKey(key, dropped)) return TEditorKeyUse::Own;
  return !dropped && key == VK_END ? TEditorKeyUse::Own : TEditorKeyUse::Leave;
}

void TGridCombo::ShowAgain(TShownAgain why) {
  const TRealCell cell = host_->CurrentCell();
  const std::string stored = host_->CellText(cell.Col, cell.Row, TCellTextForm::Raw);
  switch (why) {
    case TShownAgain::Cancelled: {
      // A cancelled edit writes nothing back, also where the list cannot show the cell's text.
      SetText(stored);
      const int index = Items()->IndexOf(stored);
      if (index >= 0) SetItemIndex(index);
      // Hears the restored value, so that the next report does not take the cancel for a change.
      HearOpeningValue();
      return;
    }
    case TShownAgain::Taken:
      if (Style() == fw::csDropDownList) {
        const int index = Items()->IndexOf(stored);
        if (index >= 0) SetItemIndex(index);
      } else {
        SetText(stored);
      }
      return;
    case TShownAgain::Kept:
      return;
    case TShownAgain::Refused:
    case TShownAgain::RefusedByTab:
      SetText(stored);
      if (HandleAllocated() && Style() == fw::csDropDown) {
        const int end = static_cast<int>(stored.size());
        const bool selectAll = why == TShownAgain::Refused;
        // For a stored "abc" a plain refusal selects 0 to 3, while a refusal by Tab puts the caret
        // at 3.
        SendMessageA(Handle(), CB_SETEDITSEL, 0, selectAll ? MAKELPARAM(0, end) : MAKELPARAM(end, end));
      }
      Repaint();
      return;
  }
}

fw::PairedScope TGridCombo::TakeRun(WORD key) {
  // Has to happen before the value is read, or an item merely pointed at in the open list could be
  // written to the cell.
  if (key == VK_RETURN || key == VK_TAB) listOpening_.KeepOpeningText(this);
  return {};
}

fw::PairedScope TGridCombo::LeavingRun(WORD) {
  if (Style() != fw::csDropDownList && !DroppedDown()) return {};
  // The list closing with the editor is no close of the user's.
  TMouseActions* actions = host_->Settings().mouseActions;
  // The setting belongs to the grid, not to this combo, so the returned scope puts the old value
  // back; the caller has to hold it until the list has closed.
  const bool directClose = actions->DirectComboClose();
  actions->SetDirectComboClose(false);
  return fw::PairedScope([actions, directClose] { actions->SetDirectComboClose(directClose); });
}

void TGridCombo::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr) {
    TAsgComboBox::KeyDown(Key, Shift);
    return;
  }
  // After Backspace or Delete the completion would put back what was just removed.
  lookupEnabled_ = Key != VK_BACK && Key != VK_DELETE;
  if (!host_->EditorKey(Key, Shift, *this)) TAsgComboBox::KeyDown(Key, Shift);
}

void TGridCombo::KeyPress(char& Key) {
  if (host_ != nullptr) FireEvent(Completed(), host_->Owner().OnKeyPress, this, Key);
  // Escape, Enter and Tab are zeroed before the inherited handling; OnReturnKey has to fire while
  // Key still holds Enter.
  if (Key == VK_ESCAPE) Key = 0;
  if (Key == VK_RETURN) FireEvent(Completed(), OnReturnKey, this);
  if (Key == VK_RETURN || Key == VK_TAB) Key = 0;
  TAsgComboBox::KeyPress(Key);
  ReportComboValue();
}

void TGridCombo::KeyUp(WORD& Key, fw::TShiftState Shift) {
  if (Key != VK_RETURN) TAsgComboBox::KeyUp(Key, Shift);
  DoLookup();
}

void TGridCombo::Change() {
  TAsgComboBox::Change();
  if (host_ != nullptr) host_->ReportEditorChange(Text());
}

void TGridCombo::WheelStep(fw::TMessage& Message) {
  const int index = ItemIndex();
  // The sign gives the direction: negative moves down the list. From -1, a step down selects item
  // 0 and a step up does nothing; at either end the index stays and ReportComboValue raises no
  // event.
  if (static_cast<int>(Message.WParam) < 0) {
    if (index + 1 < Items()->Count()) SetItemIndex(index + 1);
  } else if (index > 0) {
    SetItemIndex(index - 1);
  }
  Message.Result = 0;
  if (host_ == nullptr) return;
  const int selected = ItemIndex();
  const std::string text = selected >= 0 && selected < Items()->Count() ? Items()->Strings(selected) : std::string();
  host_->ReportEditorChange(text);
  ReportComboValue();
}

void TGridCombo::DoEnter() {
  listOpening_.Taken();
  TAsgComboBox::DoEnter();
  if (host_ == nullptr || !HandleAllocated()) return;
  if (!host_->Settings().navigation->EditSelectAll() && Style() == fw::csDropDown) {
    const int end = static_cast<int>(Text().size());
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(end, end));
  }
  // Comes last, so that the clicked position wins over the caret set at the end.
  PlaceCaretAtClick();
}

void TGridCombo::PlaceCaretAtClick() {
  if (EditHandle() == nullptr || !host_->TakeCaretPositionRequest()) return;
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(Handle(), &mouse);
  if (mouse.x < 0 || mouse.x > Width() || mouse.y < 0 || mouse.y > Height()) return;
  // The inner edit is a child window with its own origin, so the point is converted before it is
  // asked for a character.
  POINT inEdit = mouse;
  ::MapWindowPoints(Handle(), EditHandle(), &inEdit, 1);
  const LRESULT hit = SendMessageA(EditHandle(), EM_CHARFROMPOS, 0, MAKELPARAM(inEdit.x, inEdit.y));
  if (hit == -1) return;
  // The low word holds the character index, the high word the line.
  const int at = LOWORD(hit);
  SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(at, at));
}

void TGridCombo::DoExit() {
  // Precedes reading Text(), so that neither the history nor the closing editor picks up an item
  // the user did not choose.
  listOpening_.KeepOpeningText(this);
  if (host_ != nullptr) {
    const std::string text = Text();
    if (host_->Settings().text.lookupHistory && !text.empty() && Items()->IndexOf(text) < 0) Items()->Add(text);
    host_->CloseEditor();
  }
  TAsgComboBox::DoExit();
}

void TGridCombo::WndProc(fw::TMessage& Message) {
  // The inherited handling runs inside Toggles, which can thus compare the list before and after
  // the message. ComboWndProc does the same for messages to the child windows.
  if (listOpening_.Toggles(this, [&] { TAsgComboBox::WndProc(Message); })) ListToggled();
}

void TGridCombo::ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) {
  if (listOpening_.Toggles(this, [&] { TAsgComboBox::ComboWndProc(Message, ChildWindow, ChildProc); })) {
    ListToggled();
  }
}

void TGridCombo::ListToggled() {
  if (host_ == nullptr || !host_->Editing() || !Visible()) return;
  // The opening text goes back first, so the change reported next carries the final text.
  listOpening_.KeepOpeningText(this);
  host_->ReportEditorChange(Text());
  // The list combo's item is its value; the edit combo's list only points at an item while it is open.
  if (Style() == fw::csDropDownList) ReportComboValue();
}

void TGridCombo::Dispatch(fw::TMessage& Message) {
  if (host_ != nullptr && Message.Msg == host_->Settings().wheelMessage) {
    WheelStep(Message);
    return;
  }
  if (Message.Msg == fw::CN_COMMAND) {
    const WORD code = HIWORD(Message.WParam);
    // Noted before the inherited handling, while the text is still the one the list opens on.
    if (code == CBN_DROPDOWN) listOpening_.Opened(Text());
    if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) listOpening_.Taken();
    TAsgComboBox::Dispatch(Message);
    return;
  }
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    TAsgComboBox::Dispatch(Message);
    // The inherited answer comes first, so that it cannot overwrite this claim on the key.
    if (ClaimsEditorKey(Message.WParam, host_ != nullptr && host_->EditorWantsTab())) Message.Result = 1;
    return;
  }
  TAsgComboBox::Dispatch(Message);
}

}  // namespace ui
