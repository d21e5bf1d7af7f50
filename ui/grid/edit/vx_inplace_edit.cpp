// TVxInplaceEdit: window, contents, placement, focus and the keys at the window level. The character
// filters, completion and the clipboard are in vx_inplace_edit_typing.cpp.
#include "ui/grid/edit/vx_inplace_edit.h"

#include <windows.h>

#include <algorithm>

#include "framework/classes/paired_scope.h"
#include "framework/controls/messages.h"
#include "framework/services/cursorpos.h"
#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/eight_bit_cell_text.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/model/shown_cells.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// Whether assigning source to font would change nothing.
bool SameFont(const fw::TFont* font, const fw::TFont* source) {
  return font->Name() == source->Name() &&
         font->Height() == MulDiv(source->Height(), font->PixelsPerInch(), source->PixelsPerInch()) &&
         font->Color() == source->Color() && font->Style() == source->Style() &&
         font->Charset() == source->Charset() && font->Pitch() == source->Pitch();
}

// The clipboard message the edit control's own clipboard key stands for; 0 for any other key.
UINT ClipboardMessageOfKey(WORD key, bool shifted, bool ctrl, bool selected) {
  if (key == VK_INSERT && shifted && !ctrl) return WM_PASTE;
  if (key == VK_INSERT && ctrl && !shifted) return WM_COPY;
  if (key == VK_DELETE && shifted && !ctrl && selected) return WM_CUT;
  return 0;
}

}  // namespace

TVxInplaceEdit::TVxInplaceEdit(fw::TComponent* AOwner)
    : fw::TInplaceEdit(AOwner), grid_(dynamic_cast<TVxStringGrid*>(AOwner)) {}

TVxInplaceEdit* TGridEditing::TextEditor() const { return dynamic_cast<TVxInplaceEdit*>(q.InplaceEditor()); }

fw::TInplaceEdit* TVxStringGrid::CreateEditor() { return new TVxInplaceEdit(this); }

void TVxInplaceEdit::SetVAlign(bool value) {
  if (vAlign_ == value) return;
  vAlign_ = value;
  RecreateWnd();
}

void TVxInplaceEdit::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  RecreateWnd();
}

bool TVxInplaceEdit::PasswordKind() const {
  return grid_ != nullptr && EditorKind(grid_->EditPart().CurrentEditor()).masked;
}

void TVxInplaceEdit::CreateParams(fw::TCreateParams& Params) {
  fw::TInplaceEdit::CreateParams(Params);
  if (grid_ != nullptr) wordWrap_ = grid_->WordWrap();
  const bool password = PasswordKind();
  // Multi-line, so that long texts wrap and line breaks can be typed; a password stays on one line. The text
  // scrolls up when it outgrows the cell (a multi-line edit without it refuses what does not fit).
  Params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (vAlign_) Params.Style |= ES_RIGHT;
  if (password) {
    Params.Style |= ES_PASSWORD;
    Params.Style &= ~static_cast<DWORD>(ES_MULTILINE);
  }
  if (wordWrap_ && !password) {
    Params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
  } else {
    Params.Style |= ES_AUTOHSCROLL;
  }
  Params.Style |= ES_WANTRETURN;
  SetMultiLine(!password);
  windowPassword_ = password;
  autoCompleteArmed_ = true;
}

void TVxInplaceEdit::CreateWnd() {
  fw::TInplaceEdit::CreateWnd();
  if (grid_ == nullptr) return;
  if (windowPassword_) {
    SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(grid_->PasswordChar()), 0);
  }
  lengthLimit_ = static_cast<std::int16_t>(grid_->MaxEditLength());
}

