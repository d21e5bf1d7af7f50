#include "ui/grid/edit/grid_uni_editors.h"

#include <algorithm>
#include <utility>

#include "framework/controls/messages.h"
#include "framework/graphics/canvas.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_chars.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/string_grid.h"

namespace ui {

// The steps the Unicode editors share; the grid lets them reach its editor hooks.
struct TUniEditorSteps {
// Enter and Escape are always the editor's; Tab is while the grid tabs between cells.
static void AnswerSpecialKey(TVxStringGrid* grid, fw::TMessage& Message) {
  const WPARAM key = Message.WParam;
  if (key == VK_RETURN || key == VK_ESCAPE || (key == VK_TAB && grid->Options().Contains(fw::goTabs))) {
    Message.Result = 1;
  }
}

static void CaretToEnd(HWND window) {
  const auto length = static_cast<WPARAM>(GetWindowTextLengthW(window));
  SendMessageW(window, EM_SETSEL, length, static_cast<LPARAM>(length));
}

// The grid's wide text of the current cell.
static std::wstring CurrentWideText(TVxStringGrid* grid) {
  return grid->GetCellWideText(grid->GetRealCol(), grid->Row());
}

// The characters the one-line edits drop (Tab and Enter) and the memo drops (Tab): answered unprocessed.
static bool DropsChar(const fw::TMessage& Message, bool dropsEnter) {
  return Message.Msg == WM_CHAR && (Message.WParam == VK_TAB || (dropsEnter && Message.WParam == VK_RETURN));
}

// After the control's own handling: the special keys it wants and the caret once the focus comes.
template <class Edit>
static void AfterUniEditMessage(Edit* edit, TVxStringGrid* grid, fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) AnswerSpecialKey(grid, Message);
  if (Message.Msg == WM_SETFOCUS && !grid->Navigation()->EditSelectAll() && edit->HandleAllocated()) {
    CaretToEnd(edit->Handle());
  }
}

// The editor was shown again while its exit wrote it back: the cell's check refused the value and the same edit
// goes on in it, with the text the refusal gave it.
static bool ReopenedOnExit(fw::TWinControl* edit) { return edit->Visible(); }

// The exit of a wide editor: its text written back, a blank left behind (none in an editor the refusal of its
// value opened again).
template <class Edit>
static void ExitUniEdit(Edit* edit, TVxStringGrid* grid) {
  grid->HideCellEditor();
  if (!ReopenedOnExit(edit)) edit->SetText(L" ");
}

// A refused wide value: the editor shows the cell's text again, caret at the end.
template <class Edit>
static void ShowCellTextAgain(Edit* edit, TVxStringGrid* grid) {
  edit->SetText(CurrentWideText(grid));
  if (edit->HandleAllocated()) CaretToEnd(edit->Handle());
  edit->Repaint();
}

// A wide editor's value checked by a key that leaves the cell: a changed one, which the edit-with-button
// and the memo write into the cell first; an unchanged one leaves the cell's own text, which is checked.
// False when the check refused it: the editor shows the cell's text again.
template <class Edit>
static bool TakeWideValue(Edit* edit, TVxStringGrid* grid, bool writeFirst) {
  const bool changed = EditorHostOf(*grid).ValueChanged();
  const std::wstring text = changed ? edit->Text() : CurrentWideText(grid);
  // Into the cell the editor edits: in a merged area its base, never the cell under the area.
  if (writeFirst && changed) EditorHostOf(*grid).StoreWideTextAtBase(grid->GetRealCol(), grid->Row(), text);
  if (!grid->ValidateWideCell(text)) {
    ShowCellTextAgain(edit, grid);
    return false;
  }
  if (writeFirst && changed) edit->SetText(CurrentWideText(grid));
  return true;
}

// The key-down rules of the one-line edits (the edit-with-button writes the text into the cell first).
template <class Edit>
static bool UniEditKeyDown(Edit* edit, TVxStringGrid* grid, WORD& Key, fw::TShiftState Shift, bool writeFirst) {
  if (Key != VK_TAB && Key != VK_RETURN && Key != VK_ESCAPE && Key != VK_UP && Key != VK_DOWN) return false;
  if (Key != VK_ESCAPE && !TakeWideValue(edit, grid, writeFirst)) return true;
  if (Key == VK_TAB && grid->Options().Contains(fw::goTabs)) {
    EditorHostOf(*grid).LeaveEditorByTab(Shift.Contains(fw::ssShift));
    return true;
  }
  if (Key == VK_ESCAPE) {
    // A cancelled edit writes nothing back.
    EditorHostOf(*grid).CancelEditorValue();
    edit->SetText(CurrentWideText(grid));
  }
  EditorHostOf(*grid).HandleEditorKey(Key, Shift);
  return true;
}

};

TGridUniEdit::TGridUniEdit(TVxStringGrid* AOwner)
    : TAsgUniEdit(AOwner), grid_(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridUniEdit::Dispatch(fw::TMessage& Message) {
  if (TUniEditorSteps::DropsChar(Message, true)) return;
  TAsgUniEdit::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, grid_, Message);
}

