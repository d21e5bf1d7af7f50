/*
 * Wraps the Windows EDIT control. Text, selection and modified flag are the window's while it
 * exists; without one, fields stand in, which DestroyWnd fills and CreateWnd writes back, so that
 * RecreateWnd keeps them. Settings that are creation styles recreate the window, others are sent
 * to it as messages. For change reports, WndProc notes the text before a message that may alter
 * it, and Dispatch compares on EN_CHANGE before calling Change.
 */
#include "framework/controls/edit.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/services/keystate.h"

namespace fw {

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBoundsFields(0, 0, 121, 21);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  controlStyle_.Exclude(csSetCaption);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "EDIT");
  Params.Style |= ES_AUTOHSCROLL;
  if (readOnly_) Params.Style |= ES_READONLY;
  if (charCase_ == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (charCase_ == ecLowerCase) Params.Style |= ES_LOWERCASE;
  if (borderStyle_ != bsNone) Params.ExStyle |= WS_EX_CLIENTEDGE;
  // Windows supports the password style in single-line edits only, hence the test here and in
  // CreateWnd.
  if (passwordChar_ != '\0' && !multiLine_) Params.Style |= ES_PASSWORD;
  if (!hideSelection_) Params.Style |= ES_NOHIDESEL;
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  SendTextLimit();
  SendMessageA(Handle(), EM_SETMODIFY, modified_, 0);
  // EM_SETSEL takes two positions, not a length: start 3 with length 4 is sent as 3 and 7.
  SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(selStart_), selStart_ + selLength_);
  if (passwordChar_ != '\0' && !multiLine_) {
    SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(passwordChar_), 0);
  }
}

void TCustomEdit::DestroyWnd() {
  // Read before the base call, while the getters can still ask the window.
  selStart_ = SelStart();
  selLength_ = SelLength();
  modified_ = Modified();
  TWinControl::DestroyWnd();
}

std::string TCustomEdit::ApplyCharCase(std::string text) const {
  if (charCase_ == ecNormal) return text;
  for (char& c : text) {
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // values, which letters above 127 have in a signed char.
    c = static_cast<char>(charCase_ == ecUpperCase ? std::toupper(static_cast<unsigned char>(c))
                                                   : std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

void TCustomEdit::StoreText(const std::string& value) {
  {
    // Marks the write as the control's own, so that WndProc does not report a WM_SETTEXT from it
    // as someone else's change.
    const ValueScope<bool> own(ownWrite_, true);
    TWinControl::StoreText(ApplyCharCase(value));
  }
  // Without a window the selection fields must be fitted to the new text here.
  if (!HandleAllocated()) ClampSelection();
}

void TCustomEdit::StoreWideText(const std::wstring& value) {
  const ValueScope<bool> own(ownWrite_, true);
  SetWindowTextW(Handle(), value.c_str());
}

// Fits the stored selection to the stored text, the start first because the room for the length
// depends on it. Start 3 and length 2 in "hello" become 2 and 0 when the text changes to "hi".
void TCustomEdit::ClampSelection() {
  const int length = static_cast<int>(TControl::GetText().size());
  selStart_ = std::min(selStart_, length);
  selLength_ = std::min(selLength_, length - selStart_);
}

void TCustomEdit::SetMaxLength(int value) {
  maxLength_ = std::max(value, 0);
  if (HandleAllocated()) SendTextLimit();
}

// A limit of 0 gives the largest size Windows allows. The limit holds for what the user enters,
// not for text set by the program.
void TCustomEdit::SendTextLimit() { SendMessageA(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0); }

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (charCase_ == value) return;
  charCase_ = value;
  // The new style acts on later typing, so the text already there is converted and set again after
  // the window is recreated. Going back to ecNormal leaves the letters as they are.
  const std::string text = Text();
  RecreateWnd();
  SetText(ApplyCharCase(text));
}

void TCustomEdit::SetReadOnly(bool value) {
  if (readOnly_ == value) return;
  readOnly_ = value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetPasswordChar(char value) {
  if (passwordChar_ == value) return;
  passwordChar_ = value;
  // Without a window the character waits in the field for CreateWnd; a multi-line edit does not
  // use it.
  if (!HandleAllocated() || multiLine_) return;
  // The control sets or clears its password style with the character.
  SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(value), 0);
  Invalidate();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (hideSelection_ == value) return;
  hideSelection_ = value;
  // ES_NOHIDESEL is chosen in CreateParams, so the change needs a new window.
  RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  RecreateWnd();
}

bool TCustomEdit::Modified() {
  // Typing sets the flag inside the window, so the field is refreshed from there on each call.
  if (HandleAllocated()) modified_ = SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0;
  return modified_;
}

void TCustomEdit::SetModified(bool value) {
  modified_ = value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETMODIFY, value, 0);
}

int TCustomEdit::SelStart() {
  if (!HandleAllocated()) return selStart_;
  DWORD start = 0;
  // The positions are taken through pointers because the message's result has only 16 bits for
  // each.
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int TCustomEdit::SelLength() {
  if (!HandleAllocated()) return selLength_;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomEdit::SetSelStart(int value) {
  if (HandleAllocated()) {
    // Both ends get the same position, which drops any selection, as the branch without a window
    // does by zeroing the length.
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(value), value);
    return;
  }
  selStart_ = std::max(value, 0);
  selLength_ = 0;
  ClampSelection();
}

void TCustomEdit::SetSelLength(int value) {
  if (HandleAllocated()) {
    const int start = SelStart();
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start), start + value);
    return;
  }
  // The start stays and the length is cut at the end of the text: length 9 from start 2 in five
  // characters becomes 3.
  selLength_ = std::max(value, 0);
  ClampSelection();
}

