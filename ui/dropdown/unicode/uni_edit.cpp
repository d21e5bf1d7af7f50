/*
 * Gives the framework's edit a wide window and wide text: reading and writing go through
 * ReadWideControlText and WriteWideControlText, and the window comes from CreateWideWindow. The
 * memo turns its word wrap and scroll bar settings into style bits in CreateParams, so changing
 * one of them takes effect through RecreateWnd. Change holds a notification back while a surrogate
 * pair is only half typed.
 */
#include "ui/dropdown/unicode/uni_edit.h"

#include "ui/dropdown/unicode/wide_control_text.h"
#include "ui/dropdown/unicode/wide_window.h"

namespace ui {

TCustomUNIEdit::TCustomUNIEdit(fw::TComponent* AOwner) : fw::TCustomEdit(AOwner) { Font()->SetCharset(OEM_CHARSET); }

std::wstring TCustomUNIEdit::Text() { return ReadWideControlText(this); }

void TCustomUNIEdit::SetText(std::wstring_view value) { WriteWideControlText(this, value); }

void TCustomUNIEdit::CreateWindowHandle(const fw::TCreateParams& Params) { CreateWideWindow(this, Params, L"EDIT"); }

void TCustomUNIEdit::Change() {
  if (HalfCharacterBeforeCaret()) return;
  fw::TCustomEdit::Change();
}

// With the caret at 3 in a text of three units ending in 0xD83D the answer is true. Once 0xDE00
// follows and the caret stands at 4, the unit before it is a low surrogate and the answer is
// false.
bool TCustomUNIEdit::HalfCharacterBeforeCaret() {
  if (!HandleAllocated()) return false;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = Text();
  // A selection is no caret, and the bounds on start keep both reads below inside the text.
  if (start != end || start == 0 || start > text.size()) return false;
  return IS_HIGH_SURROGATE(text[start - 1]) && (start == text.size() || !IS_LOW_SURROGATE(text[start]));
}

TAsgUniCustomMemo::TAsgUniCustomMemo(fw::TComponent* AOwner) : TCustomUNIEdit(AOwner) { SetMultiLine(true); }

void TAsgUniCustomMemo::CreateParams(fw::TCreateParams& Params) {
  TCustomUNIEdit::CreateParams(Params);
  // The system edit wraps lines only without ES_AUTOHSCROLL.
  if (wordWrap_) Params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
  // A memo scrolls to a line typed below the last one it shows; without ES_AUTOVSCROLL the system edit refuses
  // the line break (or the wrapped text) instead, which loses Enter in a memo one line tall.
  Params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (scrollBars_ == fw::ssHorizontal || scrollBars_ == fw::ssBoth) Params.Style |= WS_HSCROLL;
  if (scrollBars_ == fw::ssVertical || scrollBars_ == fw::ssBoth) Params.Style |= WS_VSCROLL;
}

void TAsgUniCustomMemo::SetScrollBars(fw::TScrollStyle value) {
  if (scrollBars_ == value) return;
  scrollBars_ = value;
  RecreateWnd();
}

void TAsgUniCustomMemo::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  RecreateWnd();
}

void TAsgUniCustomMemo::Dispatch(fw::TMessage& Message) {
  if (Message.Msg != WM_GETDLGCODE) {
    TCustomUNIEdit::Dispatch(Message);
    return;
  }
  // The inherited answer must be in Result before its bits are adjusted.
  TCustomUNIEdit::Dispatch(Message);
  if (wantTabs_) {
    Message.Result |= DLGC_WANTTAB;
  } else {
    Message.Result &= ~static_cast<LRESULT>(DLGC_WANTTAB);
  }
  // A multi-line system edit asks for all keys, which would keep Enter from the form.
  if (!wantReturns_) Message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
}

TAsgUniMemo::TAsgUniMemo(fw::TComponent* AOwner) : TAsgUniCustomMemo(AOwner) { SetBoundsFields(0, 0, 200, 100); }

}  // namespace ui