void TGridUniEdit::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, grid_);
  TAsgUniEdit::DoExit();
}

void TGridUniEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!TUniEditorSteps::UniEditKeyDown(this, grid_, Key, Shift, false)) TAsgUniEdit::KeyDown(Key, Shift);
}

void TGridUniEdit::KeyPress(char& Key) {
  if (Key == kEnter) return;
  TAsgUniEdit::KeyPress(Key);
}

TGridUniMemo::TGridUniMemo(TVxStringGrid* AOwner)
    : TAsgUniMemo(AOwner), grid_(AOwner), host_(EditorHostOf(AOwner)) {
  SetWantReturns(true);
}

void TGridUniMemo::CreateParams(fw::TCreateParams& Params) {
  TAsgUniMemo::CreateParams(Params);
  Params.Style |= ES_WANTRETURN;
}

void TGridUniMemo::Dispatch(fw::TMessage& Message) {
  if (TUniEditorSteps::DropsChar(Message, false)) return;
  TAsgUniMemo::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, grid_, Message);
}

void TGridUniMemo::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, grid_);
  TAsgUniMemo::DoExit();
}

void TGridUniMemo::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key != VK_TAB && Key != VK_ESCAPE) {
    TAsgUniMemo::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_TAB) {
    if (!TUniEditorSteps::TakeWideValue(this, grid_, true)) return;
    if (grid_->Options().Contains(fw::goTabs)) {
      host_->MarkEditing(true);  // so that hiding the editor writes the memo back
      host_->LeaveEditorByTab(Shift.Contains(fw::ssShift));
      return;
    }
  }
  if (Key == VK_ESCAPE) {
    host_->CancelEditorValue();
    SetText(TUniEditorSteps::CurrentWideText(grid_));
  }
  host_->HandleEditorKey(Key, Shift);
}

TGridUniEditBtn::TGridUniEditBtn(TVxStringGrid* AOwner)
    : TAsgUniEditBtn(AOwner), grid_(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridUniEditBtn::Dispatch(fw::TMessage& Message) {
  if (TUniEditorSteps::DropsChar(Message, true)) return;
  TAsgUniEditBtn::Dispatch(Message);
  TUniEditorSteps::AfterUniEditMessage(this, grid_, Message);
}

void TGridUniEditBtn::DoExit() {
  TUniEditorSteps::ExitUniEdit(this, grid_);
  TAsgUniEditBtn::DoExit();
}

void TGridUniEditBtn::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!TUniEditorSteps::UniEditKeyDown(this, grid_, Key, Shift, true)) TAsgUniEditBtn::KeyDown(Key, Shift);
}

void TGridUniEditBtn::KeyPress(char& Key) {
  if (Key == kEnter) return;
  TAsgUniEditBtn::KeyPress(Key);
}

TGridUniCombo::TGridUniCombo(TVxStringGrid* AOwner)
    : TASGUniComboBox(AOwner), grid_(AOwner), host_(EditorHostOf(AOwner)) {
  SetButtonWidth(16);
}

void TGridUniCombo::ReportComboValue(fw::TObject* Sender) {
  const int index = ItemIndex();
  if (heardIndex_.Changed(index)) FireComboChange(Sender, index);
}

void TGridUniCombo::FireComboChange(fw::TObject* Sender, int index) {
  const std::string text = index >= 0 && index < Items()->Count() ? NarrowText(Items()->Strings(index)) : std::string();
  const int col = grid_->GetRealCol();
  const int row = grid_->Row();
  FireEvent(Completed(), grid_->OnComboChange, Sender, col, row, index, text);
  if (grid_->OnComboObjectChange) {
    fw::TObject* object = index >= 0 && index < Items()->Count() ? Items()->GetObjectAt(index) : nullptr;
    FireEvent(Completed(), grid_->OnComboObjectChange, grid_, col, row, index, text, object);
  }
}

void TGridUniCombo::WndProc(fw::TMessage& Message) {
  const bool wheel = Message.Msg == WM_MOUSEWHEEL || (grid_->WheelMessage() != 0 && Message.Msg == grid_->WheelMessage());
  if (!wheel) {
    TASGUniComboBox::WndProc(Message);
    return;
  }
  const auto delta = static_cast<short>(HIWORD(Message.WParam));
  const int index = ItemIndex();
  if (delta < 0) {
    if (index < Items()->Count() - 1) SetItemIndex(index + 1);
  } else if (index > 0) {
    SetItemIndex(index - 1);
  }
  const int now = ItemIndex();
  const std::string text = now >= 0 ? NarrowText(Items()->Strings(now)) : std::string();
  host_->ReportEditorChange(text);
  ReportComboValue(grid_);
  Message.Result = 0;
}