void TVxInplaceEdit::UpdateContents() {
  if (grid_ == nullptr) {
    fw::TInplaceEdit::UpdateContents();
    return;
  }
  // A password cell needs a window of its own kind (and a cell after it the plain one again).
  if (HandleAllocated() && (windowPassword_ != PasswordKind() || wordWrap_ != grid_->WordWrap())) RecreateWnd();
  // The edit is of this cell from here on, also when a handler raises while the editor is filled.
  editedCell_ = fw::TPoint{grid_->Col(), grid_->Row()};
  grid_->GetCurrentCellRaw(rawAtFill_);
  {
    const FlagScope quiet = grid_->EditPart().EditorLoadRun();
    fw::TInplaceEdit::UpdateContents();
  }
  TEditLink* noLink = nullptr;
  grid_->GetEditorProp(grid_->CurrentRealCol().Index(), grid_->Row(), noLink);
  // A font given meanwhile (the event, a window made again for the alignment) reset the formatting rectangle.
  ApplyFormatRect();
}

// The edit control lays its text out again for every font and formatting rectangle it is given, and for a long
// word-wrapped text each layout costs more than the text's length: the cell's look comes before its text.
void TVxInplaceEdit::TakeCellLook() {
  if (grid_ == nullptr) return;
  // The cell's colour and font as the painter resolves them.
  SetColor(grid_->EditPart().ResolveEditorLook(grid_->CurrentDisplCol(), TDisplRow{grid_->Row()}));
  // An equal font is not given again (each is a layout), but the editor keeps it as its own all the same.
  if (SameFont(Font(), grid_->Canvas()->Font())) {
    SetParentFont(false);
  } else {
    Font()->Assign(grid_->Canvas()->Font());
  }
  // The cell's font reset the formatting rectangle: without it the text would stand higher and further
  // left than the cell showed it.
  ApplyFormatRect();
}

void TVxInplaceEdit::BoundsChanged() {
  fw::TInplaceEdit::BoundsChanged();
  if (grid_ == nullptr || !HandleAllocated() || placing_) return;
  fw::TRect r = CellAreaRect(*grid_, grid_->CurrentDisplCol(), TDisplRow{grid_->Row()});
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  if (grid_->UseRightToLeftAlignment()) {
    ++r.Left;
    const fw::TRect first = grid_->CellRect(grid_->Col(), grid_->Row());
    if (grid_->IsMergedCell(grid_->GetRealCol(), grid_->Row()) && !first.IsEmpty()) {
      const int width = r.Right - r.Left;
      r.Left = first.Left + first.Right - r.Right + 1;
      r.Right = r.Left + width;
    }
  }
  const int width = r.Right - r.Left - 1;
  const int height = r.Bottom - r.Top - 1;
  {
    // An editor hidden while its cell is out of view stays hidden: only showing it again shows its window.
    const FlagScope placing(placing_, true);
    SetWindowPos(Handle(), nullptr, r.Left, r.Top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | (Visible() ? SWP_SHOWWINDOW : 0));
  }
  ApplyFormatRect();
}

void TVxInplaceEdit::ApplyFormatRect() {
  if (!HandleAllocated()) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  RECT format{3, 3, client.right - 2, client.bottom};
  // The control may shorten the bottom to whole lines; a resize or a font puts the whole client area back.
  RECT current{};
  SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&current));
  if (SendMessageA(Handle(), EM_GETMARGINS, 0, 0) == 0 && current.left == format.left &&
      current.top == format.top && current.right == format.right && current.bottom <= format.bottom) {
    return;
  }
  // The rectangle alone places the text: margins on top of it would move it right of the cell's text.
  SendMessageA(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
}

int TVxInplaceEdit::CaretPos() { return SelStart(); }

int TVxInplaceEdit::TextLength() { return HandleAllocated() ? GetWindowTextLengthA(Handle()) : static_cast<int>(Text().size()); }

