/*
 * Keeps an encoder's edit to numbers it can hold and reports when the focus has left it. KeyPress
 * tests the text a key would produce with Typeable; Dispatch posts a message on losing focus and
 * calls OnLeft when it arrives.
 */
#include "controller/app/encoder_edit.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "framework/services/beep.h"

namespace trelvik {

namespace {

// Posted to the edit itself when it loses the focus.
constexpr UINT kEncoderEditLeftMessage = WM_APP + 0x200;

}  // namespace

bool TEncoderEdit::Typeable(const std::string& text) const {
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Stopping here also prevents overflow. With a largest value of 359, "3600" fails at 360.
    if (value > largest_) return false;
  }
  return true;
}

void TEncoderEdit::KeyPress(char& Key) {
  // The base class goes first; a key it sets to 0 counts as a control character below.
  fw::TEdit::KeyPress(Key);
  // Control characters (Backspace, the clipboard's Ctrl keys) keep their way.
  if (static_cast<unsigned char>(Key) < ' ') return;
  std::string after = Text();
  const auto start = static_cast<std::size_t>(std::min<int>(SelStart(), static_cast<int>(after.size())));
  const auto length = std::min(static_cast<std::size_t>(SelLength()), after.size() - start);
  // The key replaces the selection: "12" with the 2 selected and 5 typed gives "15".
  after.replace(start, length, 1, Key);
  if (Typeable(after)) return;
  Key = 0;
  fw::DefaultBeep(0);
}

void TEncoderEdit::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_KILLFOCUS: PostMessageA(Handle(), kEncoderEditLeftMessage, 0, 0); break;
    case kEncoderEditLeftMessage:
      if (OnLeft) OnLeft();
      Message.Result = 0;
      return;
    default: break;
  }
  fw::TEdit::Dispatch(Message);
}

}  // namespace trelvik