void TGridUniCombo::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_WANTSPECIALKEY:
      TASGUniComboBox::Dispatch(Message);
      TUniEditorSteps::AnswerSpecialKey(grid_, Message);
      return;
    case fw::CN_COMMAND: {
      const WORD code = HIWORD(Message.WParam);
      if (code == CBN_DROPDOWN) listOpening_.Opened(Text());
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) listOpening_.Taken();
      if (code == CBN_SELCHANGE) ReportComboValue(grid_);
      TASGUniComboBox::Dispatch(Message);
      return;
    }
    default:
      break;
  }
  TASGUniComboBox::Dispatch(Message);
}

void TGridUniCombo::DoEnter() {
  listOpening_.Taken();
  TASGUniComboBox::DoEnter();
}

void TGridUniCombo::DoExit() {
  listOpening_.KeepOpeningText(this);
  const std::wstring text = Text();
  if (grid_->LookupHistory && !text.empty() && Items()->IndexOf(text) < 0) Items()->Add(text);
  grid_->HideCellEditor();
  if (Style() == fw::csDropDown && !TUniEditorSteps::ReopenedOnExit(this)) SetText(L" ");
  TASGUniComboBox::DoExit();
}

void TGridUniCombo::KeyDown(WORD& Key, fw::TShiftState Shift) {
  const bool listMode = Style() == fw::csDropDownList || DroppedDown();
  bool navigation = false;
  switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE:
      navigation = true;
      break;
    case VK_LEFT: case VK_RIGHT:
      navigation = listMode;
      break;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_UP: case VK_DOWN:
      navigation = !listMode;
      break;
    default:
      break;
  }
  autoCompleteArmed_ = Key != VK_BACK && Key != VK_DELETE;
  if (!navigation) {
    TASGUniComboBox::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_ESCAPE) {
    // A cancelled edit writes nothing back. Clearing the selection empties the edit part: the cell's text
    // goes in after it.
    host_->CancelEditorValue();
    SetItemIndex(-1);
    SetText(TUniEditorSteps::CurrentWideText(grid_));
    HearOpeningValue();
  }
  // Enter and Tab check the value before it leaves, as from the other one-line editors: a value left unchecked
  // here would be written back with no validation at all.
  const bool tabs = grid_->Options().Contains(fw::goTabs);
  if (Key == VK_RETURN || Key == VK_TAB) listOpening_.KeepOpeningText(this);
  if ((Key == VK_RETURN || (Key == VK_TAB && tabs)) && !TUniEditorSteps::TakeWideValue(this, grid_, false)) {
    Key = 0;
    return;
  }
  if (Key == VK_TAB && tabs) {
    // Tab leaves as from every other editor: the grid's advance, which wraps rows both ways.
    host_->LeaveEditorByTab(Shift.Contains(fw::ssShift));
    Key = 0;
    return;
  }
  const WORD key = Key;
  host_->HandleEditorKey(key, Shift);
  if (key != VK_TAB && key != VK_RETURN && key != VK_UP && key != VK_DOWN) Key = 0;
}

void TGridUniCombo::KeyUp(WORD& Key, fw::TShiftState Shift) {
  if (Key != VK_RETURN) TASGUniComboBox::KeyUp(Key, Shift);
  AutoComplete();
}

void TGridUniCombo::KeyPress(char& Key) {
  if (Key == kEnter) FireEvent(Completed(), OnReturnKey, this);
  if (Key == kTab || Key == kEnter) Key = 0;
  TASGUniComboBox::KeyPress(Key);
  ReportComboValue(this);
}

void TGridUniCombo::FitDropDownWidth() {
  if (!HandleAllocated()) return;
  int width = Width();
  const HDC dc = grid_->Canvas()->Handle();
  const bool scrolls = Items()->Count() > grid_->ControlLook()->DropDownCount();
  for (int i = 0; i < Items()->Count(); ++i) {
    const std::wstring item = Items()->Strings(i);
    SIZE size{};
    GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &size);
    if (width - 5 < size.cx) width = size.cx + (scrolls ? 25 : 8);
  }
  SendMessageW(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void TGridUniCombo::AutoComplete() {
  if (!autoCompleteArmed_ || !grid_->Lookup || !HandleAllocated()) return;
  DWORD start = 0;
  SendMessageW(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), 0);
  const std::wstring text = Text();
  const std::wstring typed = text.substr(0, std::min<size_t>(start, text.size()));
  if (typed.empty()) return;
  const auto fold = [this](std::wstring s) { return grid_->LookupCaseSensitive ? s : UpperWideText(std::move(s)); };
  const std::wstring prefix = fold(typed);
  for (int i = 0; i < Items()->Count(); ++i) {
    const std::wstring item = Items()->Strings(i);
    if (fold(item).compare(0, prefix.size(), prefix) != 0) continue;
    const std::wstring completed = (typed + item.substr(typed.size())).substr(0, 255);
    SetItemIndex(i);
    SetText(completed);
    SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), completed.size()));
    return;
  }
}

}  // namespace ui