std::string TCustomEdit::SelText() {
  const int start = SelStart();
  return Text().substr(static_cast<size_t>(start), static_cast<size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& value) {
  if (HandleAllocated()) {
    // TRUE lets the user undo the replacement.
    SendMessageA(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(ApplyCharCase(value).c_str()));
    return;
  }
  std::string text = TControl::GetText();
  text.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), value);
  // Worked out before SetText, which may move the stored selection. Replacing 3 characters at 2 in
  // "abcdef" with "XY" gives "abXYf" and the caret at 4, behind the inserted text.
  const int caret = selStart_ + static_cast<int>(ApplyCharCase(value).size());
  SetText(text);
  selStart_ = caret;
  selLength_ = 0;
}

void TCustomEdit::SelectAll() {
  if (HandleAllocated()) {
    SendMessageA(Handle(), EM_SETSEL, 0, -1);
    return;
  }
  selStart_ = 0;
  selLength_ = static_cast<int>(TControl::GetText().size());
}

void TCustomEdit::DoEnter() {
  // A click places the caret where the user clicked; only keyboard focus selects everything.
  if (autoSelect_ && !multiLine_ && !IsKeyDown(VK_LBUTTON)) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

// Whether the window sends EN_CHANGE for text assigned to it: Windows does so for single-line
// edits, not for multi-line ones. An existing window is asked for its actual style.
bool TCustomEdit::WindowReportsAssignedText() const {
  if (!HandleAllocated()) return !multiLine_;
  const HWND window = const_cast<TCustomEdit*>(this)->Handle();
  return (GetWindowLongPtrA(window, GWL_STYLE) & ES_MULTILINE) == 0;
}

std::wstring TCustomEdit::WindowTextWide() {
  // One character more than the length, for the terminator GetWindowTextW writes. The second
  // resize cuts to the count really copied, as the length asked for beforehand may be too large.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

namespace {

// The messages by which the window's text may change, each reported by the window's EN_CHANGE.
bool MayChangeEditText(UINT message) {
  switch (message) {
    case WM_CHAR:
    // Delete removes text on the key press itself, with no WM_CHAR following.
    case WM_KEYDOWN:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case WM_SETTEXT:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION: return true;
    default: return false;
  }
}

}  // namespace

// Keeps the text from before the message in textBeforeInput_ while the base class handles it, so
// that an EN_CHANGE arriving meanwhile can be compared with it. A WM_SETTEXT from elsewhere to a
// multi-line window brings no EN_CHANGE, so the comparison is made here afterwards.
void TCustomEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_SETTEXT && !ownWrite_ && !textBeforeInput_.Known() && HandleAllocated() &&
      !WindowReportsAssignedText()) {
    // Told as the setter's change, unless the window told it after all.
    bool moved = false;
    {
      const ValueScope<THeardValue<std::wstring>> input(textBeforeInput_, THeardValue(WindowTextWide()));
      TWinControl::WndProc(Message);
      // A handler run by the message may have destroyed the window, and then there is no text to
      // read.
      moved = HandleAllocated() && TextMovedSinceReported();
    }
    if (moved) Perform(CM_TEXTCHANGED);
    return;
  }
  // Known means that an outer message is still being handled, as when a key handler sends
  // EM_REPLACESEL; its text stays the one compared with.
  if (!MayChangeEditText(Message.Msg) || textBeforeInput_.Known() || !HandleAllocated()) {
    TWinControl::WndProc(Message);
    return;
  }
  const ValueScope<THeardValue<std::wstring>> input(textBeforeInput_, THeardValue(WindowTextWide()));
  TWinControl::WndProc(Message);
}

bool TCustomEdit::TextMovedSinceReported() {
  // With no noted text there is nothing to compare, and the window's report is taken as a change.
  return !textBeforeInput_.Known() || textBeforeInput_.Changed(WindowTextWide());
}

void TCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      // EN_CHANGE may also come when the text ends up the same, as when a selected "a" is replaced
      // by "a"; Change is not called then.
      if (HIWORD(Message.WParam) == EN_CHANGE && TextMovedSinceReported()) Change();
      return;
    case CM_TEXTCHANGED:
      // The window reports its own changes with EN_CHANGE, assigned text too when it says so.
      if (!HandleAllocated() || !WindowReportsAssignedText()) Change();
      break;
    default:
      break;
  }
  TWinControl::Dispatch(Message);
}

}  // namespace fw
