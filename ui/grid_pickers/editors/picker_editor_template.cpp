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
bool TGridPickerEditor<TBase>::PopupPageKeyTaken(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr || !this->DroppedDown() || (Key != VK_PRIOR && Key != VK_NEXT)) return false;
  if (!IsNavigationKey(Key, Shift)) return false;
  if (this->HandleAllocated()) SendMessageA(this->Handle(), WM_KEYDOWN, Key, 0);
  Key = 0;
  return true;
}

template <class TBase>
void TGridPickerEditor<TBase>::DropDownFormKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!PopupPageKeyTaken(Key, Shift)) TBase::DropDownFormKeyDown(Key, Shift);
}

template <class TBase>
void TGridPickerEditor<TBase>::DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!PopupPageKeyTaken(Key, Shift)) TBase::DropDownControlKeyDown(Key, Shift);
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
  if (!host_->CaretPositionRequest() || !this->HandleAllocated()) return;
  host_->SetCaretPositionRequest(false);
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
  if (host_ == nullptr || !made_) return;
  // A text the grid only hears (the editor filled, cancelled or left) is heard as it is put in.
  if (host_->EditorChangeQuiet()) {
    this->RunChangeHandler([this] { host_->ReportEditorChange(this->Text()); });
    return;
  }
  // One action of the user's may write the text several times on its way (the calculator's Delete empties it
  // and puts its zero back): the grid hears the text the action leaves, once it is whole, while the edit it
  // changed is still under way. An action that ended that edit (a key that leaves the cell) made its text what
  // the edit left, which is no change of the user's.
  this->ReportWhenWhole(&host_, [this, edit = host_->EditsBegun()] {
    if (host_ != nullptr && host_->Editing() && host_->EditsBegun() == edit) {
      host_->ReportEditorChange(this->Text());
    }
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
bool TGridPickerEditor<TBase>::TakeAndValidate(bool SelectRefused) {
  // The kind's write-back first (its value may be more than the edit shows, or another text), then the check of
  // the text the cell took.
  if (host_->TakeEditorWriteBack()) return true;
  this->SetTextDirect(host_->ValidatedValue());
  if (SelectRefused) {
    this->SelectAll();
  } else {
    this->SetSelStart(static_cast<int>(this->Text().size()));
    this->SetSelLength(0);
  }
  this->Repaint();
  return false;
}

template <class TBase>
void TGridPickerEditor<TBase>::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr || !IsNavigationKey(Key, Shift)) {
    TBase::KeyDown(Key, Shift);
    return;
  }
  // A key that would leave the cell but leaves this edit open (a refused value, a program's handler raising on
  // the way): what the editor made of its text meanwhile (a time completed, a number formatted) is what the user
  // now sees in it, told once the key is done as any change of its text is, also where the key raised.
  const bool open = host_->Editing();
  const unsigned edit = host_->EditsBegun();
  const std::string before = this->Text();
  const fw::PairedScope toldWhereStillOpen([this, open, edit, before] {
    const bool sameEdit = open && host_->Editing() && host_->EditsBegun() == edit && this->Visible();
    if (!sameEdit || this->Text() == before) return;
    this->RunChangeHandler([this] { host_->ReportEditorTextLeftOpen(this->Text()); });
  });
  NavigationKeyDown(Key, Shift);
}

template <class TBase>
void TGridPickerEditor<TBase>::NavigationKeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key == VK_ESCAPE) {
    // A cancelled edit writes nothing back: the cell keeps what it held, whatever the editor shows.
    host_->CancelEditorValue();
    RestoreCellText(host_->CurrentCellText());
    host_->Leave(TEditorExit::Stay);
    return;
  }
  const bool tab = Key == VK_TAB && host_->EditorWantsTab();
  if (ValidatesOn(Key) || tab) {
    const FlagScope quiet = host_->EditorExitRun();
    FinishEntry();
  }
  if (ValidatesOn(Key) && !TakeAndValidate(true)) {
    Key = 0;
    return;
  }
  if (tab) {
    if (!TakeAndValidate(false)) {
      Key = 0;
      return;
    }
    // With goTabs the grid moves on and the key is done; without, a Tab is posted to the grid.
    const bool tabs = host_->Options().Contains(fw::goTabs);
    host_->LeaveEditorByTab(Shift.Contains(fw::ssShift));
    if (tabs) {
      Key = 0;
      return;
    }
  }
  if (this->DroppedDown()) {
    host_->CloseEditor();
    // The close checks the value: one refused is being edited again, and the key goes no further (closing the
    // editor opened again would end the refused edit).
    if (host_->Editing()) {
      Key = 0;
      return;
    }
    // The edit is over with the list's value; the page and arrow keys go no further (the grid stays on the
    // cell, the hidden list pages nothing).
    if (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN) Key = 0;
  } else if (Key == VK_END || (Key == VK_DOWN && Shift.Contains(fw::ssAlt))) {
    TBase::KeyDown(Key, Shift);
    return;
  }
  host_->HandleEditorKey(Key, Shift);
  // The grid's advance may have opened the new cell's editor already: a second opening would lay the text
  // editor over it.
  TNavigation* navigation = host_->Navigation();
  if (navigation->AdvanceOnEnter() && navigation->AdvanceAutoEdit() && !host_->Editing()) host_->OpenEditor();
  Key = 0;
  TBase::KeyDown(Key, Shift);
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