int TVxInplaceEdit::CaretLine() {
  if (!HandleAllocated()) return 0;
  return static_cast<int>(SendMessageA(Handle(), EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
}

int TVxInplaceEdit::LineCount() {
  if (!HandleAllocated()) return 1;
  return std::max(1, static_cast<int>(SendMessageA(Handle(), EM_GETLINECOUNT, 0, 0)));
}

TNavigation* TVxInplaceEdit::Nav() const { return grid_->Navigation(); }

std::string TVxInplaceEdit::EditedText() {
  const std::string text = Text();
  if (grid_ == nullptr || text != StartText()) return text;
  // Left as it was filled (or typed back to that): the cell's own text, which is the program's where it wrote the
  // cell while the editor was open.
  const TRealCell filled{grid_->RealOf(TDisplCol{editedCell_.X}), TDisplRow{editedCell_.Y}};
  if (grid_->EditPart().EditedCell() == filled) return grid_->EditPart().FoundText();
  return rawAtFill_;
}

bool TVxInplaceEdit::ValidateText() {
  const bool valid = grid_->ValidateCell(EditedText());
  TakeValidatedText();
  if (!valid) KeepAfterRefusal();
  return valid;
}

void TVxInplaceEdit::TakeValidatedText() {
  // The grid's own write of the value it accepted: no change of the user's.
  const FlagScope quiet = grid_->EditPart().EditorLoadRun();
  const std::string value = EightBitEditorText(grid_->EditPart().ValidatedValue());
  if (value != Text()) SetText(value);
}

void TVxInplaceEdit::KeepAfterRefusal() {
  if (Nav()->EditSelectAll()) {
    SelectAll();
  } else {
    SetSelStart(TextLength());
    SetSelLength(0);
  }
}

void TVxInplaceEdit::StoreTextIntoCell() {
  const FlagScope guard = grid_->EditPart().ValidationRun();
  grid_->SetCurrentCellEdit(EditedText());
}

void TVxInplaceEdit::TakeCellRawText() {
  const FlagScope quiet = grid_->EditPart().EditorLoadRun();
  // The cell's own text: a merged area's is its base cell's, which the editor edits (a 16-bit text as its
  // characters: its stored form would be cut at its first zero byte and written back so).
  std::string raw;
  grid_->GetCurrentCellRaw(raw);
  raw = EightBitEditorText(raw);
  if (raw != Text()) ShowCellsText(raw);
}

void TVxInplaceEdit::SendEnterToGrid() {
  char enter = '\r';
  grid_->EditPart().GridKeyPress(enter);
}

void TVxInplaceEdit::DropQueuedEnter() {
  MSG typed{};
  if (PeekMessageA(&typed, Handle(), WM_CHAR, WM_CHAR, PM_NOREMOVE) != FALSE && typed.wParam == '\r') {
    PeekMessageA(&typed, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
  }
}

void TVxInplaceEdit::AdvanceByEnter(fw::TShiftState shift) {
  DropQueuedEnter();
  grid_->EditPart().HandleEditorKey(VK_RETURN, shift);
}

void TVxInplaceEdit::WndProc(fw::TMessage& Message) {
  changeRaised_.Handle([&] { HandleMessage(Message); });
}

void TVxInplaceEdit::HandleMessage(fw::TMessage& Message) {
  if (grid_ == nullptr) {
    fw::TInplaceEdit::WndProc(Message);
    return;
  }
  // A key or character that reaches the editor is the user's: its filling is over, also where the editor never
  // took the focus that ends it (the grid hands it the characters typed on the cell).
  if ((Message.Msg == WM_KEYDOWN || Message.Msg == WM_CHAR) && Message.WParam != VK_ESCAPE) {
    grid_->EditPart().EndEditorLoad();
  }
  switch (Message.Msg) {
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (Message.WParam == VK_BACK) altBackspace_ = Message.Msg == WM_SYSKEYDOWN;
      break;
    case WM_KEYDOWN: {
      // Escape puts the cell's value back into the editor, here and in the framework's key handling: no change
      // of the user's.
      const FlagScope quiet = grid_->EditPart().EditorLoadRunIf(Message.WParam == VK_ESCAPE);
      bool verticalMove = false;
      if (WMKeyDown(Message, verticalMove)) return;
      {
        // An edit the key's check left open goes on also where the grid's answer raised (a row-change handler
        // stopping the move): what is typed or pasted next is checked and told as the edit ends.
        const fw::PairedScope goOn([this] {
          if (grid_->EditPart().GoOnWithOpenEdit()) {
            grid_->GetCurrentCellRaw(rawAtFill_);
            StartFromShownText();
          }
        });
        fw::TInplaceEdit::WndProc(Message);
      }
      if (verticalMove && grid_->MouseActions()->DisjunctRowSelect()) {
        grid_->ClearRowSelect();
        grid_->EditPart().SelectShownRow(TDisplRow{grid_->Row()}, true);
      }
      return;
    }
    case WM_CHAR: {
      // The Escape character that follows the key is no change of the user's either.
      const FlagScope quiet = grid_->EditPart().EditorLoadRunIf(Message.WParam == VK_ESCAPE);
      WMChar(Message);
      return;
    }
    case WM_SETFOCUS:
      fw::TInplaceEdit::WndProc(Message);
      WMSetFocus();
      return;
    case WM_KILLFOCUS:
      WMKillFocus(Message);
      return;
    case WM_PASTE:
      WMPaste(Message);
      return;
    case WM_COPY:
    case WM_CUT:
      WMCopyCut(Message);
      return;
    case WM_LBUTTONDBLCLK:
      fw::TInplaceEdit::WndProc(Message);
      FireEvent(Completed(), grid_->OnDblClickCell, grid_, grid_->Row(), grid_->GetRealCol());
      return;
    default:
      break;
  }
  fw::TInplaceEdit::WndProc(Message);
}

void TVxInplaceEdit::Dispatch(fw::TMessage& Message) {
  if (grid_ != nullptr && Message.Msg == fw::CM_WANTSPECIALKEY) {
    fw::TInplaceEdit::Dispatch(Message);
    if (Message.WParam == VK_TAB && grid_->EditPart().EditorWantsTab()) Message.Result = 1;
    return;
  }
  // The grid hands its editor's change notices back to it as they are.
  if (grid_ != nullptr && Message.Msg == WM_COMMAND && HIWORD(Message.WParam) == EN_CHANGE &&
      HandleAllocated() && reinterpret_cast<HWND>(Message.LParam) == Handle()) {
    Change();
    return;
  }
  fw::TInplaceEdit::Dispatch(Message);
}

void TVxInplaceEdit::TakeEditLimit() {
  if (grid_ == nullptr) return;
  lengthLimit_ = static_cast<std::int16_t>(grid_->MaxEditLength());
  if (!IsMasked()) SetMaxLength(grid_->MaxEditLength());
}

void TVxInplaceEdit::WMSetFocus() {
  hadFocus_ = true;
  grid_->EditPart().EndEditorLoad();
  grid_->EditPart().HearEditorText(Text());
  TakeEditLimit();
  const bool caretRequest = grid_->EditPart().CaretPositionRequest();
  grid_->EditPart().SetCaretPositionRequest(false);
  if (IsMasked() && Nav()->ImproveMaskSel() && !caretRequest) {
    SetSelStart(0);
    SetSelLength(1);
    return;
  }
  if (!Nav()->EditSelectAll()) {
    SetSelStart(TextLength());
    SetSelLength(0);
  }
  if (!caretRequest) return;
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(Handle(), &mouse);
  RECT client{};
  GetClientRect(Handle(), &client);
  if (PtInRect(&client, mouse) == FALSE) return;
  const LRESULT hit = SendMessageA(Handle(), EM_CHARFROMPOS, 0, MAKELPARAM(mouse.x, mouse.y));
  SetSelStart(LOWORD(hit));
  SetSelLength(0);
}

void TVxInplaceEdit::WMKillFocus(fw::TMessage& Message) {
  grid_->EditPart().ForgetTypedChar();
  const std::string shown = Text();
  if (grid_->LookupHistory && grid_->LookupItems()->IndexOf(shown) < 0) grid_->LookupItems()->Add(shown);
  const std::string text = EditedText();
  grid_->FormulaModeHook(false);
  fw::TInplaceEdit::WndProc(Message);
  if (altBackspace_) return;
  const auto to = reinterpret_cast<HWND>(Message.WParam);
  const HWND gridWindow = grid_->HandleAllocated() ? grid_->Handle() : nullptr;
  if (to != gridWindow) {
    // The focus left for another window: the edit ends here, whether or not the validation raises.
    const auto finish = [this] {
      grid_->HideCellEditor();
      grid_->EditPart().DropPendingValidation();
      grid_->EditPart().EndEditorShown();
    };
    try {
      grid_->ValidateCell(text);
      TakeCellRawText();
    } catch (...) {
      finish();
      throw;
    }
    finish();
    grid_->EditPart().GridSelectCell(TDisplCol{editedCell_.X}, TDisplRow{editedCell_.Y});
  } else if (grid_->EditPart().ValidatePending() && grid_->Col() == editedCell_.X && grid_->Row() == editedCell_.Y) {
    // The grid took the focus with the edit still to be checked (a click on another cell, the program's
    // SetFocus): the cell keeps the edit's value, also where the program wrote the cell after the typing.
    std::string held;
    grid_->GetCurrentCellRaw(held);
    if (held != text) StoreTextIntoCell();
  }
  TakeCellRawText();
  // The focus went to the grid (the program's SetFocus, or the editor hidden with its cell out of view) and the
  // edit has ended: the editor closes with it, or it would stay over a grid that edits nothing, where no move
  // refused by the grid would ever close it; also when the notice of the edit's end raises. Its text is in the
  // cell already, stored as it was typed.
  const fw::PairedScope closeEditor([this, to, gridWindow] {
    if (to == gridWindow && grid_->EditorMode() && !grid_->Editing()) grid_->HideEditor();
  });
  grid_->ReportEditProgress(Text(), fw::TPoint{-1, -1}, -1);
  if (hadFocus_) {
    hadFocus_ = false;
    grid_->EditPart().PostEditDone(grid_->DisplToRealCol(editedCell_.X), editedCell_.Y);
  }
}

bool TVxInplaceEdit::WMKeyDown(fw::TMessage& Message, bool& verticalMove) {
  grid_->EditorMessageHook(Message);
  wmKeyDownCaret_ = CaretPos();
  const auto key = static_cast<WORD>(Message.WParam);
  const fw::TShiftState shift = fw::KeyboardShiftState();
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shifted = shift.Contains(fw::ssShift);
  const bool multiLineGrid = grid_->WordWrap() || grid_->Multilinecells;

  if (key == VK_ESCAPE) {
    // As the editor showed it when it opened: a 16-bit text as its characters, never its stored form.
    SetText(EightBitEditorText(grid_->EditPart().ValueBeforeEdit()));
    if (grid_->EditPart().NonTextEditing()) grid_->HideCellEditor();
    return false;
  }
  if (key == 'A' && ctrl && !fw::IsKeyDown(VK_RMENU)) {
    SelectAll();
    return true;
  }
  // The edit control's own clipboard keys (Shift+Insert, Ctrl+Insert, Shift+Delete over a selection) may work
  // the clipboard without its messages: they are sent as those messages, so the kind's paste filter and the
  // clipboard events hold whichever key was pressed.
  if (const UINT clipboard = ClipboardMessageOfKey(key, shifted, ctrl, SelLength() > 0); clipboard != 0) {
    if (clipboard == WM_COPY || !ReadOnly()) SendMessageA(Handle(), clipboard, 0, 0);
    return true;
  }
  if (key == VK_RETURN && ctrl && !(Nav()->AllowCtrlEnter() && multiLineGrid)) return true;
  if (key == VK_TAB && grid_->EditPart().EditorWantsTab()) {
    if (!ValidateText()) return true;
    grid_->HideCellEditor();
    grid_->EditPart().LeaveEditorByTab(shifted);
    return true;
  }
  const int caret = CaretPos();
  const int length = TextLength();
  if (shifted && Nav()->CursorWalkEditor() && ((key == VK_LEFT && caret == 0) || (key == VK_RIGHT && caret == length))) {
    StoreTextIntoCell();
    if (ValidateText()) {
      grid_->HideCellEditor();
      if (grid_->CanFocus()) grid_->SetFocus();
    } else {
      Invalidate();
    }
    return true;
  }
  if ((key == VK_UP && CaretLine() == 0) || (key == VK_DOWN && CaretLine() == LineCount() - 1)) {
    StoreTextIntoCell();
    if (!ValidateText()) {
      Invalidate();
      return true;
    }
    verticalMove = true;
    return false;
  }
  if (key == VK_RETURN && !Nav()->LineFeedOnEnter() && !ctrl) {
    if (!ValidateText()) {
      // The refusal answered the key: its character would ask the handler about the same value again.
      DropQueuedEnter();
      return true;
    }
    if (Nav()->AdvanceOnEnter()) {
      AdvanceByEnter(shift);
      return true;
    }
  }
  if ((key == VK_HOME || key == VK_END) && !ctrl && !shifted) {
    SetSelStart(key == VK_HOME ? 0 : length);
    SetSelLength(0);
    return true;
  }
  if (key == VK_RETURN && ctrl && Nav()->LineFeedOnEnter()) {
    SetSelText("\r\n");
    return true;
  }
  return false;
}

void TVxInplaceEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  keyDownCaret_ = CaretPos();
  keyDownAtEnd_ = keyDownCaret_ == TextLength();
  if (Key == VK_BACK || Key == VK_DELETE) {
    autoCompleteArmed_ = false;
  } else if (Key == VK_RETURN) {
    if (!Nav()->AllowCtrlEnter() && (grid_->WordWrap() || grid_->Multilinecells)) {
      grid_->EditPart().DropPendingValidation();
    }
    if ((Shift.Contains(fw::ssShift) || Shift.Contains(fw::ssCtrl)) && grid_->SizeWhileTyping()->Height &&
        grid_->Multilinecells) {
      GrowRowForLine();
    }
  } else if ((Key == VK_UP && CaretLine() > 0) || (Key == VK_DOWN && CaretLine() < LineCount() - 1)) {
    return;  // the caret moves between the lines of the text
  } else {
    autoCompleteArmed_ = true;
  }
  grid_->EditorKeyDownHook(Key, Shift);
  if (Key == 0) return;
  // The cursor walk takes Left and Right at the ends of the text when the key goes up.
  if ((Key == VK_LEFT || Key == VK_RIGHT) && Nav()->CursorWalkEditor() && !Shift.Contains(fw::ssShift) &&
      !Shift.Contains(fw::ssCtrl)) {
    fw::TWinControl::KeyDown(Key, Shift);
    return;
  }
  fw::TInplaceEdit::KeyDown(Key, Shift);
}

void TVxInplaceEdit::GrowRowForLine() {
  const int row = grid_->Row();
  const bool synch = grid_->ColumnSize()->SynchWithGrid;
  grid_->ColumnSize()->SynchWithGrid = false;
  const int lines = ui::LineCount(Text() + "\r\n ", true);
  if (lines < grid_->MaxLinesInRow(row)) {
    grid_->AutoSizeRow(row, 0);
  } else {
    grid_->SizeRowToLines(row, lines, 0);
  }
  grid_->ColumnSize()->SynchWithGrid = synch;
  FireEvent(Completed(), grid_->OnEndRowSize, grid_, row);
}

void TVxInplaceEdit::KeyUp(WORD& Key, fw::TShiftState Shift) {
  const bool walk = Nav()->CursorWalkEditor() && !Shift.Contains(fw::ssShift) && SelLength() == 0;
  if (walk && Key == VK_LEFT && keyDownCaret_ == 0 && CaretPos() == 0) {
    Key = 0;
    WalkLeft(Key);
    if (Key == 0) return;
  } else if (walk && Key == VK_RIGHT && keyDownAtEnd_) {
    Key = 0;
    WalkRight(Key);
    if (Key == 0) return;
  }
  fw::TInplaceEdit::KeyUp(Key, Shift);
  AutoComplete();
  const std::string text = Text();
  grid_->FormulaModeHook(!text.empty() && text[0] == '=');
  POINT caret{};
  GetCaretPos(&caret);
  grid_->ReportEditProgress(text, fw::TPoint{caret.x, caret.y}, CaretPos());
  if (grid_->SizeWhileTyping()->Width) grid_->AutoSizeCol(grid_->Col(), 0);
  if (grid_->SizeWhileTyping()->Height && grid_->WordWrap()) {
    const bool synch = grid_->ColumnSize()->SynchWithGrid;
    grid_->ColumnSize()->SynchWithGrid = false;
    grid_->AutoSizeRow(grid_->Row(), 0);
    grid_->ColumnSize()->SynchWithGrid = synch;
    FireEvent(Completed(), grid_->OnEndRowSize, grid_, grid_->Row());
  }
}

// Ends the walk: goes on editing (the key becomes Enter) or closes the editor.
void TVxInplaceEdit::EndWalk(WORD& Key) {
  if (Nav()->CursorWalkAlwaysEdit()) {
    Key = VK_RETURN;
    return;
  }
  grid_->HideCellEditor();
  Key = 0;
}

void TVxInplaceEdit::AdvanceLeftRight(bool forward) {
  TNavigation* nav = Nav();
  const TAdvanceDirection direction = nav->AdvanceDirection();
  nav->SetAdvanceDirection(adLeftRight);
  try {
    grid_->AdvanceEdit(grid_->Col(), grid_->Row(), false, nav->CursorWalkAlwaysEdit(), forward, false,
                       nav->CursorWalkAlwaysEdit());
  } catch (...) {
    nav->SetAdvanceDirection(direction);
    throw;
  }
  nav->SetAdvanceDirection(direction);
}

void TVxInplaceEdit::WalkLeft(WORD& Key) {
  const int col = grid_->Col();
  const int row = grid_->Row();
  if (col > grid_->FixedCols() && grid_->IsControlCell(grid_->DisplToRealCol(col - 1), row)) {
    if (ValidateText()) {
      grid_->HideCellEditor();
      grid_->SetCol(col - 1);
    }
    return;
  }
  if (ValidateText()) grid_->HideCellEditor();
  AdvanceLeftRight(false);
  EndWalk(Key);
}

void TVxInplaceEdit::WalkRight(WORD& Key) {
  const int col = grid_->Col();
  const int row = grid_->Row();
  const int lastCol = grid_->ColCount() - 1 - grid_->FixedRightCols();
  if (col < lastCol) {
    const int next = grid_->ShownColumnPastArea(TDisplCol{col}, TDisplRow{row}).Index();
    if (next <= lastCol && grid_->IsControlCell(grid_->DisplToRealCol(next), row)) {
      if (ValidateText()) {
        grid_->HideCellEditor();
        grid_->SetCol(next);
      }
      return;
    }
  }
  AdvanceLeftRight(true);
  EndWalk(Key);
}

void TVxInplaceEdit::Change() {
  fw::TInplaceEdit::Change();
  // The program's handler may raise: the typing that changed the text goes on whole first.
  if (grid_ != nullptr) changeRaised_.RunHandler([this] { grid_->EditPart().ReportEditorChange(Text()); });
}

}  // namespace ui
