// The shared key, focus, change and exit handling of the grid's drop-down cell editors, made once for each
// drop-down they are built on.
#include "ui/grid_pickers/editors/picker_editor_template.h"

#include <optional>

#include "framework/classes/paired_scope.h"
#include "framework/services/cursorpos.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

constexpr char kTabKey = 9;
constexpr char kEnterKey = 13;
constexpr char kEscapeKey = 27;

}  // namespace

template <class TBase>
TGridPickerEditor<TBase>::TGridPickerEditor(fw::TComponent* AOwner)
    : TBase(AOwner), host_(EditorHostOf(AOwner)) {}

template <class TBase>
void TGridPickerEditor<TBase>::AfterConstruction() {
  TBase::AfterConstruction();
  made_ = true;
}

template <class TBase>
bool TGridPickerEditor<TBase>::IsNavigationKey(WORD Key, fw::TShiftState Shift) {
  switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_UP:
      return true;
    case VK_DOWN:
      return !Shift.Contains(fw::ssAlt);
    default:
      return false;
  }
}

template <class TBase>
void TGridPickerEditor<TBase>::WndProc(fw::TMessage& Message) {
  this->HandleWhole([&] { HandleEditorMessage(Message); });
}

template <class TBase>
void TGridPickerEditor<TBase>::HandleEditorMessage(fw::TMessage& Message) {
  // A drop-down whose edit takes no typing lets only Enter and Escape reach its key events; the other keys
  // that leave the cell are handed to the key-down here, before the drop-down drops them. The page keys are
  // handed first in every editor: closed, they move the grid, not the value the cell is left with (a list
  // drop-down would page its closed value first); open, they end the edit with what the list shows, and no
  // list pages after its value was written back. The arrows of a closed drop-down are the grid's the same
  // way (a list would step its closed value); those of an open one take the drop-down's own way.
  if (Message.Msg == WM_KEYDOWN && host_ != nullptr && this->Enabled()) {
    WORD key = static_cast<WORD>(Message.WParam);
    const fw::TShiftState shift = fw::KeyboardShiftState();
    const bool pageKey = key == VK_PRIOR || key == VK_NEXT;
    const bool arrowKey = key == VK_UP || key == VK_DOWN;
    const bool handedFirst = !this->EditorEnabled() || pageKey || (arrowKey && !this->DroppedDown());
    if (handedFirst && key != VK_RETURN && key != VK_ESCAPE && IsNavigationKey(key, shift)) {
      KeyDown(key, shift);
      if (key == 0) return;
      Message.WParam = key;
    }
  }
  TBase::WndProc(Message);
}

template <class TBase>
bool TGridPickerEditor<TBase>::PopupEndingKeyTaken(WORD& Key, fw::TShiftState Shift) {
  const bool ending = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_HOME || Key == VK_END;
  if (host_ == nullptr || !this->DroppedDown() || !ending) return false;
  if (!IsNavigationKey(Key, Shift)) return false;
  if (this->HandleAllocated()) SendMessageA(this->Handle(), WM_KEYDOWN, Key, 0);
  Key = 0;
  return true;
}

template <class TBase>
void TGridPickerEditor<TBase>::DropDownFormKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!PopupEndingKeyTaken(Key, Shift)) TBase::DropDownFormKeyDown(Key, Shift);
}

template <class TBase>
void TGridPickerEditor<TBase>::DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!PopupEndingKeyTaken(Key, Shift)) TBase::DropDownControlKeyDown(Key, Shift);
}

template <class TBase>
void TGridPickerEditor<TBase>::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_WANTSPECIALKEY: {
      // The drop-down's own answer may clear the key (Escape): the key is read first.
      const auto key = static_cast<WORD>(Message.WParam);
      TBase::Dispatch(Message);
      if (host_ == nullptr) return;
      if (key == VK_TAB && host_->EditorWantsTab()) Message.Result = 1;
      if ((key == VK_RETURN || key == VK_ESCAPE) && WantsEnterAndEscape()) Message.Result = 1;
      return;
    }
    case WM_KILLFOCUS: {
      // The exit handling runs inside: it tells a move into the editor's own pop-up from leaving the cell.
      focusTarget_ = reinterpret_cast<HWND>(Message.WParam);
      // Left, the drop-down tidies its value (a number in its format) before its exit: no change of the user's.
      std::optional<FlagScope> quiet;
      if (host_ != nullptr && !FocusGoesToPopup()) quiet.emplace(host_->EditorExitRun());
      try {
        TBase::Dispatch(Message);
      } catch (...) {
        focusTarget_ = nullptr;
        throw;
      }
      focusTarget_ = nullptr;
      return;
    }
    case WM_SETFOCUS:
      TBase::Dispatch(Message);
      if (host_ != nullptr && PositionsCaretOnFocus()) PlaceCaretAtMouse();
      return;
    default:
      TBase::Dispatch(Message);
      return;
  }
}

template <class TBase>
void TGridPickerEditor<TBase>::PlaceCaretAtMouse() {
  if (!this->HandleAllocated() || !host_->TakeCaretPositionRequest()) return;
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(this->Handle(), &mouse);
  RECT client{};
  ::GetClientRect(this->Handle(), &client);
  if (::PtInRect(&client, mouse) == FALSE) return;
  this->SetSelStart(this->CharFromPos(fw::TPoint{mouse.x, mouse.y}));
  this->SetSelLength(0);
}

template <class TBase>
void TGridPickerEditor<TBase>::Change() {
  TBase::Change();
  if (host_ == nullptr || !made_ || host_->HearQuietEditorChange(this->Text())) return;
  // A user's action (a key with the look-up or completion it brings, a click, a paste) may write the text several
  // times: the grid hears the text it leaves, once, as the drop-down's own change report does. An action that
  // closed this edit, or went on into another, tells nothing of it (the next edit's filling is no change).
  const unsigned edit = host_->EditsBegun();
  const bool open = host_->Editing();
  this->ReportWhenWhole(&host_, [this, edit, open] {
    if (host_->EditsBegun() == edit && (host_->Editing() || !open)) host_->ReportEditorChange(this->Text());
  });
}

template <class TBase>
bool TGridPickerEditor<TBase>::FocusGoesToPopup() const {
  fw::TWinControl* popup = this->DropDownForm();
  if (focusTarget_ == nullptr || popup == nullptr || !popup->HandleAllocated()) return false;
  const HWND window = popup->Handle();
  return focusTarget_ == window || ::IsChild(window, focusTarget_) != FALSE;
}

template <class TBase>
void TGridPickerEditor<TBase>::DoExit() {
  // The focus going into the editor's own list is no way out of the cell.
  if (host_ == nullptr || FocusGoesToPopup()) {
    TBase::DoExit();
    return;
  }
  // What the editor makes of its value as it is left (a typed time completed, a sum worked out) is no change
  // of the user's.
  const FlagScope quiet = host_->EditorExitRun();
  if (host_->Editing()) FinishEntry();
  host_->CloseEditor();
  // The edit is over, its value checked by the grid's validation: the control's mask, which a stand-alone
  // edit checks as it is left, has nothing left to refuse, and its refusal would only reach the application
  // as an error.
  this->SetModified(false);
  TBase::DoExit();
}

template <class TBase>
void TGridPickerEditor<TBase>::KeyPress(char& Key) {
  if (host_ != nullptr) FireEvent(Completed(), host_->Owner().OnKeyPress, this, Key);
  if (Key == kEscapeKey || Key == kEnterKey || Key == kTabKey) Key = 0;
  TBase::KeyPress(Key);
}

template <class TBase>
void TGridPickerEditor<TBase>::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr || !host_->EditorKey(Key, Shift, *this)) TBase::KeyDown(Key, Shift);
}

template <class TBase>
TEditorKeyUse TGridPickerEditor<TBase>::KeyUse(WORD key, fw::TShiftState shift) {
  if (!IsNavigationKey(key, shift)) return TEditorKeyUse::Own;
  if (key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE) return TEditorKeyUse::Leave;
  // The edit is over with the open list's value; the page and arrow keys go no further (the grid stays on the
  // cell, the hidden list pages nothing).
  if (this->DroppedDown()) return TEditorKeyUse::Stay;
  if (key == VK_END || (key == VK_DOWN && shift.Contains(fw::ssAlt))) return TEditorKeyUse::Own;
  return TEditorKeyUse::Leave;
}

template <class TBase>
void TGridPickerEditor<TBase>::ShowAgain(TShownAgain why) {
  switch (why) {
    case TShownAgain::Taken:
    case TShownAgain::Kept:
      return;
    case TShownAgain::Cancelled:
      // A cancelled edit writes nothing back: the cell keeps what it held, whatever the editor shows.
      RestoreCellText(host_->CellText(host_->CurrentCell().Col, host_->CurrentCell().Row, TCellTextForm::Raw));
      return;
    case TShownAgain::Refused:
    case TShownAgain::RefusedByTab:
      this->SetTextDirect(host_->EditValue(TEditValue::Validated));
      if (why == TShownAgain::Refused) {
        this->SelectAll();
      } else {
        this->SetSelStart(static_cast<int>(this->Text().size()));
        this->SetSelLength(0);
      }
      this->Repaint();
      return;
  }
}

template <class TBase>
fw::PairedScope TGridPickerEditor<TBase>::KeyRun() {
  // A key that would leave the cell but leaves this edit open (a refused value, a program's handler raising on
  // the way): what the editor made of its text meanwhile (a time completed, a number formatted) is what the user
  // now sees in it, told once the key is done as any change of its text is, also where the key raised.
  const bool open = host_->Editing();
  const unsigned edit = host_->EditsBegun();
  return fw::PairedScope([this, open, edit, before = this->Text()] {
    const bool sameEdit = open && host_->Editing() && host_->EditsBegun() == edit && this->Visible();
    if (!sameEdit || this->Text() == before) return;
    this->RunChangeHandler([this] { host_->ReportEditorChange(this->Text(), TEditorChange::LeftOpen); });
  });
}

template class TGridPickerEditor<TVxTrackBarDropDown>;
template class TGridPickerEditor<TVxMemoDropDown>;
template class TGridPickerEditor<TVxCalculatorDropdown>;
template class TGridPickerEditor<TVxTimePickerDropDown>;
template class TGridPickerEditor<TVxDetailDropDown>;
template class TGridPickerEditor<TVxMultiColumnDropDown>;
template class TGridPickerEditor<TVxColorPickerDropDown>;
template class TGridPickerEditor<TVxImagePickerDropDown>;
template class TGridPickerEditor<TCustomVxGridDropDown>;

}  // namespace ui
